#pragma once

#include "FormLayout.h"
#include "LayoutRules.h"

#include <cstdint>

// The least client area, twips, at which the plan's widths and heights are all 0 or more; 0 on an axis
// that no size follows.
struct MinimumClient {
    int64_t width = 0;
    int64_t height = 0;
};
MinimumClient minimumClient(const FormLayout& layout, const Plan& plan);
