#include "CodePageText.h"

#include <QStringEncoder>

#include <algorithm>
#include <optional>

namespace {

// Calls the function with each character, a surrogate pair as one, and whether the code page writes it.
// VB's code pages all write ASCII as it is.
template <typename Take> void eachCharacter(const QString& text, const QByteArray& codePage, Take&& take) {
    // Made on the first character beyond ASCII, and kept for the rest of the text while it meets no error.
    std::optional<QStringEncoder> encoder;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView character = QStringView(text).sliced(i, length);
        bool writable = character.front().unicode() < 0x80;
        if (!writable && character.front() != QChar(QChar::ReplacementCharacter)) {
            if (!encoder)
                encoder.emplace(codePage.constData(), QStringConverter::Flag::Stateless);
            // encode() converts only once its result becomes bytes.
            const QByteArray bytes = encoder->encode(character);
            writable = encoder->isValid() && !bytes.isEmpty() && !encoder->hasError();
            // An encoder keeps its error once it met one, resetState() included: a new one after a character
            // the code page lacks.
            if (encoder->hasError())
                encoder.reset();
        }
        take(character, writable);
        i += length;
    }
}

bool isAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

bool writableIn(const QString& text, const QByteArray& codePage) {
    bool all = true;
    eachCharacter(text, codePage, [&](QStringView, bool writable) { all = all && writable; });
    return all;
}

QString asWritableIn(const QString& text, const QByteArray& codePage) {
    // The usual text, a procedure's comments, holds nothing else.
    if (isAscii(text))
        return text;
    QString result;
    result.reserve(text.size());
    eachCharacter(text, codePage, [&](QStringView character, bool writable) {
        if (writable)
            result += character;
        else
            result += u'?';
    });
    return result;
}
