#pragma once

#include "FormLayout.h"
#include "LayoutRules.h"

#include <QString>

#include <utility>
#include <vector>

// Two controls of one owner that are apart at design, or overlap by less than a hand misses by, and that a plan
// would make overlap as the form grows: along one axis one lies before the other, beside it across, and its far edge
// moves while the other's near edge stays. Sizes are taken up to three times the owner's design size.

// Makes the children of one owner stay apart: a control in the way of one that grows or moves joins it
// and moves (keeping its size), as a side panel beside a growing list does; one that cannot move stops the
// other from growing or moving along that axis. A control that would grow into a sibling that comes level with it
// only as that one grows or moves across keeps its size instead: a column stops where the one beside it begins.
// About n log n in the number of children. Returns whether it settled: its last round changed nothing.
bool keepSiblingsApart(const FormLayout& layout, const std::vector<size_t>& children, Plan& plan);

// The pairs the plan makes overlap, the one before the other first, at most `limit` of them.
std::vector<std::pair<size_t, size_t>> overlappingSiblings(const FormLayout& layout, const Plan& plan,
                                                           size_t limit = 20);

// "a/b, c/d" for those pairs, with "..." when there may be more; empty when there are none.
QString overlappingSiblingsText(const FormLayout& layout, const Plan& plan);
