#include "FolderNamesListing.h"

#include <QFile>

#include <array>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Entries as the system hands them out, some hundred at a call; aligned as the records in it are.
constexpr size_t ListingBytes = 32 * 1024;

} // namespace

FolderListing listFolderNames(const QString& path) {
    // The system's own listing, read in large blocks: a library's, with a file information object
    // per entry, costs several times as much on a folder of many thousand forms.
    const Descriptor folder(open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    FolderListing listing;
    if (folder.get() < 0)
        return listing;
    alignas(dirent64) std::array<char, ListingBytes> block;
    for (ssize_t got; (got = getdents64(folder.get(), block.data(), block.size())) > 0;) {
        // Each name, with its record's other fields, takes some 30 bytes of the block.
        listing.bytes.reserve(listing.bytes.size() + size_t(got) / 2);
        for (ssize_t at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(block.data() + at);
            at += entry->d_reclen;
            const std::string_view name(entry->d_name);
            // Offsets of 32 bits hold any real folder's names.
            if (name == "." || name == ".." || listing.bytes.size() + name.size() >= UINT32_MAX / 2)
                continue;
            listing.names.push_back({uint32_t(listing.bytes.size()), uint32_t(name.size())});
            listing.bytes += name;
        }
    }
    return listing;
}
