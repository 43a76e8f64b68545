/*
 * Gives each object of a form a set of kind bits and a type rank, so that the later questions are
 * plain look-ups. What follows from the type string alone is worked out once per distinct type and
 * kept in a hash; one pass over the objects then adds what name, size and place decide. That pass
 * relies on owners standing before what they hold. Types are numbered as they are first met, and
 * the numbers become ranks by name only after the pass, once all types are known.
 */
#include "ObjectKinds.h"

#include "LayoutAxis.h"
#include "LayoutRules.h"
#include "LayoutStructure.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

bool isSpin(const QString& type) {
    return type == u"VB.VScrollBar" || type.contains(u"UpDown", Qt::CaseInsensitive) ||
           type.contains(u"Spin", Qt::CaseInsensitive);
}

// The list names what is not a field, so a type from a library it does not mention counts as a
// field unless it is a spin control.
bool isField(const QString& type) {
    static const QStringList notFields{"VB.Label", "VB.CommandButton", "VB.Shape",        "VB.Line",
                                       "VB.Image", "VB.Timer",         "VB.OptionButton", "VB.CheckBox",
                                       "VB.Frame", "VB.PictureBox",    "VB.HScrollBar",   "VB.VScrollBar"};
    return !notFields.contains(type) && !isSpin(type);
}

// Without a dot indexOf gives -1 and the whole type is returned. The view points into the caller's
// string and must not outlive it.
QStringView className(const QString& type) {
    return QStringView(type).sliced(type.indexOf(u'.') + 1);
}

// Only the start or the end of the class name counts: Line3D and b8Line are lines, OnlineBox is
// not.
bool isLine(const QString& type) {
    const QStringView name = className(type);
    return name.endsWith(u"Line", Qt::CaseInsensitive) || name.startsWith(u"Line", Qt::CaseInsensitive);
}

// A button by its type alone; an option button is none, whatever its name.
enum class ButtonType : uint8_t { Never, Always, ByName };

ButtonType buttonType(const QString& type) {
    // Must come before the search for Button, which OptionButton would match.
    if (type == u"VB.OptionButton")
        return ButtonType::Never;
    const QStringView name = className(type);
    return name.contains(u"Button", Qt::CaseInsensitive) || name.contains(u"Btn", Qt::CaseInsensitive)
               ? ButtonType::Always
               : ButtonType::ByName;
}

bool isButton(ButtonType type, const QString& name) {
    if (type != ButtonType::ByName)
        return type == ButtonType::Always;
    // Most names start with another letter: one look rather than three searches.
    const QChar first = name.isEmpty() ? QChar() : name.front().toCaseFolded();
    return (first == u'c' || first == u'b') &&
           (name.startsWith(u"cmd", Qt::CaseInsensitive) || name.startsWith(u"btn", Qt::CaseInsensitive) ||
            name.startsWith(u"Command", Qt::CaseInsensitive));
}

// Whether a larger control of the type shows more along the axis, but for lines and one line of text.
bool typeShowsMore(const QString& type, bool horizontal) {
    static const QStringList fixedContent{"VB.Label", "VB.CommandButton", "VB.CheckBox", "VB.OptionButton",
                                          "VB.Image", "VB.Shape",         "VB.Timer"};
    static const QStringList oneHigh{"VB.HScrollBar", "VB.Data", "MSComctlLib.ProgressBar", "MSComctlLib.Slider"};
    if (fixedContent.contains(type))
        return false;
    if (horizontal)
        return type != u"VB.VScrollBar";
    return !oneHigh.contains(type);
}

// What the type alone says, and the run-time size of each state of invisibleAtRunTime once an object has shown it:
// hasRunTimeSize asks nothing else.
struct TypeKinds {
    uint32_t number = 0;
    uint16_t kinds = 0;
    ButtonType button = ButtonType::ByName;
    // Indexed by invisibleAtRunTime: -1 until an object of that state has been measured, then 0 or
    // 1.
    std::array<int8_t, 2> runTimeSize{-1, -1};
};

