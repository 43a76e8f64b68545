#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <cstdint>
#include <cstring>
#include <vector>

// A line of a VB file ends at CR LF, at LF or at a lone CR, as VB's sequential input (and ItemReader) reads it.
// Every reader of lines counts them so, that the line numbers it names agree with the import's. The bytes can be
// split without decoding: a trail byte of CP932, GBK, Big5 or CP949 may be ASCII (0x40 to 0x7E), but no line end
// and no other delimiter of an item is above 0x3F, nor is any byte of a UTF-8 character past the first.

inline bool isLineEndByte(char c) {
    return c == '\r' || c == '\n';
}

// The first CR or LF from `from` on; the size when there is none. The CR is looked for only up to the LF.
inline qsizetype lineEndFrom(QByteArrayView bytes, qsizetype from) {
    const char* const data = bytes.data();
    const char* const end = data + bytes.size();
    if (from >= bytes.size())
        return bytes.size();
    const auto* lf = static_cast<const char*>(std::memchr(data + from, '\n', size_t(end - data - from)));
    const char* const limit = lf ? lf : end;
    const auto* cr = static_cast<const char*>(std::memchr(data + from, '\r', size_t(limit - data - from)));
    return (cr ? cr : limit) - data;
}

// Past the line end that begins at `at` (a CR or an LF): one byte, or two for CR LF.
inline qsizetype pastLineEnd(QByteArrayView bytes, qsizetype at) {
    return bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n' ? at + 2 : at + 1;
}

// The number of line ends in bytes[from, to), a CR LF counted once (even when `to` falls between its two bytes).
inline int64_t lineEndsBetween(QByteArrayView bytes, qsizetype from, qsizetype to) {
    int64_t count = 0;
    for (qsizetype i = from; i < to; ++i) {
        const char c = bytes[i];
        count += c == '\n' ? (i > from && bytes[i - 1] == '\r' ? 0 : 1) : c == '\r';
    }
    return count;
}

// Where line `line` (from 1) begins; the size when the bytes hold fewer lines.
inline qsizetype lineStartOf(QByteArrayView bytes, int64_t line) {
    qsizetype at = 0;
    for (int64_t n = 1; n < line && at < bytes.size(); ++n) {
        at = lineEndFrom(bytes, at);
        if (at < bytes.size())
            at = pastLineEnd(bytes, at);
    }
    return at;
}

// Where the last line of bytes[from, size) begins, its line end (if it has one) being part of it.
inline qsizetype lastLineStart(QByteArrayView bytes, qsizetype from) {
    qsizetype at = bytes.size();
    if (at > from && bytes[at - 1] == '\n')
        --at;
    if (at > from && bytes[at - 1] == '\r' && (at == bytes.size() || bytes[at] == '\n'))
        --at;
    while (at > from && !isLineEndByte(bytes[at - 1]))
        --at;
    return at;
}

// A line of decoded text (a plan file, a form's text for a diff), without its line end; `ended` is false for a last
// line that the text ends inside.
struct TextLine {
    QStringView text;
    bool ended = true;
    bool operator==(const TextLine&) const = default;
};

// The lines of decoded text, ended as the bytes' lines are.
inline std::vector<TextLine> textLines(QStringView text) {
    std::vector<TextLine> lines;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.push_back({text.sliced(begin, i - begin), true});
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        begin = i + 1;
    }
    if (begin < text.size())
        lines.push_back({text.sliced(begin), false});
    return lines;
}
