#pragma once

#include <vector>

// The value at share q (0 to 1) of the values in order, between neighbours where it falls between two;
// 0 without values.
double quantile(std::vector<double> values, double q);

double median(const std::vector<double>& values);

// Half the width of the median's 95 % interval (from the ranks, whatever the distribution), as a share
// of the median: how far another run's median may fall from this one's.
double medianUncertainty(std::vector<double> values);
