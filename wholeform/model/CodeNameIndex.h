#pragma once

#include "FormLayout.h"
#include "LabelHashes.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

// Finds a nameable object of a form by its code name, in any letter case as VB does. Keeps a hash and a position per
// object instead of every label, and builds them only when first asked: a form of many objects whose procedure names
// none of them costs nothing.
class CodeNameIndex {
public:
    explicit CodeNameIndex(const FormLayout& layout) : m_layout(layout) {}

    // The object's place in FormLayout::objects, -1 when no nameable object has the name.
    int64_t find(const QString& name);

private:
    const FormLayout& m_layout;
    bool m_built = false;
    LabelHashes m_hashes;
};
