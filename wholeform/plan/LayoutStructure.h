#pragma once

#include "FormLayout.h"
#include "LayoutRules.h"
#include "ObjectKinds.h"

#include <cstdint>
#include <utility>
#include <vector>

// What belongs together in a form's layout, recovered from the geometry before and after the rules of each
// axis are inferred: controls that end on a shared line move together by construction.

// The tallest single-line text box of the corpus but the 1 % of outliers: a multi-line box no higher shows one
// line, and never grows down.
inline constexpr int32_t OneLineTwips = 585;

// Whether the control shows one line of text: a text box no higher than a line, a combo box, a drive list.
bool showsOneLine(const LayoutObject& o);

// A control attached to another of the same owner along one axis: a caption before or after the field it
// names, a spin button against its box, a control inside a shape drawn as its frame. `before` says whether it
// lies before its anchor along the axis (a caption left of its field) rather than after it or inside it.
struct Attachment {
    size_t object = 0;
    size_t anchor = 0;
    bool before = false;
    bool inside = false;
};

// The attachments among the children of one owner along one axis, each object at most once.
std::vector<Attachment> attachments(const FormLayout& layout, const ObjectKinds& kinds,
                                    const std::vector<size_t>& children, bool horizontal);
std::vector<Attachment> attachments(const FormLayout& layout, const std::vector<size_t>& children, bool horizontal);

// Who follows whom among the children of one owner: the parked ones, and each attachment followed with its axis
// (true: across), frames first. The geometry alone decides it, so a plan finds it once per owner.
struct Anchoring {
    std::vector<size_t> parked;
    std::vector<std::pair<bool, Attachment>> followed;
};
Anchoring anchoring(const FormLayout& layout, const ObjectKinds& kinds, const std::vector<size_t>& children);

// Makes each attached control follow its anchor along both axes: it moves as the anchor's edge it faces moves
// and never grows. Controls more than half outside their owner, parked there by the program, get no rule.
// onlyMore: only moves are added, as once siblings were kept apart, a move taken away could make two meet.
// Returns whether it gave an object a rule it did not follow as it stood.
bool followAnchors(const FormLayout& layout, const Anchoring& anchoring, Plan& plan, bool onlyMore = false);
void followAnchors(const FormLayout& layout, const std::vector<size_t>& children, Plan& plan);

// The shown sibling on whose place a control saved hidden lies (a page over a page, a panel the program swaps
// in), SIZE_MAX when none does.
size_t shownTwin(const FormLayout& layout, const std::vector<size_t>& siblings, size_t hidden);
// Gives each control saved hidden on the place of a shown sibling the sibling's rules.
void followShownTwins(const FormLayout& layout, const std::vector<size_t>& siblings, Plan& plan);
// A picture box, image or frame saved hidden: an icon holder or a panel that the program places when it shows
// it. Hidden buttons and fields show where they were drawn, and are laid out as if shown.
bool placedByTheProgram(const LayoutObject& o);
// Such a panel, on no shown sibling's place, drawn over shown siblings or another such panel: the program shows it over
// the form (a dialog of its own, which it centres or lets the user drag), so it keeps no distance from them.
bool floatsOverSiblings(const FormLayout& layout, const std::vector<size_t>& siblings, size_t object);
// Makes each floating panel drawn inside one shown sibling (a notice over a list) move as that sibling moves.
void followHosts(const FormLayout& layout, const std::vector<size_t>& siblings, Plan& plan);

// The object lies more than half outside its owner along an axis: parked off the visible area.
bool parkedOutside(const FormLayout& layout, size_t object);
