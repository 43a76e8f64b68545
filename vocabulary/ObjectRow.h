#pragma once

#include <QString>

#include <array>
#include <cstdint>

// One row of OBJTBL, in column order. Positions and sizes are twips.
struct ObjectRow {
    QString OBJNAME;
    QString OBJINDEX;
    int32_t OBJLEVEL = 0;
    QString OBJTYPE;
    QString OWNEROBJ;
    QString OWNERINDEX;
    QString OBJCAPTION;
    int32_t OBJHEIGHT = 0;
    int32_t OBJLEFT = 0;
    int32_t OBJTOP = 0;
    int32_t OBJWIDTH = 0;

    friend bool operator==(const ObjectRow&, const ObjectRow&) = default;
};

// The row's six texts in column order: OBJNAME, OBJINDEX, OBJTYPE, OWNEROBJ, OWNERINDEX, OBJCAPTION.
inline std::array<const QString*, 6> rowTexts(const ObjectRow& row) {
    return {&row.OBJNAME, &row.OBJINDEX, &row.OBJTYPE, &row.OWNEROBJ, &row.OWNERINDEX, &row.OBJCAPTION};
}
