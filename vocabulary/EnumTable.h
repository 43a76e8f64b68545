#pragma once

#include <array>
#include <cstddef>

// Whether each entry of the table sits at the place its key's value gives, so that the enum indexes the table.
template <typename Facts, size_t N, typename Enum>
constexpr bool inEnumOrder(const std::array<Facts, N>& table, Enum Facts::*key) {
    for (size_t i = 0; i < N; ++i)
        if (static_cast<size_t>(table[i].*key) != i)
            return false;
    return true;
}
