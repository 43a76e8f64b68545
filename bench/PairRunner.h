#pragma once

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

// One side's run of a number of iterations back to back.
struct Take {
    double seconds = 0; // wall-clock time an iteration
    benchmark::UserCounters counters;
};

// A pair's takes in the order they ran: baseline[i] ran just before ours[i], so the two saw the same spell
// of the machine's load.
struct PairTakes {
    std::vector<Take> ours;
    std::vector<Take> baseline;
    std::vector<double> ratios; // ours[i] / baseline[i]
    std::string error;          // why a side failed; the takes stop there
};

class PairSide;

// The measurement of one pair, in rounds. Unless the case fixes its takes' iterations, each side first runs
// untimed until its time settles, which tells how many iterations make a take of about TakeSeconds. A
// round warms both sides up with one untimed take each, then lets them take turns, baseline first, for
// RoundPairs pairs. The machine's load changes over seconds and minutes, and a ratio with it (contention
// slows some code more than other), so a run goes round all its cases again and again rather than
// finishing one after the other: each case's pairs sample the whole run's load. A pair is done once the
// median of its ratios is known to Precision (see medianUncertainty) after LeastRounds rounds and the case's
// leastPairs, or after MostPairs pairs or CaseBudgetSeconds of rounds.
class PairRun {
public:
    explicit PairRun(const PairCase& pair);
    ~PairRun();

    void round();
    bool done() const { return m_done; }
    const PairCase& pair() const { return m_pair; }
    const PairTakes& takes() const { return m_takes; }

private:
    const PairCase& m_pair;
    std::unique_ptr<PairSide> m_baseline;
    std::unique_ptr<PairSide> m_ours;
    PairTakes m_takes;
    int m_rounds = 0;
    double m_spent = 0;
    bool m_done = false;
};

constexpr double TakeSeconds = 0.1;
constexpr int RoundPairs = 3;
constexpr int LeastRounds = 3;
constexpr double Precision = 0.02;
constexpr double CaseBudgetSeconds = 20;
constexpr int MostPairs = 201;
