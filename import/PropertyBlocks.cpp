#include "PropertyBlocks.h"

#include "ItemRules.h"

bool PropertyBlocks::take(QStringView item) {
    if (isBeginPropertyItem(item)) {
        ++m_depth;
        return true;
    }
    if (isEndPropertyItem(item)) {
        if (m_depth > 0)
            --m_depth;
        return true;
    }
    return m_depth > 0;
}
