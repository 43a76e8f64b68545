#pragma once

#include "FormLayout.h"

#include "ObjectProperties.h"
#include "ResizeRule.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// A part of the owner's growth: numerator / denominator in lowest terms, more than 0 and at most 1.
struct GrowthShare {
    int32_t numerator = 1;
    int32_t denominator = 1;

    bool whole() const { return numerator == denominator; }
    bool none() const { return numerator == 0; }
    double value() const { return double(numerator) / double(denominator); }
    bool operator==(const GrowthShare&) const = default;
};
inline constexpr GrowthShare WholeGrowth{1, 1};
inline constexpr GrowthShare NoGrowth{0, 1};
// A share a plan can hold: denominators beyond this say nothing a twip can show.
inline constexpr int32_t ShareDenominatorLimit = 1000;
// numerator / denominator in lowest terms; none unless 0 < numerator <= denominator <= ShareDenominatorLimit.
std::optional<GrowthShare> growthShare(int64_t numerator, int64_t denominator);
// The sum, in lowest terms; it may pass 1. The difference of a share and one no larger.
GrowthShare operator+(GrowthShare a, GrowthShare b);
GrowthShare operator-(GrowthShare a, GrowthShare b);
bool operator<(GrowthShare a, GrowthShare b);

// The rules each object of a form follows, one entry per FormLayout::objects entry; the form's own
// entry stays empty, and so does that of every object kept in place. A rule follows all of the owner's
// growth unless `parts` holds a share for it: has() tells whether it follows any.
struct Plan {
    // A bit per rule, at its place in RuleTable.
    std::vector<uint8_t> rules;
    // Keyed by partKey; few objects of a form follow part of the growth.
    std::map<size_t, GrowthShare> parts;

    explicit Plan(size_t objectCount = 0) : rules(objectCount, 0) {}
    bool has(size_t object, ResizeRule rule) const { return (rules[object] & ruleBit(rule)) != 0; }
    void add(size_t object, ResizeRule rule) { add(object, rule, WholeGrowth); }
    void add(size_t object, ResizeRule rule, GrowthShare share);
    // Rules go only through these, so that no share outlives its rule.
    void remove(size_t object, ResizeRule rule);
    void clear(size_t object);
    // NoGrowth when the object does not follow the rule.
    GrowthShare share(size_t object, ResizeRule rule) const;
    // The object's rules and shares as they are in the other plan.
    void copyObject(size_t object, const Plan& from);
    bool operator==(const Plan&) const = default;

    static uint8_t ruleBit(ResizeRule rule) { return uint8_t(1u << ruleIndex(rule)); }
    static size_t partKey(size_t object, ResizeRule rule) { return object * RuleTable.size() + ruleIndex(rule); }
};
static_assert(RuleTable.size() <= 8, "a rule's bit fits in Plan::rules");

// Controls of the hidden pages of a tab control lie this far to the left of their page at run time.
inline constexpr int32_t HiddenTabOffset = 75000;
// What VB's rounding to whole pixels may take from a Left that the procedure set.
inline constexpr int32_t HiddenTabRounding = 15;

// The rule of the plan that the object cannot follow together with this one: keeping its width gap and its
// distance from the right edge (or height and bottom) moves its far edge twice as fast as the owner grows.
// With shares, the two contradict when the share that moves the object and the one that widens it pass 1.
std::optional<ResizeRule> contradictingRule(const Plan& plan, size_t object, ResizeRule rule,
                                            GrowthShare share = WholeGrowth);

// How the object is named in the procedure: "Me" for the form, else its label ("cmdAct(0)").
QString codeName(const FormLayout& layout, size_t object);

// The event procedure that runs when the form is resized: MDIForm_Resize for an MDI form, else
// Form_Resize.
QString resizeProcedureName(const FormLayout& layout);

// A VB.Line: it has X1, Y1, X2 and Y2 instead of the four, which the layout takes as its box (LayoutObject).
bool isVbLine(const LayoutObject& object);

// Whether the object has the property at run time: its type has it, and a control invisible at run
// time has no Width and no Height whatever its type. A line has all four, through its ends.
bool hasRunTimeProperty(const LayoutObject& object, SizeProperty property);

// Whether the object has a Width or a Height at run time, so that the preview lists it.
bool hasRunTimeSize(const LayoutObject& object);

// VB sizes the control along that axis as the form's inside: a bar aligned to the top or bottom of the form
// across, one aligned to the left or right down. The form itself is no bar.
bool stretchesWithForm(const LayoutObject& object, bool horizontal);

// The object lies on a hidden page of a tab control: its design Left is below -HiddenTabOffset / 2.
bool onHiddenTabPage(const LayoutObject& object);
// Its Left is written for both states of its page: inside a TabDlg.SSTab, or on a hidden page.
bool followsTabPages(const FormLayout& layout, size_t object);

// The object's design Left as if its page were shown.
int64_t shownLeft(const LayoutObject& object);

// The object's design Left (as if its page were shown), Top, Width or Height, twips.
int64_t designValue(const LayoutObject& object, SizeProperty property);

// What the rule measures from: the owner's ScaleWidth or ScaleHeight where it has one, else its
// Width or Height; the design value in twips.
int64_t ownerReferenceTwips(const FormLayout& layout, size_t object, ResizeRule rule);

// The units the owner's reference property is read in, and the units the object is written in.
ScaleUnit referenceUnit(const FormLayout& layout, size_t object);
ScaleUnit targetUnit(const FormLayout& layout, size_t object);

// Why the object cannot follow the rule, found once when the form is read (LayoutObject::refusals).
RefusalReason refusalOf(const FormLayout& layout, size_t object, ResizeRule rule);
// Whether the object can follow the rule: its stored refusal is none.
bool mayFollow(const FormLayout& layout, size_t object, ResizeRule rule);

// Why the object cannot follow the rule, in Japanese for the user; empty when it can. Every rule that
// this allows gives code that compiles and assigns no negative size at any client size.
QString refusalText(const FormLayout& layout, size_t object, ResizeRule rule);
