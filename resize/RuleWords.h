#pragma once

#include "ResizeRules.h"

#include <QString>

#include <array>
#include <optional>

struct RuleWord {
    const char* word;
    ResizeRule rule;
};

// The words that name the dialog's rule buttons on the command line, in the buttons' order.
inline constexpr std::array<RuleWord, 4> RuleWords{{{"width", ResizeRule::KeepWidthGap},
                                                    {"height", ResizeRule::KeepHeightGap},
                                                    {"right", ResizeRule::KeepRightGap},
                                                    {"bottom", ResizeRule::KeepBottomGap}}};

// The rule of that word, exactly as written; none for another word.
inline std::optional<ResizeRule> ruleNamed(const QString& word) {
    for (const RuleWord& ruleWord : RuleWords)
        if (word == QLatin1String(ruleWord.word))
            return ruleWord.rule;
    return std::nullopt;
}
