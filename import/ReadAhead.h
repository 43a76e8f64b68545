#pragma once

#include "FormFileReader.h"
#include "ObjectRow.h"

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

class ItemReader;

// A row as the reader completed it, with the item and line it was reading then, so that a failing
// insert is named at the same place as when the reader inserted it itself.
// The row keeps its texts as read: the reading is the slower side, so the inserting side converts them.
struct ReadRow {
    ObjectRow row;
    // Where the item begins and ends in its batch's items.
    qsizetype itemStart = 0;
    qsizetype itemEnd = 0;
    int64_t line = 0;
};

// Rows with their items in one buffer, so that a row's item costs no allocation of its own.
struct ReadBatch {
    std::vector<ReadRow> rows;
    QString items;

    QStringView item(const ReadRow& row) const {
        return QStringView(items).sliced(row.itemStart, row.itemEnd - row.itemStart);
    }
};

// Reads a form's rows (ReadFormObjects) on a thread of its own, a few batches ahead of the caller,
// who takes them in file order. The reader is the thread's alone until this is destroyed, which
// stops the thread and joins it on every way out.
class ReadAhead {
public:
    explicit ReadAhead(ItemReader& reader);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Replaces batch with the next rows; false once every row has been taken. The reading's failure
    // is rethrown as it was thrown, after every row read before it.
    bool next(ReadBatch& batch);
    // Where the description ended (FormFileReader::descriptionEnd), once next() returned false.
    const FormFilePlace& descriptionEnd() const { return m_descriptionEnd; }

private:
    void run();
    // False when the taker has stopped the reading.
    bool hand(ReadBatch& batch);
    void finish(std::exception_ptr failure);

    ItemReader& m_reader;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<ReadBatch> m_batches;
    bool m_finished = false;
    bool m_stopped = false;
    std::exception_ptr m_failure;
    // Written by the thread before it finishes.
    FormFilePlace m_descriptionEnd;
    // Last, so that it starts once every member it uses is made.
    std::thread m_thread;
};
