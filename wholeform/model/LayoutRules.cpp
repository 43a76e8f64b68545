#include "LayoutRules.h"

#include "ObjectProperties.h"

#include "ObjectLabel.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

std::optional<GrowthShare> growthShare(int64_t numerator, int64_t denominator) {
    if (numerator <= 0 || denominator < numerator || denominator > ShareDenominatorLimit)
        return std::nullopt;
    const int64_t common = std::gcd(numerator, denominator);
    return GrowthShare{int32_t(numerator / common), int32_t(denominator / common)};
}

GrowthShare operator+(GrowthShare a, GrowthShare b) {
    const int64_t numerator = int64_t(a.numerator) * b.denominator + int64_t(b.numerator) * a.denominator;
    const int64_t denominator = int64_t(a.denominator) * b.denominator;
    const int64_t common = std::max<int64_t>(1, std::gcd(numerator, denominator));
    return {int32_t(numerator / common), int32_t(denominator / common)};
}

GrowthShare operator-(GrowthShare a, GrowthShare b) {
    return a + GrowthShare{-b.numerator, b.denominator};
}

bool operator<(GrowthShare a, GrowthShare b) {
    return int64_t(a.numerator) * b.denominator < int64_t(b.numerator) * a.denominator;
}

void Plan::add(size_t object, ResizeRule rule, GrowthShare share) {
    if (share.none()) {
        remove(object, rule);
        return;
    }
    rules[object] |= ruleBit(rule);
    if (share.whole()) {
        if (!parts.empty())
            parts.erase(partKey(object, rule));
    } else
        parts[partKey(object, rule)] = share;
}

void Plan::remove(size_t object, ResizeRule rule) {
    rules[object] &= uint8_t(~ruleBit(rule));
    // The inference adds and removes rules of every object many times; most plans hold no share at all.
    if (!parts.empty())
        parts.erase(partKey(object, rule));
}

void Plan::clear(size_t object) {
    for (ResizeRule rule : AllResizeRules)
        remove(object, rule);
}

GrowthShare Plan::share(size_t object, ResizeRule rule) const {
    if (!has(object, rule))
        return NoGrowth;
    const auto found = parts.find(partKey(object, rule));
    return found == parts.end() ? WholeGrowth : found->second;
}

void Plan::copyObject(size_t object, const Plan& from) {
    for (ResizeRule rule : AllResizeRules)
        add(object, rule, from.share(object, rule));
}

std::optional<ResizeRule> contradictingRule(const Plan& plan, size_t object, ResizeRule rule, GrowthShare share) {
    for (const ResizeRule other : AllResizeRules)
        if (other != rule && factsOf(other).horizontal == factsOf(rule).horizontal && plan.has(object, other) &&
            WholeGrowth < plan.share(object, other) + share)
            return other;
    return std::nullopt;
}

QString codeName(const FormLayout& layout, size_t object) {
    if (object == 0)
        return QStringLiteral("Me");
    const ObjectPlace& row = layout.objects[object].row;
    return ObjectLabel(row.OBJNAME, row.OBJINDEX);
}

QString resizeProcedureName(const FormLayout& layout) {
    return layout.objects.front().row.OBJTYPE == u"VB.MDIForm" ? QStringLiteral("MDIForm_Resize")
                                                               : QStringLiteral("Form_Resize");
}

bool isVbLine(const LayoutObject& object) {
    // Against a literal of known length: this runs several times per object.
    return object.row.OBJTYPE == QLatin1String("VB.Line");
}

bool hasRunTimeProperty(const LayoutObject& object, SizeProperty property) {
    if (isVbLine(object))
        return true;
    const bool size = property == SizeProperty::Width || property == SizeProperty::Height;
    return hasSizeProperty(object.row.OBJTYPE, property) && !(size && object.invisibleAtRunTime);
}

bool hasRunTimeSize(const LayoutObject& object) {
    // As hasRunTimeProperty of Width or of Height, with the line test made once.
    if (isVbLine(object))
        return true;
    return !object.invisibleAtRunTime && (hasSizeProperty(object.row.OBJTYPE, SizeProperty::Width) ||
                                          hasSizeProperty(object.row.OBJTYPE, SizeProperty::Height));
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
    return onHiddenTabPage(o) || (layout.objects[o.owner].row.OBJTYPE == QLatin1String("TabDlg.SSTab"));
}

int64_t shownLeft(const LayoutObject& object) {
    return onHiddenTabPage(object) ? int64_t(object.row.OBJLEFT) + HiddenTabOffset : object.row.OBJLEFT;
}

int64_t designValue(const LayoutObject& object, SizeProperty property) {
    switch (property) {
    case SizeProperty::Left:
        return shownLeft(object);
    case SizeProperty::Top:
        return object.row.OBJTOP;
    case SizeProperty::Width:
        return object.row.OBJWIDTH;
    case SizeProperty::Height:
        return object.row.OBJHEIGHT;
    }
    return 0;
}

