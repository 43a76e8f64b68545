#include "CliTranslation.h"

#include <QCoreApplication>

bool installCliTranslation(QTranslator& translator, LibraryTranslator& libraries, const QLocale& locale) {
    if (locale.language() == QLocale::Japanese)
        return false;
    return translator.load(QStringLiteral(":/i18n/fenwold-cli_en.qm")) && libraries.loadEnglish() &&
           QCoreApplication::installTranslator(&libraries) && QCoreApplication::installTranslator(&translator);
}
