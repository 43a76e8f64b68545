#include "FolderNames.h"

#include "FolderNamesListing.h"

#include <QStringDecoder>

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Eight bytes a step with a multiply: the library's keyed hash was a twentieth of a project's
// reading, and folder names need no defence against chosen collisions.
uint32_t hashOf(QStringView key) {
    constexpr uint64_t multiplier = 0xff51afd7ed558ccdULL;
    const char* bytes = reinterpret_cast<const char*>(key.utf16());
    size_t size = size_t(key.size()) * sizeof(char16_t);
    uint64_t hash = 0x9e3779b97f4a7c15ULL ^ size;
    for (; size >= sizeof(uint64_t); bytes += sizeof(uint64_t), size -= sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, bytes, sizeof word);
        hash = std::rotl((hash ^ word) * multiplier, 31);
    }
    if (size > 0) {
        uint64_t word = 0;
        std::memcpy(&word, bytes, size);
        hash = (hash ^ word) * multiplier;
    }
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53ULL;
    return uint32_t(hash ^ (hash >> 32));
}

} // namespace

void FolderNames::Table::reserve(size_t count) {
    m_slots.assign(std::bit_ceil(std::max<size_t>(2 * count, 8)), Slot());
}

FolderNames::Slot& FolderNames::Table::find(QStringView key, uint32_t hash, const QString& keys,
                                            const std::vector<Entry>& entries) {
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = m_slots[i];
        if (slot.entryPlusOne == 0)
            return slot;
        const Entry& entry = entries[slot.entryPlusOne - 1];
        if (slot.hash == hash && QStringView(keys).sliced(entry.offset, entry.length) == key)
            return slot;
    }
}

FolderNames::FolderNames(const QString& path) {
    const FolderListing listing = listFolderNames(path);
    const QByteArrayView bytes(listing.bytes.data(), qsizetype(listing.bytes.size()));
    const std::vector<FolderListing::Name>& byteEntries = listing.names;
    // Each name decoded on its own, as QFile::decodeName does, into one text for all; ASCII names,
    // which decode to themselves, are widened without a call.
    QStringDecoder decoder(QStringDecoder::System, QStringDecoder::Flag::Stateless);
    m_text.resize(decoder.requiredSpace(bytes.size()) + qsizetype(byteEntries.size()));
    QChar* const start = m_text.data();
    QChar* out = start;
    m_entries.reserve(byteEntries.size());
    m_exact.reserve(byteEntries.size());
    for (const FolderListing::Name& entry : byteEntries) {
        QChar* const first = out;
        const QByteArrayView name = bytes.sliced(entry.offset, entry.length);
        if (std::all_of(name.begin(), name.end(), [](char c) { return uchar(c) < 0x80; }))
            out = std::transform(name.begin(), name.end(), out, [](char c) { return QChar(char16_t(c)); });
        else
            out = decoder.appendToBuffer(out, name);
        const QStringView decoded(first, out - first);
        const uint32_t hash = hashOf(decoded);
        Slot& slot = m_exact.find(decoded, hash, m_text, m_entries);
        if (slot.entryPlusOne != 0) {
            // Undecodable bytes can make two names one text: the first stays, as either gives that text.
            out = first;
            continue;
        }
        m_entries.push_back({uint32_t(first - start), uint32_t(decoded.size())});
        slot = {hash, uint32_t(m_entries.size())};
    }
    m_text.resize(out - start);
}

qsizetype FolderNames::match(QStringView name) {
    if (const Slot& exact = m_exact.find(name, hashOf(name), m_text, m_entries); exact.entryPlusOne != 0)
        return qsizetype(exact.entryPlusOne) - 1;
    if (!m_foldedBuilt) {
        m_foldedBuilt = true;
        m_byFolded.reserve(m_entries.size());
        m_folded.reserve(m_entries.size());
        for (size_t i = 0; i < m_entries.size(); ++i) {
            const QString folded = this->name(qsizetype(i)).toString().toCaseFolded();
            m_folded.push_back({uint32_t(m_foldedText.size()), uint32_t(folded.size())});
            m_foldedText += folded;
            const uint32_t hash = hashOf(folded);
            Slot& slot = m_byFolded.find(folded, hash, m_foldedText, m_folded);
            if (slot.entryPlusOne == 0)
                slot = {hash, uint32_t(i + 1)};
            else if (this->name(qsizetype(i)).compare(this->name(qsizetype(slot.entryPlusOne) - 1)) < 0)
                slot.entryPlusOne = uint32_t(i + 1);
        }
    }
    const QString folded = name.toString().toCaseFolded();
    const Slot& slot = m_byFolded.find(folded, hashOf(folded), m_foldedText, m_folded);
    return qsizetype(slot.entryPlusOne) - 1;
}
