#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console report, followed by one line per case: our figure, the baseline's from the same run,
// their ratio (wall-clock time per iteration, ours / baseline), the case's goal, and the cost per
// object, entry or line where the case grows with one. Pairs are "<case>/ours/<arg>" and
// "<case>/baseline/<arg>"; with repetitions the medians are compared. Goals are only printed;
// nothing is asserted about timing.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // A smoke run's single iterations on small inputs are judged against no goal. The table follows
    // `order` (the "<case>/ours/<arg>" names), whatever order the repetitions ran in.
    RatioReporter(bool judgeGoals, std::vector<std::string> order)
        : m_tableOrder(std::move(order)), m_judgeGoals(judgeGoals) {}

    // The machine once, though a full run reports one case at a time.
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    // The closing table of every pair reported so far.
    void printTable() const;

    // True when any case reported an error.
    bool failed() const { return m_failed; }

private:
    struct Figure {
        double seconds = 0;
        benchmark::UserCounters counters;
        std::string error;
    };
    void printPair(const std::string& oursName, const Figure& ours) const;
    std::string goalNote(const std::string& name, const Figure& ours, double ratio) const;

    std::map<std::string, Figure> m_figures;
    std::vector<std::string> m_tableOrder;
    bool m_judgeGoals;
    bool m_failed = false;
    bool m_contextShown = false;
};
