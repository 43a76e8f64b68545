#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The containers around the next object to be stored: entry i is the object stored last at level i,
// entry 0 the form. Kept on the heap, so a form nested thousands of levels deep fits.
class OwnerStack {
public:
    struct Entry {
        QString name;
        QString index;
    };

    explicit OwnerStack(Entry form);

    // Throws Failure::SubscriptOutOfRange for a level that has no entry (below 0 or above the top).
    const Entry& at(int32_t level) const;
    // Drops the entries above level and makes entry [level] the given one; level is at most one
    // above the top.
    void place(int32_t level, Entry entry);

private:
    std::vector<Entry> m_entries;
};
