#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

class QIODevice;

// Writes synthetic VB6 form files as the VB IDE saves them: CP932 bytes, CR LF line ends, Japanese
// captions, nested frames and picture boxes, control arrays, menus, Font and ColumnHeader property
// blocks and a code section. Output is buffered and flushed to the device every megabyte, so files
// of any size are written in constant memory. Throws std::runtime_error when the device fails.
class FormText {
public:
    // Objects in one repeated group: a frame, its picture box and fourteen controls inside.
    static constexpr int GroupObjects = 16;
    // Objects of a form for the import besides its groups: the form, its menus, the list tail.
    static constexpr int FixedImportObjects = 14;

    explicit FormText(QIODevice& out);

    // A form whose import stores exactly `objects` rows (at least FixedImportObjects): property
    // blocks describe a property and store no row.
    void writeImportForm(int objects);

    // A form of about `bytes` bytes to read item by item: every caption control carries its own Font
    // block, list views with column headers recur, and the code makes up about a fifth.
    void writeReadingForm(int64_t bytes);

    int64_t bytesWritten() const { return m_written + m_buffer.size(); }

private:
    void header(bool formFont);
    void group(int number, bool fonts);
    void note(int number);
    void menus();
    void listTail(int serial, bool fonts);
    void attributes();
    void procedure(int serial);

    void begin(const char* type, const char* name);
    void end();
    void property(const char* name, QByteArrayView value);
    void number(const char* name, int value);
    void quoted(const char* name, QByteArrayView text);
    void fontBlock();
    void columnHeaders(int count);
    void line(QByteArrayView text);
    void flushIfFull();
    void flush();

    QIODevice& m_out;
    QByteArray m_buffer;
    int64_t m_written = 0;
    int m_depth = 0;
    int m_tabIndex = 0;
};

// The CP932 bytes of a text; the characters used here all have one.
QByteArray toCp932(const QString& text);
