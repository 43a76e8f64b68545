#include "RatioReporter.h"
#include "PairStatistics.h"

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

std::vector<double> seconds(const std::vector<Take>& takes) {
    std::vector<double> all;
    for (const Take& take : takes)
        all.push_back(take.seconds);
    return all;
}

// Each counter's median over the takes, so that a rate agrees with the median time.
benchmark::UserCounters medianCounters(const std::vector<Take>& takes) {
    benchmark::UserCounters counters;
    if (takes.empty())
        return counters;
    for (const auto& [name, first] : takes.front().counters) {
        std::vector<double> values;
        for (const Take& take : takes)
            values.push_back(counter(take.counters, name.c_str()));
        counters[name] = median(values);
    }
    return counters;
}

} // namespace

void RatioReporter::add(const std::string& label, const PairTakes& takes) {
    Figure figure;
    figure.label = label;
    figure.error = takes.error;
    if (figure.error.empty() && takes.ratios.empty())
        figure.error = "no pair of takes";
    if (figure.error.empty()) {
        const std::vector<double>& ratios = takes.ratios;
        figure.ours = median(seconds(takes.ours));
        figure.baseline = median(seconds(takes.baseline));
        figure.ratio = median(ratios);
        figure.uncertainty = medianUncertainty(ratios);
        figure.pairs = ratios.size();
        figure.oursCounters = medianCounters(takes.ours);
        figure.baselineCounters = medianCounters(takes.baseline);
    }
    m_failed = m_failed || !figure.error.empty();
    m_figures.push_back(std::move(figure));
}

void RatioReporter::printTable() const {
    std::printf("\n%-28s %14s %14s %8s %5s %6s  %s\n", "case", "ours", "baseline", "ratio", "pairs", "+-",
                "goal, growth");
    for (const Figure& figure : m_figures)
        printFigure(figure);
    if (!m_judgeGoals)
        std::printf("\nSmoke run: one iteration on small inputs proves that each case runs; these are no figures.\n");
    if (m_failed)
        std::printf("\nSome cases FAILED; see the errors above.\n");
    std::fflush(stdout);
}

std::string RatioReporter::goalNote(const Figure& figure) const {
    char text[80];
    const std::string& name = figure.label;
    if (name.rfind("Memory", 0) == 0) {
        const double peak = counter(figure.oursCounters, "peak_MB");
        std::snprintf(text, sizeof text, "goal < %.0f MB: %s", MemoryLimitMB, peak < MemoryLimitMB ? "met" : "MISSED");
        return text;
    }
    for (const Goal& goal : Goals) {
        if (name.rfind(goal.prefix, 0) != 0)
            continue;
        if (goal.onlyAt && name.substr(name.rfind('/') + 1) != goal.onlyAt)
            return {};
        std::snprintf(text, sizeof text, "goal <= %.2f: %s", goal.maxRatio,
                      figure.ratio <= goal.maxRatio ? "met" : "MISSED");
        return text;
    }
    return {};
}

void RatioReporter::printFigure(const Figure& figure) const {
    const char* name = figure.label.c_str();
    if (!figure.error.empty()) {
        std::printf("%-28s FAILED: %s\n", name, figure.error.c_str());
        std::fflush(stdout);
        return;
    }
    const benchmark::UserCounters& ours = figure.oursCounters;
    const benchmark::UserCounters& base = figure.baselineCounters;
    std::vector<std::string> notes;
    if (m_judgeGoals)
        notes.push_back(goalNote(figure));
    char text[120];
    if (const double n = counter(ours, "n"); n > 0) {
        std::snprintf(text, sizeof text, "%.3f us vs %.3f us per item", figure.ours / n * 1e6,
                      figure.baseline / n * 1e6);
        notes.push_back(text);
    }
    if (const double nlogn = counter(ours, "nlog2n"); nlogn > 0) {
        std::snprintf(text, sizeof text, "%.1f ns per n*log2(n)", figure.ours / nlogn * 1e9);
        notes.push_back(text);
    }
    if (const double rate = counter(ours, "bytes_per_second"); rate > 0) {
        std::snprintf(text, sizeof text, "%.1f vs %.1f MB/s", rate / 1e6, counter(base, "bytes_per_second") / 1e6);
        notes.push_back(text);
    }
    if (ours.count("fs_s")) {
        std::snprintf(text, sizeof text, "in the file system %.3f vs %.3f ms, %.0f vs %.0f syncs",
                      counter(ours, "fs_s") * 1e3, counter(base, "fs_s") * 1e3, counter(ours, "syncs"),
                      counter(base, "syncs"));
        notes.push_back(text);
    }
    if (const double peak = counter(ours, "peak_MB"); peak > 0) {
        std::snprintf(text, sizeof text, "peak %.1f MB vs %.1f MB of the baseline", peak, counter(base, "peak_MB"));
        notes.push_back(text);
    }
    std::string note;
    for (const std::string& part : notes)
        if (!part.empty())
            note += (note.empty() ? "" : "; ") + part;
    // A memory case's goal is its peak; its times, of a child reading a gigabyte or previewing 100,000 objects
    // against one that hardly starts, are no comparison of like work, and their ratio follows the machine's load.
    const bool timeRatio = counter(ours, "peak_MB") <= 0;
    // One pair tells nothing of how far another run may fall.
    char uncertainty[16] = "-";
    if (figure.pairs > 1 && timeRatio)
        std::snprintf(uncertainty, sizeof uncertainty, "%.1f%%", figure.uncertainty * 100);
    char ratio[16] = "-";
    if (timeRatio)
        std::snprintf(ratio, sizeof ratio, "%.2f", figure.ratio);
    std::printf("%-28s %11.3f ms %11.3f ms %8s %5zu %6s  %s\n", name, figure.ours * 1e3, figure.baseline * 1e3, ratio,
                figure.pairs, uncertainty, note.c_str());
    std::fflush(stdout);
}
