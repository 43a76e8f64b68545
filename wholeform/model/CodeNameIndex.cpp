#include "CodeNameIndex.h"

#include "LayoutRules.h"

#include "ObjectLabel.h"

#include <QHashFunctions>

#include <algorithm>

int64_t CodeNameIndex::find(const QString& name) {
    if (!m_built) {
        m_hashes = labelHashes(
            m_layout.objects.size(), [this](size_t i) { return labelKey(codeName(m_layout, i)); },
            [this](size_t i) { return m_layout.objects[i].nameable; });
        m_built = true;
    }
    const QString key = labelKey(name);
    const size_t hash = qHash(key);
    auto it = std::lower_bound(m_hashes.begin(), m_hashes.end(), std::pair<size_t, size_t>(hash, 0));
    for (; it != m_hashes.end() && it->first == hash; ++it)
        if (labelKey(codeName(m_layout, it->second)) == key)
            return int64_t(it->second);
    return -1;
}
