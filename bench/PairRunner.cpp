#include "PairRunner.h"

#include "PairStatistics.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>

namespace {

// Keeps what each run measured instead of printing it; the machine is printed once.
class TakeReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override {
        if (!std::exchange(m_contextShown, true))
            PrintBasicContext(&GetErrorStream(), context);
        return true;
    }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                m_runs.push_back(run);
    }
    std::vector<Run> taken() { return std::exchange(m_runs, {}); }

private:
    std::vector<Run> m_runs;
    bool m_contextShown = false;
};

TakeReporter& reporter() {
    static TakeReporter instance;
    return instance;
}

int64_t iterationsForTake(double secondsEach) {
    if (secondsEach <= 0)
        return 1;
    return std::max<int64_t>(1, std::llround(TakeSeconds / secondsEach));
}

} // namespace

// One side registered under a name of its own, so that a filter picks it alone. Without iterations
// Google Benchmark raises the count until a run lasts --benchmark_min_time.
class PairSide {
public:
    PairSide(const PairCase& pair, const char* side, CaseBody body, int64_t iterations) {
        static int registered = 0;
        const std::string name = pair.name + "/" + side + "#" + std::to_string(++registered);
        auto* bench =
            benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State& state) { runGuarded(state, body); });
        if (pair.arg)
            bench->Arg(*pair.arg);
        bench->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(1);
        if (iterations > 0)
            bench->Iterations(iterations);
        // Google Benchmark appends the argument and the options after a slash.
        m_filter = "^" + name + "/";
    }

    // Runs the side once; false with the error in takes when it failed.
    bool run(std::vector<Take>& into, PairTakes& takes) const {
        benchmark::RunSpecifiedBenchmarks(&reporter(), m_filter);
        const std::vector<benchmark::BenchmarkReporter::Run> runs = reporter().taken();
        if (runs.size() != 1) {
            takes.error = "ran " + std::to_string(runs.size()) + " times, not once";
            return false;
        }
        const benchmark::BenchmarkReporter::Run& run = runs.front();
        if (run.error_occurred) {
            takes.error = run.error_message.empty() ? "failed" : run.error_message;
            return false;
        }
        const double iterations = double(std::max<benchmark::IterationCount>(run.iterations, 1));
        into.push_back({run.real_accumulated_time / iterations, run.counters});
        return true;
    }

private:
    std::string m_filter;
};

PairRun::PairRun(const PairCase& pair) : m_pair(pair) {
    int64_t oursIterations = pair.iterations;
    int64_t baselineIterations = pair.iterations;
    if (pair.iterations == 0) {
        std::vector<Take> ours;
        std::vector<Take> baseline;
        m_done = !PairSide(pair, "baseline", pair.baseline, 0).run(baseline, m_takes) ||
                 !PairSide(pair, "ours", pair.ours, 0).run(ours, m_takes);
        if (m_done)
            return;
        baselineIterations = iterationsForTake(baseline.front().seconds);
        oursIterations = iterationsForTake(ours.front().seconds);
    }
    m_baseline = std::make_unique<PairSide>(pair, "baseline", pair.baseline, baselineIterations);
    m_ours = std::make_unique<PairSide>(pair, "ours", pair.ours, oursIterations);
}

PairRun::~PairRun() = default;

void PairRun::round() {
    if (m_done)
        return;
    const auto start = std::chrono::steady_clock::now();
    // A case of fixed iterations (a child process a take) needs no warm-up and measures its least pairs.
    const bool fixed = m_pair.iterations > 0;
    std::vector<Take> warmUp;
    m_done = !fixed && (!m_baseline->run(warmUp, m_takes) || !m_ours->run(warmUp, m_takes));
    for (int i = 0; i < (fixed ? 1 : RoundPairs) && !m_done; ++i) {
        m_done = !m_baseline->run(m_takes.baseline, m_takes) || !m_ours->run(m_takes.ours, m_takes);
        if (!m_done)
            m_takes.ratios.push_back(m_takes.ours.back().seconds / std::max(m_takes.baseline.back().seconds, 1e-12));
    }
    m_spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++m_rounds;
    const int pairs = int(m_takes.ratios.size());
    if (pairs < m_pair.leastPairs)
        return;
    m_done = m_done || fixed || pairs >= MostPairs || m_spent >= CaseBudgetSeconds ||
             (m_rounds >= LeastRounds && medianUncertainty(m_takes.ratios) <= Precision);
}
