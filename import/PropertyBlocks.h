#pragma once

#include <QStringView>

#include <cstdint>

// Follows the nesting of property blocks (BeginProperty Font ... EndProperty). Their items, the
// opening and closing ones included, describe one property of the object around them: they set
// none of its values and begin or end no object.
class PropertyBlocks {
public:
    // True when the item belongs to a property block; opens or closes one as the item says.
    // An EndProperty with no open block belongs to none and closes nothing.
    bool take(QStringView item);

private:
    int64_t m_depth = 0;
};
