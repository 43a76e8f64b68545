#pragma once

#include <QHashFunctions>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// The chosen objects' places beside the hashes of their label keys, sorted by hash: a hash per object rather than
// every key, so that a key is made again only where hashes meet. Object 0, the form, is never among them.
using LabelHashes = std::vector<std::pair<size_t, size_t>>;

template <typename KeyOf, typename Chosen> LabelHashes labelHashes(size_t objectCount, KeyOf keyOf, Chosen chosen) {
    LabelHashes hashes;
    hashes.reserve(objectCount);
    for (size_t i = 1; i < objectCount; ++i)
        if (chosen(i))
            hashes.emplace_back(qHash(keyOf(i)), i);
    std::sort(hashes.begin(), hashes.end());
    return hashes;
}
