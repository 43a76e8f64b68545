#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <utility>

// The columns of OBJTBL that say which object a row is and where it lies, in twips: all the layout of a
// whole form keeps of a row, as a form of many objects would keep its owner's name and caption for nothing.
struct ObjectPlace {
    QString OBJNAME;
    QString OBJINDEX;
    QString OBJTYPE;
    int32_t OBJHEIGHT = 0;
    int32_t OBJLEFT = 0;
    int32_t OBJTOP = 0;
    int32_t OBJWIDTH = 0;

    friend bool operator==(const ObjectPlace&, const ObjectPlace&) = default;
};

// One row of OBJTBL. It is built from its values in column order, as the table lists them, whatever
// the order in which the fields are held.
struct ObjectRow : ObjectPlace {
    int32_t OBJLEVEL = 0;
    QString OWNEROBJ;
    QString OWNERINDEX;
    QString OBJCAPTION;

    ObjectRow() = default;
    ObjectRow(QString name, QString index, int32_t level, QString type, QString ownerObj, QString ownerIndex,
              QString caption, int32_t height, int32_t left, int32_t top, int32_t width)
        : ObjectPlace{std::move(name), std::move(index), std::move(type), height, left, top, width}, OBJLEVEL(level),
          OWNEROBJ(std::move(ownerObj)), OWNERINDEX(std::move(ownerIndex)), OBJCAPTION(std::move(caption)) {}

    friend bool operator==(const ObjectRow&, const ObjectRow&) = default;
};

// The row's six texts in column order: OBJNAME, OBJINDEX, OBJTYPE, OWNEROBJ, OWNERINDEX, OBJCAPTION.
inline std::array<const QString*, 6> rowTexts(const ObjectRow& row) {
    return {&row.OBJNAME, &row.OBJINDEX, &row.OBJTYPE, &row.OWNEROBJ, &row.OWNERINDEX, &row.OBJCAPTION};
}
