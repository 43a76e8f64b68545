#pragma once

#include "FormLayout.h"
#include "LayoutRules.h"

#include <vector>

// The scales of a chart: at least four captions or lines of one type in a row along a picture box or chart control
// that grows, drawn at even steps from its near edge to its far one (the figures and ticks of an axis), or lines at
// even steps inside an owner that grows (the grid of a chart drawn in a picture box), keep their places on the chart as
// it grows: each moves by the part of the chart's growth that its place along the chart measures, and the captions
// between them (the axis's title) too. A line beside the chart and as long as it (an axis) grows with it.
void spreadScales(const FormLayout& layout, const std::vector<size_t>& children, Plan& plan);
