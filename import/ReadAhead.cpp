#include "ReadAhead.h"

#include "FormObjects.h"

#include "ItemReader.h"

#include <algorithm>

namespace {

// Large enough that the hand-over costs nothing per row, small enough that a failure or a stop
// leaves little read in vain.
constexpr std::size_t BatchRows = 256;
// The first batches are smaller, so that the inserts start soon after the reading.
constexpr std::size_t FirstBatchRows = 16;
constexpr std::size_t MaxBatches = 8;
constexpr qsizetype BatchItemLength = 32;

// Thrown through the reader when the taker stopped; never leaves the thread.
struct Stopped {};

} // namespace

ReadAhead::ReadAhead(ItemReader& reader) : m_reader(reader), m_thread([this] { run(); }) {}

ReadAhead::~ReadAhead() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

bool ReadAhead::next(ReadBatch& batch) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_batches.empty() || m_finished; });
    if (m_batches.empty()) {
        if (m_failure)
            std::rethrow_exception(std::exchange(m_failure, nullptr));
        return false;
    }
    batch = std::move(m_batches.front());
    m_batches.pop_front();
    lock.unlock();
    m_changed.notify_all();
    return true;
}

void ReadAhead::run() {
    ReadBatch batch;
    std::size_t batchRows = FirstBatchRows;
    std::exception_ptr failure;
    try {
        m_descriptionEnd = ReadFormObjectsAt(m_reader, [&](const ObjectRow& row, const QString& item) {
            if (batch.rows.empty()) {
                batch.rows.reserve(batchRows);
                batch.items.reserve(qsizetype(batchRows) * BatchItemLength);
            }
            const qsizetype itemStart = batch.items.size();
            batch.items.append(item);
            batch.rows.push_back(ReadRow{row, itemStart, batch.items.size(), m_reader.itemLine()});
            if (batch.rows.size() < batchRows)
                return;
            if (!hand(batch))
                throw Stopped{};
            batchRows = std::min(batchRows * 2, BatchRows);
        });
    } catch (const Stopped&) {
        finish(nullptr);
        return;
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        // The rows before a failure are stored first, so that an insert among them fails as before.
        if (!hand(batch))
            failure = nullptr;
    } catch (...) {
        failure = std::current_exception();
    }
    finish(failure);
}

bool ReadAhead::hand(ReadBatch& batch) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_batches.size() < MaxBatches || m_stopped; });
    if (m_stopped)
        return false;
    if (!batch.rows.empty())
        m_batches.push_back(std::exchange(batch, {}));
    lock.unlock();
    m_changed.notify_all();
    return true;
}

void ReadAhead::finish(std::exception_ptr failure) {
    {
        const std::lock_guard lock(m_mutex);
        m_failure = std::move(failure);
        m_finished = true;
    }
    m_changed.notify_all();
}
