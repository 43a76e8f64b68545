#pragma once

#include <QTranslator>

#include <memory>
#include <vector>

// The libraries' texts are written in Japanese. Each library that has texts keeps their English translation in its
// own folder's translations/ and embeds it as :/i18n/libraries/fenwold-FOLDER_en.qm, so a program holds the
// translations of the libraries it links, and this translator answers from whichever holds a text.
class LibraryTranslator : public QTranslator {
public:
    // Loads the English translation of every library the program holds; false when it holds none.
    bool loadEnglish();

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return m_translations.empty(); }

private:
    std::vector<std::unique_ptr<QTranslator>> m_translations;
};
