#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// One folder's entry names as the system gives them, "." and ".." aside: their bytes one after the
// other, and where each name lies in them.
struct FolderListing {
    struct Name {
        uint32_t offset;
        uint32_t length;
    };
    std::string bytes;
    std::vector<Name> names;
};

// A folder that cannot be listed (missing, no folder, not readable) gives no names.
FolderListing listFolderNames(const QString& path);
