#pragma once

#include "AnsiCodePage.h"
#include "FormFileReader.h"
#include "ObjectRow.h"
#include "ResizeRule.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class ItemReader;

// The units a container measures its children in at run time. Form files store every position and
// size in twips whatever the container's ScaleMode; only the running program sees the scaled units.
enum class ScaleUnit : uint8_t { Twips, Pixels, Other };

// 15 twips a pixel, as on a 96 dpi screen; the preview uses it where the program would ask Screen.
inline constexpr int32_t TwipsPerPixel = 15;

// Why an object cannot follow a rule; None when it can.
enum class RefusalReason : uint8_t {
    None,
    FormItself,
    NoProperty,
    Unnameable,
    OwnerUnnameable,
    OwnerWithoutSize,
    Aligned,
    OwnerAligned,
    OwnerScale,
    NegativeSize,
    LineWithoutExtent,
};

// One object of a form with what its rules need beyond the stored row.
struct LayoutObject {
    ObjectPlace row;
    // The design ScaleWidth and ScaleHeight in twips (hasScale only): the client area for a form,
    // the inside of the border for a picture box.
    int64_t innerWidth = 0;
    int64_t innerHeight = 0;
    // The position of the owner in FormLayout::objects; 0 for the controls on the form, and for the form itself,
    // which has none. Every row but the form's has an owner: readFormLayout makes no other. 32 bits and the flags
    // below in bits, as a form of many objects holds one of these per object.
    uint32_t owner = 0;
    // The Align property: not 0 when VB itself sizes the control along an edge of its owner.
    int32_t align = 0;
    // What ScaleMode says, for forms and picture boxes; twips for every other container (assumed).
    ScaleUnit innerUnit = ScaleUnit::Twips;
    // Form and PictureBox have ScaleWidth and ScaleHeight; other containers only their Width and Height.
    bool hasScale : 1 = false;
    // ScaleLeft or ScaleTop other than 0, or a negative scale: children kept in place.
    bool scaleOffset : 1 = false;
    // MultiLine = True: a text box that shows more lines when it is higher.
    bool multiLine : 1 = false;
    // Visible = False: the program shows it when it needs it, often on the place of a control that shows.
    bool savedHidden : 1 = false;
    // A control whose form file holds neither Width nor Height, as VB saves those invisible at run time
    // (a timer, a report or tray icon control): it has Left and Top only.
    bool invisibleAtRunTime : 1 = false;
    // A VB.Line: its row holds the box of its ends, and these say which end is X1 and Y1: a line drawn
    // leftward has X1 > X2, one drawn upward Y1 > Y2.
    bool leftward : 1 = false;
    bool upward : 1 = false;
    // The form only: the user can neither drag its border nor maximize it and it does not open
    // maximized, so only the program's own code could change its size.
    bool fixedSize : 1 = false;
    // The code can name it: a VB name that the code page writes, an index from 0 to 32767 if any, and no
    // other object of the form with the same label.
    bool nameable : 1 = true;
    // Per rule, at its place in RuleTable, why the object cannot follow it, found once the form is read.
    std::array<RefusalReason, RuleTable.size()> refusals{};
};

// A form read from its file: objects[0] is the form, then every object in file order, so that an owner
// always comes before the objects inside it.
struct FormLayout {
    // The file name, for the procedure's header.
    QString fileName;
    // The code page the form was read in, which the procedure's text is written for.
    QByteArray codePage;
    std::vector<LayoutObject> objects;
    // Where the description ended, which the code section and the code page's check take from here.
    FormFilePlace descriptionEnd;
};

// Reads a form file without a database, in one pass: the rows of the import (ReadFormObjects) and, from the
// same items, each object's ScaleMode, ScaleWidth, ScaleHeight, ScaleLeft, ScaleTop,
// Align, MultiLine, Visible and a line's ends, and the form's BorderStyle, MaxButton, WindowState and MDIChild. Throws
// Failure as the import does; a form that imports always reads.
FormLayout readFormLayout(const QString& path, const AnsiCodePage& codePage = {});
FormLayout readFormLayout(const QByteArray& bytes, const QString& displayName, const AnsiCodePage& codePage = {});
// The same reading, showing every item to seeItem as it passes, so that a reader of other properties reads in the
// same pass: the picture's facts (FormPaint.h) are read so.
using FormItemSink = std::function<void(const FormItem&)>;
FormLayout readFormLayout(const QString& path, const AnsiCodePage& codePage, const FormItemSink& seeItem);
FormLayout readFormLayout(const QByteArray& bytes, const QString& displayName, const AnsiCodePage& codePage,
                          const FormItemSink& seeItem);

// Twips in one unit of the container's scale: 1 for twips, TwipsPerPixel for pixels, 0 for other units.
int32_t twipsPerUnit(ScaleUnit unit);
