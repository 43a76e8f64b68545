#pragma once

#include "EnumTable.h"
#include "ObjectProperties.h"

#include <array>
#include <cstddef>
#include <optional>

// The properties a Form_Resize procedure of the subset reads and assigns.
enum class ProcedureProperty {
    Left,
    Top,
    Width,
    Height,
    X1,
    Y1,
    X2,
    Y2,
    ScaleWidth,
    ScaleHeight,
    TwipsPerPixelX,
    TwipsPerPixelY
};

// Which objects have a property, and whether code may assign it.
enum class PropertyKind {
    // Left, Top, Width and Height of a control that is no line: assigned and read.
    Box,
    // A line's ends: assigned and read.
    LineEnd,
    // The inside of a form or picture box: read only.
    Scale,
    // Screen's: read only.
    Screen,
};

struct ProcedurePropertyFacts {
    ProcedureProperty property;
    // Its name in the procedure's text.
    const char16_t* name;
    PropertyKind kind;
    // The one of the four it is, or stands in for where the run holds it (a line's X1 and Y1 for Left and Top,
    // X2 and Y2 for Width and Height); the axis of the others.
    SizeProperty size;
};

inline constexpr std::array<ProcedurePropertyFacts, 12> ProcedureProperties{{
    {ProcedureProperty::Left, u"Left", PropertyKind::Box, SizeProperty::Left},
    {ProcedureProperty::Top, u"Top", PropertyKind::Box, SizeProperty::Top},
    {ProcedureProperty::Width, u"Width", PropertyKind::Box, SizeProperty::Width},
    {ProcedureProperty::Height, u"Height", PropertyKind::Box, SizeProperty::Height},
    {ProcedureProperty::X1, u"X1", PropertyKind::LineEnd, SizeProperty::Left},
    {ProcedureProperty::Y1, u"Y1", PropertyKind::LineEnd, SizeProperty::Top},
    {ProcedureProperty::X2, u"X2", PropertyKind::LineEnd, SizeProperty::Width},
    {ProcedureProperty::Y2, u"Y2", PropertyKind::LineEnd, SizeProperty::Height},
    {ProcedureProperty::ScaleWidth, u"ScaleWidth", PropertyKind::Scale, SizeProperty::Width},
    {ProcedureProperty::ScaleHeight, u"ScaleHeight", PropertyKind::Scale, SizeProperty::Height},
    {ProcedureProperty::TwipsPerPixelX, u"TwipsPerPixelX", PropertyKind::Screen, SizeProperty::Width},
    {ProcedureProperty::TwipsPerPixelY, u"TwipsPerPixelY", PropertyKind::Screen, SizeProperty::Height},
}};

static_assert(inEnumOrder(ProcedureProperties, &ProcedurePropertyFacts::property),
              "ProcedureProperties is indexed by ProcedureProperty");

constexpr const ProcedurePropertyFacts& factsOf(ProcedureProperty property) {
    return ProcedureProperties[static_cast<size_t>(property)];
}

// The procedure's word for one of the four properties every sized control has, and back.
constexpr ProcedureProperty procedurePropertyOf(SizeProperty property) {
    for (const ProcedurePropertyFacts& facts : ProcedureProperties)
        if (facts.kind == PropertyKind::Box && facts.size == property)
            return facts.property;
    return ProcedureProperty::Left;
}
constexpr std::optional<SizeProperty> sizePropertyOf(ProcedureProperty property) {
    if (factsOf(property).kind != PropertyKind::Box)
        return std::nullopt;
    return factsOf(property).size;
}
constexpr bool everySizePropertyIsABox() {
    for (const SizeProperty size : MoveArguments)
        if (sizePropertyOf(procedurePropertyOf(size)) != size)
            return false;
    return true;
}
static_assert(everySizePropertyIsABox(), "each of the four is a property of the procedure");

// Whether code may assign it: a control's four, and a line's ends.
constexpr bool isAssignable(ProcedureProperty property) {
    return factsOf(property).kind == PropertyKind::Box || factsOf(property).kind == PropertyKind::LineEnd;
}

// Whether it is a control's Width or Height, which no value below 0 fits.
constexpr bool isSize(ProcedureProperty property) {
    const std::optional<SizeProperty> size = sizePropertyOf(property);
    return size == SizeProperty::Width || size == SizeProperty::Height;
}
