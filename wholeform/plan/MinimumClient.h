#pragma once

#include "ClientSize.h"
#include "FormLayout.h"
#include "LayoutRules.h"

// The least client area, twips, at which the layout is still sound: the plan's widths and heights are all 0 or
// more, and no two controls of one owner that are apart at design meet (one that moves with the far edge and
// one before it, beside it across, that stays); 0 on an axis that nothing follows.
ClientSize minimumClient(const FormLayout& layout, const Plan& plan);
