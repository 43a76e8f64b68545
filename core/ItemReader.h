#pragma once

#include "AnsiCodePage.h"
#include "CodePageCheck.h"

#include <QString>
#include <QStringDecoder>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QIODevice;

// The description of the failure 53 for a path that names no file.
QString fileNotFoundText(const QString& path);

// The whole file at path, for a command that reads it once for several readers: opened as ItemReader opens it,
// with its failures, and Failure::DeviceIO when reading fails.
QByteArray readWholeFile(const QString& path);

// Reads a text file item by item, as VB's sequential input does: an item ends at a comma or a line
// end (CR LF, LF or CR), blanks and tabs at its start are skipped. An item that begins with a double
// quote runs to the next double quote and drops both; in any other item a double quote opens a
// stretch, to the next double quote or the line end, whose commas belong to the item.
// The bytes are in the given code page (CP932 unless told) unless the file starts with a UTF-8
// byte-order mark; bytes that do not decode become U+FFFD. The file is streamed through a fixed buffer.
class ItemReader {
public:
    // Opens an existing file for reading. Throws Failure (53 missing, 70 not readable, 75 a directory).
    explicit ItemReader(const QString& path, const AnsiCodePage& codePage = {});
    // Reads the given bytes as if they were a file called displayName.
    ItemReader(const QByteArray& bytes, const QString& displayName, const AnsiCodePage& codePage = {});
    ~ItemReader();
    ItemReader(const ItemReader&) = delete;
    ItemReader& operator=(const ItemReader&) = delete;

    // True when no character is left to read.
    bool AtEnd() { return !ensureChar(); }
    // The next item. Throws Failure::InputPastEnd when called at the end.
    QString ReadItem();
    // Releases the file; valid in every state.
    void Close();

    // The line (from 1) on which the item last returned by ReadItem began.
    int64_t itemLine() const { return m_itemLine; }
    // Where the item last returned lies, in bytes from the file's first byte (a byte-order mark counted): its first
    // byte (an opening quote included) and the delimiter that ended it (the file's size at its end). -1 where the code
    // page does not give each character its own bytes (ISO-2022, HZ, UTF-7), or where bytes that do not decode
    // became characters below 0x30 in the run of non-ASCII text the item stands in.
    qsizetype itemBegin() const { return bytes(m_itemBegin); }
    qsizetype itemEnd() const { return bytes(m_itemEnd); }
    // The byte offset at which the item's line begins.
    qsizetype itemLineStart() const { return bytes(m_itemLineStart); }
    // The line (from 1) and the byte offset the reading has reached: past every item returned and its delimiter.
    int64_t line() const { return m_line; }
    qsizetype lineStart() const { return bytes(m_lineStart); }
    qsizetype bytePosition() const { return byteAt(m_pos); }
    // Whether the item last returned ran into the end of the file, with no comma or line end after it: the
    // file may be cut inside it.
    bool itemEndsFile() const { return m_itemEndsFile; }
    // The path or display name the reader was opened on.
    const QString& path() const { return m_path; }
    // The file name alone, for messages.
    QString fileName() const;
    // Whether any text read so far (and read ahead) may show that the code page does not fit the file
    // (runMayMisfit); checkCodePage then tells for sure.
    bool codePageInDoubt() const { return m_codePageInDoubt; }

private:
    // A place kept as a position in the text and made a byte offset when asked, or before the text it points into
    // is dropped: a reader that never asks pays no search.
    struct Place {
        mutable qsizetype value = 0;
        mutable bool inText = false;
    };

    bool fill();
    QString decode(QByteArrayView bytes);
    void appendDecoded(QByteArrayView bytes);
    bool ensureChar() { return m_pos < m_text.size() || fill(); }
    char16_t charAt(qsizetype pos) const { return m_text.constData()[pos].unicode(); }
    void consumeLineEnd();
    void skipToDelimiter();
    qsizetype byteAt(qsizetype pos) const;
    qsizetype bytes(const Place& place) const;
    void settlePlaces();
    void mark(qsizetype text, qsizetype byte, bool direct) { m_marks.push_back(Mark{text, byte, direct}); }
    void markDelimiters(const QChar* decoded, const QChar* out, qsizetype base);

    QString m_path;
    AnsiCodePage m_codePage;
    std::unique_ptr<QIODevice> m_device;
    QStringDecoder m_decoder;
    bool m_started = false;
    bool m_deviceDone = false;
    // The ASCII bytes that stand for themselves in the file's code page; they bypass the decoder.
    std::array<bool, 256> m_direct{};
    bool m_anyDirect = false;
    // Every printable ASCII byte, tab and line end is direct: the plain stretches are widened in blocks.
    bool m_plainDirect = false;
    // The last byte handed to the decoder was not ASCII: the next byte may complete its character.
    bool m_inSequence = false;
    QString m_text;
    QString m_item;
    qsizetype m_pos = 0;
    int64_t m_line = 1;
    int64_t m_itemLine = 0;
    bool m_itemEndsFile = false;
    // Where the text's characters come from: from each mark on, one byte a character (direct) or the decoder's output
    // for the bytes up to the next mark.
    struct Mark {
        qsizetype text;
        qsizetype byte;
        bool direct;
    };
    std::vector<Mark> m_marks;
    mutable size_t m_markAt = 0;
    // Where in the chunk the bytes below 0x30 of the run being decoded are.
    std::vector<qsizetype> m_runDelimiters;
    bool m_runEndsLow = false;
    // The bytes handed to the text so far, and those of a character the last chunk cut, held for the next one.
    qsizetype m_bytesIn = 0;
    QByteArray m_carry;
    Place m_lineStart;
    Place m_itemBegin;
    Place m_itemEnd;
    Place m_itemLineStart;
    CodePageScript m_script = CodePageScript::Other;
    bool m_codePageInDoubt = false;
};
