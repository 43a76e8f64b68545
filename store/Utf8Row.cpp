#include "Utf8Row.h"

#include <algorithm>

std::optional<Utf8Row> encodeRow(const ObjectRow& row, QByteArray& buffer, QStringEncoder& encoder) {
    const std::array<const QString*, 6> texts = rowTexts(row);
    qsizetype space = 0;
    for (const QString* text : texts) {
        if (std::any_of(text->begin(), text->end(), [](QChar c) { return c.isSurrogate(); }))
            return std::nullopt;
        space += encoder.requiredSpace(text->size());
    }
    Utf8Row encoded{{}, row.OBJLEVEL, row.OBJHEIGHT, row.OBJLEFT, row.OBJTOP, row.OBJWIDTH};
    const qsizetype start = buffer.size();
    buffer.resize(start + space);
    char* const base = buffer.data();
    char* out = base + start;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        encoded.bounds[i] = out - base;
        out = encoder.appendToBuffer(out, *texts[i]);
    }
    encoded.bounds[texts.size()] = out - base;
    buffer.resize(out - base);
    return encoded;
}
