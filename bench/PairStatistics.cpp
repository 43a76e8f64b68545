#include "PairStatistics.h"

#include <algorithm>
#include <cmath>

double quantile(std::vector<double> values, double q) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = q * double(values.size() - 1);
    const size_t below = size_t(at);
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

double median(const std::vector<double>& values) {
    return quantile(values, 0.5);
}

double medianUncertainty(std::vector<double> values) {
    const double mid = median(values);
    if (values.size() < 2 || mid <= 0)
        return 0;
    std::sort(values.begin(), values.end());
    // Ranks n/2 -+ 1.96 sqrt(n)/2, counted from 1, hold the median with 95 % confidence.
    const double n = double(values.size());
    const double reach = 0.98 * std::sqrt(n);
    const auto lower = size_t(std::max(1.0, std::floor(n / 2 - reach)));
    const auto upper = size_t(std::min(n, std::ceil(1 + n / 2 + reach)));
    return (values[upper - 1] - values[lower - 1]) / 2 / mid;
}