TypeKinds kindsOfType(const QString& type) {
    using K = ObjectKinds;
    TypeKinds t;
    const bool line = isLine(type);
    // A line gets neither ShowsMore bit here, as its direction differs from object to object.
    t.kinds = uint16_t((type == u"VB.Label" ? K::Caption : 0) | (isSpin(type) ? K::Spin : 0) |
                       (type == u"VB.CheckBox" || type == u"VB.OptionButton" ? K::Pressed : 0) |
                       (type == u"VB.Shape" ? K::Shape : 0) | (isField(type) ? K::Field : 0) | (line ? K::Line : 0) |
                       (!line && typeShowsMore(type, true) ? K::ShowsMoreAcross : 0) |
                       (!line && typeShowsMore(type, false) ? K::ShowsMoreDown : 0));
    t.button = buttonType(type);
    return t;
}

} // namespace

ObjectKinds::ObjectKinds(const FormLayout& layout)
    : m_kinds(layout.objects.size(), 0), m_typeRanks(layout.objects.size(), 0) {
    // A form holds few types, each shared by many objects.
    QHash<QString, TypeKinds> types;
    std::vector<QString> names;
    for (size_t i = 0; i < layout.objects.size(); ++i) {
        const LayoutObject& o = layout.objects[i];
        auto type = types.find(o.row.OBJTYPE);
        if (type == types.end()) {
            type = types.insert(o.row.OBJTYPE, kindsOfType(o.row.OBJTYPE));
            type->number = uint32_t(names.size());
            names.push_back(o.row.OBJTYPE);
        }
        m_typeRanks[i] = type->number;
        // The first object of this type and state answers for the later ones. The reference stays
        // valid because nothing is inserted into the hash before the next object's turn.
        int8_t& sized = type->runTimeSize[o.invisibleAtRunTime ? 1 : 0];
        if (sized < 0)
            sized = hasRunTimeSize(o) ? 1 : 0;
        unsigned kinds = type->kinds | (sized ? RunTimeSize : 0);
        if (isButton(type->button, o.row.OBJNAME))
            kinds |= Button | Pressed;
        if (showsOneLine(o)) {
            kinds |= OneLine;
            // Height belongs to the object, so the bit is cleared in this object's copy and the
            // type's kinds stay as they are.
            kinds &= ~unsigned(ShowsMoreDown);
        }
        if (kinds & Line) {
            // With length 3000 and crossLength 15 the line shows more across; with both equal it
            // gets neither bit.
            const AxisExtent e = axisExtent(o, Across);
            kinds |= e.length > e.crossLength ? ShowsMoreAcross : e.crossLength > e.length ? ShowsMoreDown : 0;
        }
        if (i > 0 && parkedOutside(layout, i))
            kinds |= Parked;
        // A plain assignment, which would wipe out a Holder bit set earlier; it works because
        // children mark their owner only after the owner's own turn.
        m_kinds[i] = uint16_t(kinds);
        // File order puts every owner before what it holds.
        if (i > 0 && o.owner < i)
            m_kinds[o.owner] |= Holder;
    }
    std::vector<uint32_t> byName(names.size()), rank(names.size());
    for (uint32_t n = 0; n < byName.size(); ++n)
        byName[n] = n;
    // byName lists type numbers in name order and rank is its inverse. Types met as VB.TextBox,
    // VB.Frame, VB.Label give byName {1, 2, 0} and rank {2, 0, 1}, so an object numbered 0 ends
    // with rank 2.
    std::sort(byName.begin(), byName.end(), [&](uint32_t a, uint32_t b) { return names[a] < names[b]; });
    for (uint32_t r = 0; r < byName.size(); ++r)
        rank[byName[r]] = r;
    for (uint32_t& r : m_typeRanks)
        r = rank[r];
}
