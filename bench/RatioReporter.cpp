#include "RatioReporter.h"

#include <cstdio>
#include <utility>

namespace {

struct Goal {
    const char* prefix;
    double maxRatio;
    const char* onlyAt; // the argument the goal is stated for; null for every one
};

constexpr Goal Goals[] = {
    {"ItemReading/", 2.0, nullptr}, // at least half the baseline's MB/s
    {"Import/", 1.5, nullptr},
    {"ProjectReading/", 1.25, nullptr},
    {"Windows/", 1.5, nullptr},
    {"Apply/", 1.5, nullptr},
    // The whole-form window: a redraw that runs the text against painting alone, and painting the controls as VB
    // draws them against a bare painter drawing their boxes and captions.
    {"WholeFormRedraw/", 1.5, nullptr},
    {"WholeFormPaint/", 2.0, nullptr},
    {"ImportNotice/", 1.05, nullptr}, // the code page's check costs no more than the noise of an import
};

constexpr double MemoryLimitMB = 64;

double counter(const benchmark::UserCounters& counters, const char* name) {
    auto it = counters.find(name);
    return it == counters.end() ? 0 : double(it->second);
}

std::string caseName(const std::string& oursName) {
    std::string name = oursName;
    name.erase(name.find("/ours"), 5);
    return name;
}

} // namespace

bool RatioReporter::ReportContext(const Context& context) {
    if (std::exchange(m_contextShown, true))
        return true;
    return ConsoleReporter::ReportContext(context);
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // With repetitions the median stands for the case.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type != Run::RT_Iteration && !median)
            continue;
        // Without the iterations and time-type suffixes, so the two sides of a pair line up.
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty())
            name += "/" + run.run_name.args;
        Figure figure;
        figure.seconds = run.iterations > 0 ? run.real_accumulated_time / double(run.iterations) : 0;
        figure.counters = run.counters;
        if (run.error_occurred) {
            figure.error = run.error_message.empty() ? "failed" : run.error_message;
            m_failed = true;
        }
        m_figures[name] = figure;
    }
}

void RatioReporter::printTable() const {
    std::printf("\n%-28s %14s %14s %8s  %s\n", "case", "ours", "baseline", "ratio", "goal, growth");
    for (const std::string& name : m_tableOrder)
        if (const auto ours = m_figures.find(name); ours != m_figures.end())
            printPair(name, ours->second);
    if (!m_judgeGoals)
        std::printf("\nSmoke run: one iteration on small inputs proves that each case runs; these are no figures.\n");
    if (m_failed)
        std::printf("\nSome cases FAILED; see the errors above.\n");
    std::fflush(stdout);
}

std::string RatioReporter::goalNote(const std::string& name, const Figure& ours, double ratio) const {
    char text[80];
    if (name.rfind("Memory", 0) == 0) {
        const double peak = counter(ours.counters, "peak_MB");
        std::snprintf(text, sizeof text, "goal < %.0f MB: %s", MemoryLimitMB, peak < MemoryLimitMB ? "met" : "MISSED");
        return text;
    }
    for (const Goal& goal : Goals) {
        if (name.rfind(goal.prefix, 0) != 0)
            continue;
        if (goal.onlyAt && name.substr(name.rfind('/') + 1) != goal.onlyAt)
            return {};
        std::snprintf(text, sizeof text, "goal <= %.2f: %s", goal.maxRatio, ratio <= goal.maxRatio ? "met" : "MISSED");
        return text;
    }
    return {};
}

void RatioReporter::printPair(const std::string& oursName, const Figure& ours) const {
    const std::string name = caseName(oursName);
    std::string baselineName = oursName;
    baselineName.replace(baselineName.find("/ours"), 5, "/baseline");
    const auto found = m_figures.find(baselineName);
    if (found == m_figures.end()) {
        std::printf("%-28s %11.3f ms %14s\n", name.c_str(), ours.seconds * 1e3, "not run");
        return;
    }
    if (!ours.error.empty() || !found->second.error.empty()) {
        std::printf("%-28s FAILED: %s\n", name.c_str(),
                    !ours.error.empty() ? ours.error.c_str() : found->second.error.c_str());
        return;
    }
    const Figure& base = found->second;
    const double ratio = base.seconds > 0 ? ours.seconds / base.seconds : 0;
    std::vector<std::string> notes;
    if (m_judgeGoals)
        notes.push_back(goalNote(name, ours, ratio));
    char text[120];
    if (const double n = counter(ours.counters, "n"); n > 0) {
        std::snprintf(text, sizeof text, "%.3f us vs %.3f us per item", ours.seconds / n * 1e6, base.seconds / n * 1e6);
        notes.push_back(text);
    }
    if (const double nlogn = counter(ours.counters, "nlog2n"); nlogn > 0) {
        std::snprintf(text, sizeof text, "%.1f ns per n*log2(n)", ours.seconds / nlogn * 1e9);
        notes.push_back(text);
    }
    if (const double rate = counter(ours.counters, "bytes_per_second"); rate > 0) {
        std::snprintf(text, sizeof text, "%.1f vs %.1f MB/s", rate / 1e6,
                      counter(base.counters, "bytes_per_second") / 1e6);
        notes.push_back(text);
    }
    if (const double peak = counter(ours.counters, "peak_MB"); peak > 0) {
        std::snprintf(text, sizeof text, "peak %.1f MB vs %.1f MB of the baseline", peak,
                      counter(base.counters, "peak_MB"));
        notes.push_back(text);
    }
    std::string note;
    for (const std::string& part : notes)
        if (!part.empty())
            note += (note.empty() ? "" : "; ") + part;
    std::printf("%-28s %11.3f ms %11.3f ms %8.2f  %s\n", name.c_str(), ours.seconds * 1e3, base.seconds * 1e3, ratio,
                note.c_str());
}
