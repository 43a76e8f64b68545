#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "PropertyBlocks.h"

#include <QString>

// The properties of one object that say how it measures its children and whether VB aligns it, and
// those the plan looks at: whether a form can change its size, whether a text box shows many lines.
// A property is absent when the file does not hold it (or its value is no number); unreadable when a
// value of the scale is no number.
struct ScaleProperties {
    std::optional<int32_t> scaleMode;
    std::optional<int32_t> scaleWidth;
    std::optional<int32_t> scaleHeight;
    std::optional<int32_t> scaleLeft;
    std::optional<int32_t> scaleTop;
    std::optional<int32_t> align;
    std::optional<int32_t> borderStyle;
    std::optional<int32_t> maxButton;
    std::optional<int32_t> windowState;
    std::optional<int32_t> mdiChild;
    std::optional<int32_t> multiLine;
    // Whether the object's own items hold a Width or a Height.
    bool storesSize = false;
    bool unreadable = false;
};

// Takes the items of a form file from its start, as the import reads them, and keeps one entry per object
// in the order of their Begin items, the form's first (its header included). Items of property blocks are
// skipped, as the import skips them; nothing after the first Attribute item counts.
class ScalePropertiesReader {
public:
    void see(const QString& item);
    // The entries, at least the form's.
    std::vector<ScaleProperties> take();

private:
    std::vector<ScaleProperties> m_objects;
    // The entries the next property item may belong to, innermost last; none before the form's Begin.
    std::vector<size_t> m_open;
    PropertyBlocks m_blocks;
    bool m_ended = false;
};
