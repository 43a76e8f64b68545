#pragma once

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
    // What the rule keeps, the caption of its frame in the dialog.
    const char16_t* caption;
};

// In the dialog's buttons' order, which is also the order of the enum.
inline constexpr std::array<RuleFacts, 4> RuleTable{{
    {ResizeRule::KeepWidthGap, "width", "width", SizeProperty::Width, SizeProperty::Width, true, true,
     u"横幅は常に親オブジェクトとの差分を保持する"},
    {ResizeRule::KeepHeightGap, "height", "height", SizeProperty::Height, SizeProperty::Height, false, true,
     u"高さは常に親オブジェクトとの差分を保持する"},
    {ResizeRule::KeepRightGap, "right", "left", SizeProperty::Left, SizeProperty::Width, true, false,
     u"親オブジェクト右端からの位置を保持"},
    {ResizeRule::KeepBottomGap, "bottom", "top", SizeProperty::Top, SizeProperty::Height, false, false,
     u"親オブジェクト下端からの位置を保持"},
}};

constexpr bool ruleTableInEnumOrder() {
    for (size_t i = 0; i < RuleTable.size(); ++i)
        if (static_cast<size_t>(RuleTable[i].rule) != i)
            return false;
    return true;
}
static_assert(ruleTableInEnumOrder(), "RuleTable is indexed by ResizeRule");

constexpr const RuleFacts& factsOf(ResizeRule rule) {
    return RuleTable[static_cast<size_t>(rule)];
}

inline constexpr std::array<ResizeRule, 4> AllResizeRules{ResizeRule::KeepWidthGap, ResizeRule::KeepHeightGap,
                                                          ResizeRule::KeepRightGap, ResizeRule::KeepBottomGap};

// What the rule keeps, the caption of its frame in the dialog.
inline QString ruleDescription(ResizeRule rule) {
    return QString::fromUtf16(factsOf(rule).caption);
}

// The rule of that word, exactly as written; none for another word.
inline std::optional<ResizeRule> ruleNamed(const QString& word) {
    for (const RuleFacts& facts : RuleTable)
        if (word == QLatin1String(facts.word))
            return facts.rule;
    return std::nullopt;
}
