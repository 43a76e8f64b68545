#pragma once

#include "FormLayout.h"
#include "LayoutRules.h"

#include <cstdint>

// One axis of a form's layout: the rules that follow the owner along it and across it.
struct LayoutAxis {
    bool horizontal;
    ResizeRule size;
    ResizeRule position;
    ResizeRule crossSize;
    ResizeRule crossPosition;
    // The Align value that keeps a control at the far edge of the axis.
    int32_t farAlign;
};
constexpr LayoutAxis layoutAxis(bool horizontal, int32_t farAlign) {
    return {horizontal,
            ruleAlong(horizontal, true),
            ruleAlong(horizontal, false),
            ruleAlong(!horizontal, true),
            ruleAlong(!horizontal, false),
            farAlign};
}
inline constexpr LayoutAxis Across = layoutAxis(true, 4);
inline constexpr LayoutAxis Down = layoutAxis(false, 2);
inline constexpr LayoutAxis LayoutAxes[] = {Across, Down};

// Where an object lies at design inside its owner, twips, along an axis and across it; a control of a
// hidden tab page where its page shows it, a line as the box around its ends.
struct AxisExtent {
    int64_t start = 0;
    int64_t length = 0;
    int64_t crossStart = 0;
    int64_t crossLength = 0;

    int64_t end() const { return start + length; }
    int64_t crossEnd() const { return crossStart + crossLength; }
};

inline AxisExtent axisExtent(const LayoutObject& o, const LayoutAxis& axis) {
    const int64_t left = shownLeft(o), top = o.row.OBJTOP, width = o.row.OBJWIDTH, height = o.row.OBJHEIGHT;
    return axis.horizontal ? AxisExtent{left, width, top, height} : AxisExtent{top, height, left, width};
}
