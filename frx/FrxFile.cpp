#include "FrxFile.h"

#include <QRegularExpression>

std::optional<FrxReference> frxReference(QStringView value) {
    static const QRegularExpression pattern(
        QString::fromLatin1(R"re(^"([^"]+\.[Ff][Rr][Xx])":([0-9A-Fa-f]{1,8})\s*$)re"));
    const QRegularExpressionMatch match = pattern.match(value.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const uint32_t offset = match.capturedView(2).toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return FrxReference{match.captured(1), offset};
}

std::optional<uint32_t> FrxFile::number(qint64 at, int size) const {
    if (at < 0 || at + size > m_bytes.size())
        return std::nullopt;
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | uint8_t(m_bytes[at + i]);
    return value;
}

std::optional<QByteArray> FrxFile::text(uint32_t offset) const {
    const std::optional<uint32_t> first = number(offset, 1);
    if (!first)
        return std::nullopt;
    qint64 start = qint64(offset) + 1;
    std::optional<uint32_t> length = first;
    if (*first == 0xFF) {
        length = number(start, 2);
        start += 2;
    }
    if (!length || start + *length > m_bytes.size())
        return std::nullopt;
    return m_bytes.mid(start, *length);
}

std::optional<QList<QByteArray>> FrxFile::items(uint32_t offset) const {
    const std::optional<uint32_t> count = number(offset, 2);
    if (!count)
        return std::nullopt;
    QList<QByteArray> items;
    qint64 at = qint64(offset) + 4;
    for (uint32_t i = 0; i < *count; ++i) {
        const std::optional<uint32_t> length = number(at, 2);
        if (!length || at + 2 + *length > m_bytes.size())
            return std::nullopt;
        items.append(m_bytes.mid(at + 2, *length));
        at += 2 + *length;
    }
    return items;
}

std::optional<QByteArray> FrxFile::picture(uint32_t offset) const {
    const std::optional<uint32_t> size = number(qint64(offset) + 8, 4);
    if (!size || m_bytes.mid(qint64(offset) + 4, 4) != QByteArrayView("lt\0\0", 4))
        return std::nullopt;
    const qint64 start = qint64(offset) + 12;
    if (start + *size > m_bytes.size())
        return std::nullopt;
    return m_bytes.mid(start, *size);
}

QString imageFormatName(const QByteArray& image) {
    const auto starts = [&](const char* magic, qsizetype size) {
        return image.startsWith(QByteArrayView(magic, size));
    };
    if (starts("BM", 2))
        return QStringLiteral("BMP");
    if (starts("\0\0\1\0", 4))
        return QStringLiteral("ICO");
    if (starts("\0\0\2\0", 4))
        return QStringLiteral("CUR");
    if (starts("GIF8", 4))
        return QStringLiteral("GIF");
    if (starts("\xFF\xD8", 2))
        return QStringLiteral("JPEG");
    if (starts("\x89PNG", 4))
        return QStringLiteral("PNG");
    if (starts("\xD7\xCD\xC6\x9A", 4) || starts("\1\0\x09\0", 4) || starts("\2\0\x09\0", 4))
        return QStringLiteral("WMF");
    if (starts("\1\0\0\0", 4) && image.mid(40, 4) == QByteArrayView(" EMF", 4))
        return QStringLiteral("EMF");
    return {};
}
