#include "FormLayout.h"

#include "CodePageText.h"
#include "LabelHashes.h"
#include "LayoutRules.h"
#include "ScaleProperties.h"
#include "VbWords.h"

#include "FormObjects.h"

#include "ItemReader.h"
#include "NoneMark.h"
#include "ObjectLabel.h"
#include "ObjectRow.h"

#include "Failure.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHashFunctions>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {

ScaleUnit unitOf(const ScaleProperties& properties) {
    if (!properties.scaleMode || *properties.scaleMode == 1)
        return ScaleUnit::Twips;
    return *properties.scaleMode == 3 ? ScaleUnit::Pixels : ScaleUnit::Other;
}

bool measuresByScale(const QString& type) {
    return type == u"VB.Form" || type == u"VB.MDIForm" || type == u"VB.PictureBox";
}

// VB's defaults: BorderStyle 2 (sizable), MaxButton True, WindowState 0 (normal). An MDI child is
// taken to change size, as its parent may maximize it.
bool keepsItsSize(const ScaleProperties& properties) {
    const int32_t border = properties.borderStyle.value_or(2);
    const bool noMaximize =
        border == 0 || border == 4 || ((border == 1 || border == 3) && properties.maxButton.value_or(-1) == 0);
    return noMaximize && properties.windowState.value_or(0) != 2 && properties.mdiChild.value_or(0) == 0;
}

// A line is moved and stretched through its ends, which the layout takes as the box between them. Unlike a
// control's Left and Top, VB saves the ends in the units of the line's owner: scaleLines brings them to twips.
void placeLine(LayoutObject& line, const ScaleProperties& properties) {
    const int64_t x1 = properties.x1.value_or(0), y1 = properties.y1.value_or(0);
    const int64_t x2 = properties.x2.value_or(0), y2 = properties.y2.value_or(0);
    const auto clamped = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    line.row.OBJLEFT = clamped(std::min(x1, x2));
    line.row.OBJTOP = clamped(std::min(y1, y2));
    line.row.OBJWIDTH = clamped(x1 < x2 ? x2 - x1 : x1 - x2);
    line.row.OBJHEIGHT = clamped(y1 < y2 ? y2 - y1 : y1 - y2);
    line.leftward = x1 > x2;
    line.upward = y1 > y2;
    line.invisibleAtRunTime = false;
}

// The ends of a line in an owner scaled in pixels, in twips as the rest of the layout.
void scaleLines(FormLayout& layout) {
    const auto twips = [](int32_t pixels) {
        return int32_t(std::clamp<int64_t>(int64_t(pixels) * TwipsPerPixel, INT32_MIN, INT32_MAX));
    };
    for (LayoutObject& o : layout.objects) {
        if (!isVbLine(o) || layout.objects[o.owner].innerUnit != ScaleUnit::Pixels)
            continue;
        o.row.OBJLEFT = twips(o.row.OBJLEFT);
        o.row.OBJTOP = twips(o.row.OBJTOP);
        o.row.OBJWIDTH = twips(o.row.OBJWIDTH);
        o.row.OBJHEIGHT = twips(o.row.OBJHEIGHT);
    }
}

// What the second pass found for the object; the rows of the import never outnumber its Begin items.
void addProperties(LayoutObject& object, const ScaleProperties& properties, bool isForm) {
    object.align = properties.align.value_or(0);
    object.multiLine = properties.multiLine.value_or(0) != 0;
    object.savedHidden = properties.visible.value_or(-1) == 0;
    object.invisibleAtRunTime = !isForm && !properties.storesSize;
    if (isForm)
        object.fixedSize = keepsItsSize(properties);
    if (!isForm && isVbLine(object))
        placeLine(object, properties);
    if (!isForm && !measuresByScale(object.row.OBJTYPE))
        return;
    object.innerUnit = properties.unreadable ? ScaleUnit::Other : unitOf(properties);
    object.scaleOffset = properties.scaleLeft.value_or(0) != 0 || properties.scaleTop.value_or(0) != 0 ||
                         properties.scaleWidth.value_or(1) <= 0 || properties.scaleHeight.value_or(1) <= 0;
    if (isForm) {
        object.hasScale = true;
        object.innerWidth = object.row.OBJWIDTH;
        object.innerHeight = object.row.OBJHEIGHT;
        return;
    }
    // Without its stored scale a picture box is measured by its Width and Height, whose design values
    // are known.
    const int32_t perUnit = twipsPerUnit(object.innerUnit);
    if (!properties.scaleWidth || !properties.scaleHeight || perUnit == 0)
        return;
    object.hasScale = true;
    object.innerWidth = int64_t(*properties.scaleWidth) * perUnit;
    object.innerHeight = int64_t(*properties.scaleHeight) * perUnit;
}

bool isVbName(const QString& name) {
    if (name.isEmpty() || name.size() > 40 || !name.front().isLetter() || takenByVb(name))
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber() || c == u'_'; });
}

bool isVbIndex(const QString& index) {
    if (index == NoneMark)
        return true;
    bool number = false;
    const int value = index.toInt(&number);
    return number && value >= 0 && value <= 32767 && QString::number(value) == index;
}

