#include "CodeNameIndex.h"

#include "LayoutRules.h"

#include "ObjectLabel.h"

#include <QHashFunctions>

#include <algorithm>

int64_t CodeNameIndex::find(const QString& name) {
    if (!m_built) {
        for (size_t i = 1; i < m_layout.objects.size(); ++i)
            if (m_layout.objects[i].nameable)
                m_hashes.emplace_back(qHash(labelKey(codeName(m_layout, i))), i);
        std::sort(m_hashes.begin(), m_hashes.end());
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
