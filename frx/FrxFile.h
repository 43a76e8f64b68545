#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// A property value that stands in the .frx file: "frmMain.frx":0000 names the file beside the form and the
// offset of the entry in it.
struct FrxReference {
    QString file;
    uint32_t offset = 0;
};
std::optional<FrxReference> frxReference(QStringView value);

// The entries of one .frx file, read by the kind of property that refers to them; an entry that runs past the
// end of the file (a cut file, a wrong offset) gives none.
class FrxFile {
public:
    explicit FrxFile(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    // A Caption or Text: a length byte, or 0xFF and a 2-byte length, then the text in the form's code page.
    std::optional<QByteArray> text(uint32_t offset) const;
    // List or ItemData: a 2-byte count, and for a count above 0 a 2-byte field VB reads itself, then each item
    // as a 2-byte length and its bytes.
    std::optional<QList<QByteArray>> items(uint32_t offset) const;
    // A picture property: a 4-byte size, "lt\0\0", the image's 4-byte size, then the image file's bytes (empty
    // for a property without a picture).
    std::optional<QByteArray> picture(uint32_t offset) const;

private:
    std::optional<uint32_t> number(qint64 at, int size) const;

    QByteArray m_bytes;
};

// The format of an image's bytes as a short name ("BMP", "ICO", "GIF", "JPEG", "CUR", "WMF", "EMF", "PNG"),
// empty when unknown.
QString imageFormatName(const QByteArray& image);
