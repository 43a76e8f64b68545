#include "ObjectProperties.h"

#include <QStringView>

#include <algorithm>
#include <array>

namespace {

struct TypeAccess {
    QStringView type;
    // In Move's order: Left, Top, Width, Height.
    std::array<PropertyAccess, 4> access;
};

constexpr PropertyAccess No = PropertyAccess::Absent;
constexpr PropertyAccess Get = PropertyAccess::ReadOnly;
constexpr PropertyAccess Set = PropertyAccess::ReadWrite;

constexpr std::array<PropertyAccess, 4> Nothing{No, No, No, No};
constexpr std::array<PropertyAccess, 4> PositionOnly{Set, Set, No, No};
constexpr std::array<PropertyAccess, 4> FixedHeight{Set, Set, Set, Get};

// VB6's object model: menus and lines are no rectangles; a control invisible at run time is placed but has
// no size (its extender gives Left and Top only); a drop-down combo and a drive list refuse a new height.
// ActiveX controls appear under the class names that form files store, old and new library names alike.
constexpr std::array<TypeAccess, 15> TypesThatDiffer{{
    {u"VB.Menu", Nothing},
    {u"VB.Line", Nothing},
    {u"VB.Timer", PositionOnly},
    {u"MSComDlg.CommonDialog", PositionOnly},
    {u"MSComctlLib.ImageList", PositionOnly},
    {u"ComctlLib.ImageList", PositionOnly},
    {u"MSWinsockLib.Winsock", PositionOnly},
    {u"InetCtlsObjects.Inet", PositionOnly},
    {u"MSCommLib.MSComm", PositionOnly},
    {u"MSMAPI.MAPISession", PositionOnly},
    {u"MSMAPI.MAPIMessages", PositionOnly},
    {u"SysInfoLib.SysInfo", PositionOnly},
    {u"MSScriptControlCtl.ScriptControl", PositionOnly},
    {u"VB.ComboBox", FixedHeight},
    {u"VB.DriveListBox", FixedHeight},
}};

} // namespace

PropertyAccess sizePropertyAccess(const QString& objectType, SizeProperty property) {
    const auto known = std::find_if(TypesThatDiffer.begin(), TypesThatDiffer.end(), [&](const TypeAccess& t) {
        // VB reads type names in any case; refusing too much is the safe side. Folding keeps the length, and
        // most types of a form are of another length than every name here: the cheap test first.
        return t.type.size() == objectType.size() && t.type.compare(objectType, Qt::CaseInsensitive) == 0;
    });
    if (known == TypesThatDiffer.end())
        return PropertyAccess::ReadWrite;
    return known->access[moveArgumentIndex(property)];
}

bool hasSizeProperty(const QString& objectType, SizeProperty property) {
    return sizePropertyAccess(objectType, property) == PropertyAccess::ReadWrite;
}

bool hasSize(const QString& objectType) {
    return hasSizeProperty(objectType, SizeProperty::Width) && hasSizeProperty(objectType, SizeProperty::Height) &&
           hasSizeProperty(objectType, SizeProperty::Left) && hasSizeProperty(objectType, SizeProperty::Top);
}

QString sizePropertyName(SizeProperty property) {
    switch (property) {
    case SizeProperty::Left:
        return QStringLiteral("Left");
    case SizeProperty::Top:
        return QStringLiteral("Top");
    case SizeProperty::Width:
        return QStringLiteral("Width");
    case SizeProperty::Height:
        return QStringLiteral("Height");
    }
    return {};
}
