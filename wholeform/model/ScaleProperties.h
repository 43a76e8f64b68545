#pragma once

#include "FormFileReader.h"

#include <QString>

#include <cstdint>
#include <deque>
#include <optional>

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
    std::optional<int32_t> visible;
    // A line's ends, which it has instead of a place and a size.
    std::optional<int32_t> x1;
    std::optional<int32_t> y1;
    std::optional<int32_t> x2;
    std::optional<int32_t> y2;
    // Whether the object's own items hold a Width or a Height.
    bool storesSize = false;
    bool unreadable = false;
};

// Takes the items of a form file from its start (FormFileReader), one entry per object in the order of their
// Begin items, the form's first (its header included). Items of property blocks set nothing, as in the import.
// Only the objects begun and not yet taken are kept, so that a form of many objects holds no second array beside
// its rows.
class ScalePropertiesReader {
public:
    void see(const FormItem& item);
    // The entry of the next control in Begin order, to be taken once the import stored its row: VB writes an
    // object's properties before its children, so all of them are read by then. Items of it that come later are
    // dropped, as the import drops them.
    ScaleProperties takeNext();
    // The form's entry, complete once the reading ended.
    const ScaleProperties& form() const { return m_form; }

private:
    ScaleProperties* entry(size_t begun);

    ScaleProperties m_form;
    // The controls begun and not yet taken, in Begin order.
    std::deque<ScaleProperties> m_pending;
    // The controls taken.
    size_t m_taken = 0;
};
