#include "LibraryTranslator.h"

#include <QDir>

bool LibraryTranslator::loadEnglish() {
    m_translations.clear();
    const QDir folder(QStringLiteral(":/i18n/libraries"));
    for (const QString& name : folder.entryList({QStringLiteral("*_en.qm")}, QDir::Files, QDir::Name)) {
        auto translation = std::make_unique<QTranslator>();
        if (translation->load(folder.filePath(name)))
            m_translations.push_back(std::move(translation));
    }
    return !m_translations.empty();
}

QString LibraryTranslator::translate(const char* context, const char* sourceText, const char* disambiguation,
                                     int n) const {
    for (const std::unique_ptr<QTranslator>& translation : m_translations) {
        QString text = translation->translate(context, sourceText, disambiguation, n);
        if (!text.isNull())
            return text;
    }
    return {};
}
