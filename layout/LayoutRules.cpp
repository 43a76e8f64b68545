#include "LayoutRules.h"

#include "ObjectProperties.h"

#include "ObjectLabel.h"

#include <QCoreApplication>

namespace {

bool changesSize(ResizeRule rule) {
    return rule == ResizeRule::KeepWidthGap || rule == ResizeRule::KeepHeightGap;
}

} // namespace

SizeProperty ruleProperty(ResizeRule rule) {
    switch (rule) {
    case ResizeRule::KeepWidthGap:
        return SizeProperty::Width;
    case ResizeRule::KeepHeightGap:
        return SizeProperty::Height;
    case ResizeRule::KeepRightGap:
        return SizeProperty::Left;
    case ResizeRule::KeepBottomGap:
        return SizeProperty::Top;
    }
    return SizeProperty::Width;
}

bool isHorizontal(ResizeRule rule) {
    return rule == ResizeRule::KeepWidthGap || rule == ResizeRule::KeepRightGap;
}

QString codeName(const FormLayout& layout, size_t object) {
    if (object == 0)
        return QStringLiteral("Me");
    const LayoutRow& row = layout.objects[object].row;
    return ObjectLabel(row.OBJNAME, row.OBJINDEX);
}

QString resizeProcedureName(const FormLayout& layout) {
    return layout.objects.front().row.OBJTYPE == u"VB.MDIForm" ? QStringLiteral("MDIForm_Resize")
                                                               : QStringLiteral("Form_Resize");
}

bool hasRunTimeProperty(const LayoutObject& object, SizeProperty property) {
    const bool size = property == SizeProperty::Width || property == SizeProperty::Height;
    return hasSizeProperty(object.row.OBJTYPE, property) && !(size && object.invisibleAtRunTime);
}

bool hasRunTimeSize(const LayoutObject& object) {
    return hasRunTimeProperty(object, SizeProperty::Width) || hasRunTimeProperty(object, SizeProperty::Height);
}

bool stretchesWithForm(const LayoutObject& object, bool horizontal) {
    if (object.owner != 0)
        return false;
    return horizontal ? object.align == 1 || object.align == 2 : object.align == 3 || object.align == 4;
}

bool onHiddenTabPage(const LayoutObject& object) {
    return object.row.OBJLEFT < -HiddenTabOffset / 2;
}

bool followsTabPages(const FormLayout& layout, size_t object) {
    const LayoutObject& o = layout.objects[object];
    return onHiddenTabPage(o) || (layout.objects[o.owner].row.OBJTYPE == u"TabDlg.SSTab");
}

int64_t shownLeft(const LayoutObject& object) {
    return onHiddenTabPage(object) ? int64_t(object.row.OBJLEFT) + HiddenTabOffset : object.row.OBJLEFT;
}

int64_t ownerReferenceTwips(const FormLayout& layout, size_t object, ResizeRule rule) {
    const LayoutObject& owner = layout.objects[layout.objects[object].owner];
    if (owner.hasScale)
        return isHorizontal(rule) ? owner.innerWidth : owner.innerHeight;
    return isHorizontal(rule) ? owner.row.OBJWIDTH : owner.row.OBJHEIGHT;
}

ScaleUnit referenceUnit(const FormLayout& layout, size_t object) {
    const LayoutObject& owner = layout.objects[layout.objects[object].owner];
    if (owner.hasScale || layout.objects[object].owner == 0)
        return owner.innerUnit;
    return layout.objects[owner.owner].innerUnit;
}

ScaleUnit targetUnit(const FormLayout& layout, size_t object) {
    return layout.objects[layout.objects[object].owner].innerUnit;
}

QString ruleRefusal(const FormLayout& layout, size_t object, ResizeRule rule) {
    const LayoutObject& o = layout.objects[object];
    if (object == 0)
        return QCoreApplication::translate("fenwold-layout", "フォーム自身は動かしません");
    const LayoutObject& owner = layout.objects[o.owner];
    const SizeProperty property = ruleProperty(rule);
    if (!hasRunTimeProperty(o, property))
        return QCoreApplication::translate("fenwold-layout", "%1 には実行時に %2 がありません")
            .arg(o.row.OBJTYPE, sizePropertyName(property));
    if (!o.nameable)
        return QCoreApplication::translate(
            "fenwold-cli",
            "VB のコードで名前を指せません (名前が不正か、VB の予約語か、同じラベルのオブジェクトが複数あります)");
    if (o.owner > 0 && !owner.nameable)
        return QCoreApplication::translate("fenwold-layout", "親オブジェクト %1 をコードで名前を指せません")
            .arg(codeName(layout, o.owner));
    const SizeProperty ownerProperty = isHorizontal(rule) ? SizeProperty::Width : SizeProperty::Height;
    if (!owner.hasScale && !hasRunTimeProperty(owner, ownerProperty))
        return QCoreApplication::translate("fenwold-layout", "親オブジェクト %1 (%2) には実行時に %3 がありません")
            .arg(codeName(layout, o.owner), owner.row.OBJTYPE, sizePropertyName(ownerProperty));
    if (o.align != 0)
        return QCoreApplication::translate("fenwold-layout", "Align が指定されていて、VB が位置と大きさを決めます");
    if (owner.align != 0 && o.owner > 0 && layout.objects[o.owner].owner > 0)
        return QCoreApplication::translate("fenwold-layout",
                                           "親オブジェクト %1 は Align が指定されていて、VB が大きさを決めます")
            .arg(codeName(layout, o.owner));
    if (twipsPerUnit(targetUnit(layout, object)) == 0 || twipsPerUnit(referenceUnit(layout, object)) == 0 ||
        owner.scaleOffset)
        return QCoreApplication::translate(
                   "fenwold-cli",
                   "親オブジェクト %1 の ScaleMode (twip とピクセル以外、または原点の移動) には対応していません")
            .arg(codeName(layout, o.owner));
    if (changesSize(rule) && (isHorizontal(rule) ? o.row.OBJWIDTH : o.row.OBJHEIGHT) < 0)
        return QCoreApplication::translate("fenwold-layout", "設計時の %1 が負です").arg(sizePropertyName(property));
    return {};
}
