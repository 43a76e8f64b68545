#pragma once

#include "FormLayout.h"
#include "InferPlan.h"
#include "LayoutRules.h"
#include "LayoutStructure.h"

// The shares of the growth that the design says plainly, on top of the inferred plan, along each axis of an owner
// that grows: a control or a row of controls that none of the plan's rules moves and whose margins to the owner's
// two edges are equal within a few twips moves by half (unless it is a row of like controls at an edge of the
// owner across, as a row of buttons); panes of one size that lie side by side and together fill the owner split the
// growth into equal parts when each of them grows along some axis, or when they are of one type and each already
// follows the growth along this one, one widening (the first widens by 1/k, the next moves
// by 1/k and widens by 1/k, and so on), and what lies in the column of one of them moves with its near or far
// edge. Only rules that refusalOf allows are given; about n log n in the number of objects.
Plan inferShares(const FormLayout& layout, const ObjectKinds& kinds, Plan plan, const PlanThresholds& thresholds);
