#pragma once

#include "PairRunner.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// One line per case: our figure and the baseline's (the medians of their takes' time an iteration), the
// ratio (the median of the pairs' ratios, ours / baseline, each pair's two takes run one after the other),
// how many pairs, how far another run's ratio may fall from it (medianUncertainty), the case's goal and the cost per
// object, entry or line where the case grows with one. A memory case, judged by its peak, prints its times without
// a ratio. Goals are only printed; nothing is asserted about timing.
class RatioReporter {
public:
    // A smoke run's single iterations on small inputs are judged against no goal.
    explicit RatioReporter(bool judgeGoals) : m_judgeGoals(judgeGoals) {}

    // Keeps the case's line for the table.
    void add(const std::string& label, const PairTakes& takes);
    // The table of every case added, in the order they were.
    void printTable() const;

    // True when any case failed.
    bool failed() const { return m_failed; }

private:
    struct Figure {
        std::string label;
        double ours = 0;
        double baseline = 0;
        double ratio = 0;
        double uncertainty = 0; // medianUncertainty of the pairs' ratios
        size_t pairs = 0;
        benchmark::UserCounters oursCounters;
        benchmark::UserCounters baselineCounters;
        std::string error;
    };
    void printFigure(const Figure& figure) const;
    std::string goalNote(const Figure& figure) const;

    std::vector<Figure> m_figures;
    bool m_judgeGoals;
    bool m_failed = false;
};
