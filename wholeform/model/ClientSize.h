#pragma once

#include <cstdint>

// A form's client area, twips: the size it is given or the least at which its layout holds. Wider than
// the form file's twips, as a size may be asked for beyond them.
struct ClientSize {
    int64_t width = 0;
    int64_t height = 0;
};
