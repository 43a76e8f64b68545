#pragma once

#include <QString>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What one run measures: the full sizes, or the small ones of the smoke run that only proves every
// case still works.
struct BenchOptions {
    bool smoke = false;
    int64_t readingBytes = 50 * 1000 * 1000;
    std::vector<int> importSizes{1000, 10000, 100000};
    std::vector<int> projectSizes{1000, 10000, 100000};
    int listLines = 10000;
    std::vector<int> layoutSizes{1000, 10000, 100000};
    int previewMemoryObjects = 100000;
    int64_t memoryBytes = int64_t(1024) * 1024 * 1024;
    int applyForms = 1000;

    static BenchOptions smokeRun();
};

// A path in the run's temporary folder, removed when the program ends.
QString workFile(const QString& name);

// What make(workFile(name)) returned the first time it was asked for name: inputs are made once a
// run, and only when a case that needs them runs.
const QString& madeOnce(const QString& name, const std::function<QString(const QString& path)>& make);

// A form file of about `bytes` bytes to read item by item (FormText::writeReadingForm); an empty
// file for 0.
const QString& readingFormFile(int64_t bytes);

// A form file whose import stores exactly `objects` rows (FormText::writeImportForm), shared by the cases
// that read such a form.
const QString& importFormFile(int objects);

// Throws std::runtime_error with what when ok is false: the case is then reported as failed.
void check(bool ok, const std::string& what);

// Runs a case's body; a Failure or any other exception fails the case with its text instead of
// ending the run.
void runGuarded(benchmark::State& state, void (*body)(benchmark::State&));

using CaseBody = void (*)(benchmark::State&);

// One case at one argument: ours and its baseline, measured against each other by runPair.
struct PairCase {
    std::string name; // "<case>", e.g. "Import" or "Windows/Form1"
    std::optional<int64_t> arg;
    CaseBody ours = nullptr;
    CaseBody baseline = nullptr;
    int64_t iterations = 0; // a take's fixed count, without warm-up; 0 to find it
    int leastPairs = 0;

    // "<case>/<arg>", or "<case>" without an argument.
    std::string label() const;
    // "<case>/ours/<arg>" or "<case>/baseline/<arg>", the names --benchmark_filter chooses pairs by.
    std::string sideName(const char* side) const;
};

// The fewest pairs of takes a full run measures of a case unless it says otherwise.
constexpr int LeastPairs = 9;
// The fewest pairs of a case whose pairs' ratios move by a third from one to the next (flushes to a disk shared with
// other processes, an import of half a second beside their use of the caches): the 15 to 24 pairs such a case got
// in its seconds left the median of one run up to 30 % from another's.
constexpr int ManyPairs = 45;

// Records ours and the baseline as a pair for each argument (one pair without arguments). A take of each side
// runs `iterations` times, without warm-up, when that is not 0; a full run measures at least `leastPairs` pairs.
void registerPair(const BenchOptions& options, const std::string& name, CaseBody ours, CaseBody baseline,
                  const std::vector<int64_t>& args, int64_t iterations = 0, int leastPairs = LeastPairs);

// Every pair, in the order they were registered.
const std::vector<PairCase>& registeredPairs();

void registerItemReading(const BenchOptions& options);
void registerImport(const BenchOptions& options);
void registerProjectReading(const BenchOptions& options);
void registerWindows(const BenchOptions& options);
// Destroys the windows the window cases keep between runs; call before the application object goes.
void releaseWindows();
void registerMemory(const BenchOptions& options);
void registerLayout(const BenchOptions& options);
void registerApply(const BenchOptions& options);
void registerPreviewMemory(const BenchOptions& options);
void registerWholeForm(const BenchOptions& options);
