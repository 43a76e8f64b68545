#pragma once

#include <QLocale>
#include <QTranslator>

// The window's texts are written in Japanese; every other language gets the English translation built into the
// program. Installs it unless the locale is Japanese; false when it is or the translation could not be loaded.
bool installWholeFormTranslation(QTranslator& translator, const QLocale& locale = QLocale::system());
