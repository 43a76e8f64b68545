#pragma once

#include <cstdint>
#include <optional>

// Twips arithmetic in 32 bits, as the generated code and the stored rows hold them.
// Each returns nothing when the exact result does not fit.
inline std::optional<int32_t> checkedSub(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_sub_overflow(a, b, &r))
        return std::nullopt;
    return r;
}

inline std::optional<int32_t> checkedAdd(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_add_overflow(a, b, &r))
        return std::nullopt;
    return r;
}