// Marks the objects whose label another object uses too.
void markSharedLabels(FormLayout& layout) {
    const auto key = [&layout](size_t i) {
        const ObjectPlace& row = layout.objects[i].row;
        return labelKey(ObjectLabel(row.OBJNAME, row.OBJINDEX));
    };
    const LabelHashes hashes = labelHashes(layout.objects.size(), key, [](size_t) { return true; });
    std::vector<std::pair<QString, size_t>> meeting;
    for (auto run = hashes.begin(); run != hashes.end();) {
        const auto end = std::find_if(run, hashes.end(), [&](const auto& h) { return h.first != run->first; });
        if (end - run > 1) {
            meeting.clear();
            for (auto h = run; h != end; ++h)
                meeting.emplace_back(key(h->second), h->second);
            std::sort(meeting.begin(), meeting.end());
            for (size_t m = 0; m + 1 < meeting.size(); ++m)
                if (meeting[m].first == meeting[m + 1].first)
                    layout.objects[meeting[m].second].nameable = layout.objects[meeting[m + 1].second].nameable = false;
        }
        run = end;
    }
}

void markNameable(FormLayout& layout) {
    markSharedLabels(layout);
    for (size_t i = 1; i < layout.objects.size(); ++i) {
        LayoutObject& object = layout.objects[i];
        object.nameable = object.nameable && isVbName(object.row.OBJNAME) &&
                          writableIn(object.row.OBJNAME, layout.codePage) && isVbIndex(object.row.OBJINDEX);
    }
}

template <typename OpenReader>
FormLayout readLayout(const QString& fileName, const AnsiCodePage& codePage, const FormItemSink* seeItem,
                      OpenReader&& openReader) {
    FormLayout layout;
    layout.fileName = fileName;
    layout.codePage = codePage.name();
    ScalePropertiesReader scaleReader;
    {
        ItemReader reader = openReader();
        // The owner of each object by the number of its Begin, as the reading tells it (in 32 bits, as
        // LayoutObject::owner). The rows come in that order, so an object's number is its place in layout.objects.
        std::vector<uint32_t> owners;
        // A form of many objects is made of control arrays (VB allows 255 names): each text is kept once.
        QSet<QString> texts;
        layout.descriptionEnd = ReadFormObjects(
            reader,
            [&](const ObjectRow& row) {
                LayoutObject object;
                object.row = {*texts.insert(row.OBJNAME),
                              *texts.insert(row.OBJINDEX),
                              *texts.insert(row.OBJTYPE),
                              row.OBJHEIGHT,
                              row.OBJLEFT,
                              row.OBJTOP,
                              row.OBJWIDTH};
                // The import stores the form first and every other row inside an owner stored before it.
                const size_t at = layout.objects.size();
                if (at > 0 && (at >= owners.size() || owners[at] >= at))
                    throw Failure(Failure::InternalError,
                                  QCoreApplication::translate("fenwold-layout", "%1 の所有者が見つかりません")
                                      .arg(ObjectLabel(row.OBJNAME, row.OBJINDEX)));
                if (at > 0) {
                    object.owner = owners[at];
                    addProperties(object, scaleReader.takeNext(), false);
                }
                layout.objects.push_back(std::move(object));
            },
            [&](const FormItem& item) {
                if (item.part == FormPart::Begin && !item.inHeader) {
                    owners.resize(item.object + 1);
                    owners[item.object] = uint32_t(std::min<size_t>(item.owner, UINT32_MAX));
                }
                scaleReader.see(item);
                if (seeItem)
                    (*seeItem)(item);
            });
    }
    // Growth by doubling leaves up to half again of room that a form of many objects would carry to the end.
    layout.objects.shrink_to_fit();
    addProperties(layout.objects.front(), scaleReader.form(), true);
    scaleLines(layout);
    markNameable(layout);
    for (size_t i = 0; i < layout.objects.size(); ++i)
        for (ResizeRule rule : AllResizeRules)
            layout.objects[i].refusals[ruleIndex(rule)] = refusalOf(layout, i, rule);
    return layout;
}

} // namespace

FormLayout readFormLayout(const QString& path, const AnsiCodePage& codePage) {
    return readLayout(QFileInfo(path).fileName(), codePage, nullptr, [&] { return ItemReader(path, codePage); });
}

FormLayout readFormLayout(const QString& path, const AnsiCodePage& codePage, const FormItemSink& seeItem) {
    return readLayout(QFileInfo(path).fileName(), codePage, &seeItem, [&] { return ItemReader(path, codePage); });
}

FormLayout readFormLayout(const QByteArray& bytes, const QString& displayName, const AnsiCodePage& codePage,
                          const FormItemSink& seeItem) {
    return readLayout(displayName, codePage, &seeItem, [&] { return ItemReader(bytes, displayName, codePage); });
}

FormLayout readFormLayout(const QByteArray& bytes, const QString& displayName, const AnsiCodePage& codePage) {
    return readLayout(displayName, codePage, nullptr, [&] { return ItemReader(bytes, displayName, codePage); });
}

int32_t twipsPerUnit(ScaleUnit unit) {
    switch (unit) {
    case ScaleUnit::Twips:
        return 1;
    case ScaleUnit::Pixels:
        return TwipsPerPixel;
    case ScaleUnit::Other:
        return 0;
    }
    return 0;
}
