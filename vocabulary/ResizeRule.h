#pragma once

#include "EnumTable.h"
#include "ObjectProperties.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

// The four rules an object follows its owner by: keep the width gap, the height gap, the distance from the right
// edge, the distance from the bottom edge.
enum class ResizeRule { KeepWidthGap, KeepHeightGap, KeepRightGap, KeepBottomGap };

// Everything the dialog, the plan, the procedure writer and its run know of a rule, in one place.
struct RuleFacts {
    ResizeRule rule;
    // The rule as a failure names it.
    const char* name;
    // The rule's word in plans and on the command line, and the property a share of the growth names
    // (width/2, left/2: the edge that moves).
    const char* word;
    const char* shareWord;
    // The object's property the rule assigns, and the owner's property it measures from.
    SizeProperty property;
    SizeProperty ownerProperty;
    bool horizontal;
    // It sizes the object (width, height) rather than moving it (right, bottom).
    bool sizes;
    // What the rule keeps, the caption of its frame in the dialog, on the short lines that head the rule's column
    // in the whole-form window, which translates them.
    const char* heading;
};

// In the dialog's buttons' order, which is also the order of the enum.
inline constexpr std::array<RuleFacts, 4> RuleTable{{
    {ResizeRule::KeepWidthGap, "KeepWidthGap", "width", "width", SizeProperty::Width, SizeProperty::Width, true, true,
     QT_TRANSLATE_NOOP("fenwold-wholeform", "横幅は常に\n親オブジェクトとの\n差分を保持する")},
    {ResizeRule::KeepHeightGap, "KeepHeightGap", "height", "height", SizeProperty::Height, SizeProperty::Height, false,
     true, QT_TRANSLATE_NOOP("fenwold-wholeform", "高さは常に\n親オブジェクトとの\n差分を保持する")},
    {ResizeRule::KeepRightGap, "KeepRightGap", "right", "left", SizeProperty::Left, SizeProperty::Width, true, false,
     QT_TRANSLATE_NOOP("fenwold-wholeform", "親オブジェクト\n右端からの\n位置を保持")},
    {ResizeRule::KeepBottomGap, "KeepBottomGap", "bottom", "top", SizeProperty::Top, SizeProperty::Height, false, false,
     QT_TRANSLATE_NOOP("fenwold-wholeform", "親オブジェクト\n下端からの\n位置を保持")},
}};

static_assert(inEnumOrder(RuleTable, &RuleFacts::rule), "RuleTable is indexed by ResizeRule");

// A rule works across when it measures from the owner's width, and sizes the object when it assigns what it
// measures.
constexpr bool ruleTableAgrees() {
    for (const RuleFacts& facts : RuleTable)
        if (facts.horizontal != (facts.ownerProperty == SizeProperty::Width) ||
            facts.sizes != (facts.property == facts.ownerProperty))
            return false;
    return true;
}
static_assert(ruleTableAgrees(), "a rule's axis and kind follow from its properties");

// The rule's place in RuleTable: the dialog's button, the plan's bit.
constexpr size_t ruleIndex(ResizeRule rule) {
    return static_cast<size_t>(rule);
}

constexpr const RuleFacts& factsOf(ResizeRule rule) {
    return RuleTable[ruleIndex(rule)];
}

// The rule that sizes (or moves) the object along that axis.
constexpr ResizeRule ruleAlong(bool horizontal, bool sizes) {
    for (const RuleFacts& facts : RuleTable)
        if (facts.horizontal == horizontal && facts.sizes == sizes)
            return facts.rule;
    return RuleTable.front().rule;
}
constexpr bool everyAxisSizesAndMoves() {
    for (const bool horizontal : {true, false})
        for (const bool sizes : {true, false})
            if (factsOf(ruleAlong(horizontal, sizes)).horizontal != horizontal ||
                factsOf(ruleAlong(horizontal, sizes)).sizes != sizes)
                return false;
    return true;
}
static_assert(everyAxisSizesAndMoves(), "each axis has a rule that sizes and one that moves");

inline constexpr std::array<ResizeRule, 4> AllResizeRules{ResizeRule::KeepWidthGap, ResizeRule::KeepHeightGap,
                                                          ResizeRule::KeepRightGap, ResizeRule::KeepBottomGap};

// What the rule keeps, the caption of its frame in the dialog: its heading on one line.
inline QString ruleDescription(ResizeRule rule) {
    return QString::fromUtf8(factsOf(rule).heading).replace(u'\n', QString());
}

// The rule of that word, exactly as written; none for another word.
inline std::optional<ResizeRule> ruleNamed(const QString& word) {
    for (const RuleFacts& facts : RuleTable)
        if (word == QLatin1String(facts.word))
            return facts.rule;
    return std::nullopt;
}
