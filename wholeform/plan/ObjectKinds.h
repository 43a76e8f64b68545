#pragma once

#include "FormLayout.h"

#include <cstdint>
#include <vector>

// What the passes of the plan ask of each object's type, name and place, asked once per object of a form, and once
// per type for what the type alone says: each question searches strings or measures the owner, and the passes ask
// it of every object again and again. Made for one plan and dropped with it.
class ObjectKinds {
public:
    enum Kind : uint16_t {
        // A VB label.
        Caption = 1 << 0,
        // A spin button or a vertical scroll bar, beside the box it steps.
        Spin = 1 << 1,
        // A button, by its type or its name: VB's own, or a third-party one (ctlXPButton, lvButtons...), and
        // controls named cmd..., btn... or Command...: pressed, not read, so never wider.
        Button = 1 << 2,
        // A button, a check box or an option: pressed or ticked rather than read.
        Pressed = 1 << 3,
        Shape = 1 << 4,
        // A control a caption names: one that holds a value the user reads or types.
        Field = 1 << 5,
        // VB's line, or a 3-D line control (b8Line, Hline, Line3D): drawn, no content.
        Line = 1 << 6,
        // It has a Width or a Height at run time (hasRunTimeSize).
        RunTimeSize = 1 << 7,
        // It shows one line of text (showsOneLine).
        OneLine = 1 << 8,
        // A larger control shows more across, or down: not a caption, a button, a picture or a shape, and down not
        // one line either. A line shows more along its own direction.
        ShowsMoreAcross = 1 << 9,
        ShowsMoreDown = 1 << 10,
        // More than half outside its owner (parkedOutside); never the form.
        Parked = 1 << 11,
        // Other objects lie in it: a frame or picture box used as a panel.
        Holder = 1 << 12,
    };
    explicit ObjectKinds(const FormLayout& layout);
    // Whether the object is of any of the kinds.
    bool is(size_t object, unsigned kinds) const { return (m_kinds[object] & kinds) != 0; }
    bool showsMore(size_t object, bool horizontal) const {
        return is(object, horizontal ? ShowsMoreAcross : ShowsMoreDown);
    }
    // The place of the object's type among the form's types in the order of their names: equal for one type.
    uint32_t typeRank(size_t object) const { return m_typeRanks[object]; }

private:
    std::vector<uint16_t> m_kinds;
    std::vector<uint32_t> m_typeRanks;
};
