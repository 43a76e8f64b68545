#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

// The names of one folder's entries ("." and ".." aside, hidden ones included), read with one
// listing and found in memory by exact name or without regard to case.
class FolderNames {
public:
    // A folder that cannot be listed (missing, no folder, not readable) has no entries.
    explicit FolderNames(const QString& path);

    // The entry of that name, else the first in code-unit order of those that differ only in case;
    // -1 when none does.
    qsizetype match(QStringView name);
    QStringView name(qsizetype entry) const {
        return QStringView(m_text).sliced(m_entries[size_t(entry)].offset, m_entries[size_t(entry)].length);
    }

private:
    // Kept small, as a lookup in a large folder waits on memory more than on anything else.
    struct Entry {
        uint32_t offset;
        uint32_t length;
    };
    // An open-addressed table of entries: a slot holds the key's hash and the entry's index plus one,
    // 0 for an empty slot. Flat, so that a lookup in a folder of many thousand forms touches two or
    // three cache lines instead of a chain of nodes.
    struct Slot {
        uint32_t hash = 0;
        uint32_t entryPlusOne = 0;
    };
    class Table {
    public:
        void reserve(size_t count);
        // The slot where the key is, or the empty one where it would go.
        Slot& find(QStringView key, uint32_t hash, const QString& keys, const std::vector<Entry>& entries);

    private:
        // Never empty, so that a folder that could not be listed finds nothing.
        std::vector<Slot> m_slots = std::vector<Slot>(8);
    };

    QString m_text;
    std::vector<Entry> m_entries;
    Table m_exact;
    // Built only once a name misses, as the names in most projects match exactly.
    bool m_foldedBuilt = false;
    QString m_foldedText;
    std::vector<Entry> m_folded;
    Table m_byFolded;
};
