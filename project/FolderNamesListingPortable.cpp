#include "FolderNamesListing.h"

#include <QFile>

#include <filesystem>
#include <system_error>

// For systems without getdents64, or when the build asks for it (FENWOLD_PORTABLE_LISTING).
FolderListing listFolderNames(const QString& path) {
    FolderListing listing;
    std::error_code error;
    // The names in the system's own 8-bit encoding, as QFile::decodeName reads them back.
    std::filesystem::directory_iterator entry(QFile::encodeName(path).toStdString(), error);
    for (const std::filesystem::directory_iterator end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // Offsets of 32 bits hold any real folder's names.
        if (listing.bytes.size() + name.size() >= UINT32_MAX / 2)
            continue;
        listing.names.push_back({uint32_t(listing.bytes.size()), uint32_t(name.size())});
        listing.bytes += name;
    }
    return listing;
}
