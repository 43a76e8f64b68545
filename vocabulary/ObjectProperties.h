#pragma once

#include <QString>

#include <array>
#include <cstddef>

// The four run-time properties that the resize rules read and write.
enum class SizeProperty { Left, Top, Width, Height };

// The arguments of VB's Move method, in its order: Left, then optionally Top, Width and Height.
inline constexpr std::array<SizeProperty, 4> MoveArguments{SizeProperty::Left, SizeProperty::Top, SizeProperty::Width,
                                                           SizeProperty::Height};
// The property's place among Move's arguments.
constexpr size_t moveArgumentIndex(SizeProperty property) {
    size_t i = 0;
    while (i < MoveArguments.size() && MoveArguments[i] != property)
        ++i;
    return i;
}
static_assert(moveArgumentIndex(SizeProperty::Height) == 3, "every property is one of Move's arguments");

// What VB6 lets code do with one of them at run time.
enum class PropertyAccess {
    // Not a property of the object: reading or assigning it raises run-time error 438.
    Absent,
    // Readable, but assigning it raises a run-time error (383, read-only).
    ReadOnly,
    ReadWrite,
};

// The access of an object of this type, as the form file names it ("VB.Timer", "MSComDlg.CommonDialog"; any
// letter case). Menus have none of the four; lines have X1/Y1/X2/Y2 instead; controls that are invisible at run
// time keep Left and Top only; a drop-down combo box and a drive list keep the height their font decides. A type
// not known to differ (every other intrinsic control, any third-party or user control) has all four.
PropertyAccess sizePropertyAccess(const QString& objectType, SizeProperty property);

// Whether the rules may assign or read the property at run time: true only where it is read and write.
bool hasSizeProperty(const QString& objectType, SizeProperty property);

// Whether the object has all four, so that it can be moved and sized.
bool hasSize(const QString& objectType);

// The property's name in VB code: "Left", "Top", "Width", "Height".
QString sizePropertyName(SizeProperty property);
