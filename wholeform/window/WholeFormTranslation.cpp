#include "WholeFormTranslation.h"

#include <QCoreApplication>

bool installWholeFormTranslation(QTranslator& translator, const QLocale& locale) {
    if (locale.language() == QLocale::Japanese)
        return false;
    return translator.load(QStringLiteral(":/i18n/fenwold-wholeform_en.qm")) &&
           QCoreApplication::installTranslator(&translator);
}
