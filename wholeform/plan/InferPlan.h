#pragma once

#include "FormLayout.h"
#include "LayoutRules.h"

// The rules that the design geometry suggests, per axis. A control reaches the owner's far edge (right
// or bottom) when its far edge lies near it, or when siblings that reach it start just beyond the
// control, beside it across. One that spans most of the owner and reaches the edge keeps its gap
// (through siblings only while they move).
// Controls that reach the edge one beside the other form a group, which keeps its distance from the
// edge as a whole when all of it starts in the owner's far half, and else stays as a whole. A control
// that reaches a moving group and shows more when larger grows up to it when it starts in the near
// half or spans most of the owner across (the field before a button, the memo above the buttons).
// The main content, with nothing between it and the far edge, fills the owner; a layout drawn in a corner of
// its owner ends where it is drawn. Captions, spin buttons and what a shape frames follow what they belong to
// (LayoutStructure.h); hidden holders and parked controls get no rule of their own.
// Nothing follows a form that keeps its size, nor an owner along an axis where it keeps its size. Only
// rules that refusalOf allows are given. About n log n in the number of objects while few siblings
// start within nearTwips beyond any one.
Plan inferPlan(const FormLayout& layout);

// The thresholds, as shares of the owner's inside and in twips.
struct PlanThresholds {
    // Near the far edge: the gap is at most this share of the owner, or at most edgeTwips, and the object
    // starts inside the owner or overhangs the edge by at most nearTwips. Siblings beside each other are at
    // most nearTwips apart.
    double nearShare = 0.1;
    int32_t edgeTwips = 720;
    int32_t nearTwips = 360;
    // A control that starts at most this far from the near edge and spans most of the owner fills it.
    int32_t marginTwips = 120;
    // Spans most of the owner: the size is at least this share of it.
    double spanShare = 0.6;
    // Starts in the far part: the near edge lies beyond this share of the owner, less overlapTwips.
    double farShare = 0.5;
    // A sibling that starts this far inside a control, or less than half of it, still lies beyond it; a group
    // this far short of the far part still starts in it: what a hand misses by when it draws a form.
    int32_t overlapTwips = 120;
};
Plan inferPlan(const FormLayout& layout, const PlanThresholds& thresholds);
