#pragma once

#include "LibraryTranslator.h"

#include <QLocale>
#include <QTranslator>

// The tool's texts and the libraries' are written in Japanese; every other language gets the English translations
// built into the program. Installs the tool's (translator) and the libraries' (libraries) into the application
// unless the locale is Japanese. False when the locale is Japanese or a translation could not be loaded (the texts
// then stay Japanese).
bool installCliTranslation(QTranslator& translator, LibraryTranslator& libraries,
                           const QLocale& locale = QLocale::system());