int64_t ownerReferenceTwips(const FormLayout& layout, size_t object, ResizeRule rule) {
    const LayoutObject& owner = layout.objects[layout.objects[object].owner];
    if (owner.hasScale)
        return factsOf(rule).horizontal ? owner.innerWidth : owner.innerHeight;
    return designValue(owner, factsOf(rule).ownerProperty);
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

RefusalReason refusalOf(const FormLayout& layout, size_t object, ResizeRule rule) {
    const LayoutObject& o = layout.objects[object];
    if (object == 0)
        return RefusalReason::FormItself;
    const LayoutObject& owner = layout.objects[o.owner];
    if (!hasRunTimeProperty(o, factsOf(rule).property))
        return RefusalReason::NoProperty;
    if (!o.nameable)
        return RefusalReason::Unnameable;
    if (o.owner > 0 && !owner.nameable)
        return RefusalReason::OwnerUnnameable;
    if (!owner.hasScale && !hasRunTimeProperty(owner, factsOf(rule).ownerProperty))
        return RefusalReason::OwnerWithoutSize;
    if (o.align != 0)
        return RefusalReason::Aligned;
    // Only a bar on the form itself is aligned: VB sizes one inside a container as it likes.
    if (owner.align != 0 && o.owner > 0 && owner.owner > 0)
        return RefusalReason::OwnerAligned;
    // The children of a bar that VB stretches are measured by the form's own scale.
    const bool byForm = stretchesWithForm(owner, factsOf(rule).horizontal);
    if (twipsPerUnit(targetUnit(layout, object)) == 0 || twipsPerUnit(referenceUnit(layout, object)) == 0 ||
        owner.scaleOffset || (byForm && twipsPerUnit(layout.objects.front().innerUnit) == 0))
        return RefusalReason::OwnerScale;
    const RuleFacts& facts = factsOf(rule);
    if (facts.sizes && designValue(o, facts.property) < 0)
        return RefusalReason::NegativeSize;
    // Stretching a line that runs across the axis would only tilt it.
    if (facts.sizes && isVbLine(o) && designValue(o, facts.property) == 0)
        return RefusalReason::LineWithoutExtent;
    return RefusalReason::None;
}

bool mayFollow(const FormLayout& layout, size_t object, ResizeRule rule) {
    return layout.objects[object].refusals[ruleIndex(rule)] == RefusalReason::None;
}

QString refusalText(const FormLayout& layout, size_t object, ResizeRule rule) {
    const LayoutObject& o = layout.objects[object];
    const LayoutObject& ownerObject = layout.objects[o.owner];
    const RefusalReason refusal = o.refusals[ruleIndex(rule)];
    const QString owner = refusal == RefusalReason::None ? QString() : codeName(layout, o.owner);
    switch (refusal) {
    case RefusalReason::None:
        return {};
    case RefusalReason::FormItself:
        return QCoreApplication::translate("fenwold-layout", "フォーム自身は動かしません");
    case RefusalReason::NoProperty:
        return QCoreApplication::translate("fenwold-layout", "%1 には実行時に %2 がありません")
            .arg(o.row.OBJTYPE, sizePropertyName(factsOf(rule).property));
    case RefusalReason::Unnameable:
        return QCoreApplication::translate(
            "fenwold-layout",
            "VB のコードで名前を指せません (名前が不正か、VB の予約語か、同じラベルのオブジェクトが複数あります)");
    case RefusalReason::OwnerUnnameable:
        return QCoreApplication::translate("fenwold-layout", "親オブジェクト %1 をコードで名前を指せません").arg(owner);
    case RefusalReason::OwnerWithoutSize:
        return QCoreApplication::translate("fenwold-layout", "親オブジェクト %1 (%2) には実行時に %3 がありません")
            .arg(owner, ownerObject.row.OBJTYPE, sizePropertyName(factsOf(rule).ownerProperty));
    case RefusalReason::Aligned:
        return QCoreApplication::translate("fenwold-layout", "Align が指定されていて、VB が位置と大きさを決めます");
    case RefusalReason::OwnerAligned:
        return QCoreApplication::translate("fenwold-layout",
                                           "親オブジェクト %1 は Align が指定されていて、VB が大きさを決めます")
            .arg(owner);
    case RefusalReason::OwnerScale:
        return QCoreApplication::translate(
                   "fenwold-layout",
                   "親オブジェクト %1 の ScaleMode (twip とピクセル以外、または原点の移動) には対応していません")
            .arg(stretchesWithForm(ownerObject, factsOf(rule).horizontal) &&
                         twipsPerUnit(layout.objects.front().innerUnit) == 0
                     ? codeName(layout, 0)
                     : owner);
    case RefusalReason::NegativeSize:
        return QCoreApplication::translate("fenwold-layout", "設計時の %1 が負です")
            .arg(sizePropertyName(factsOf(rule).property));
    case RefusalReason::LineWithoutExtent:
        return factsOf(rule).horizontal
                   ? QCoreApplication::translate("fenwold-layout", "縦の線には横幅がありません (X1 = X2)")
                   : QCoreApplication::translate("fenwold-layout", "横の線には高さがありません (Y1 = Y2)");
    }
    return {};
}
