// The benchmarks of every hot path, each against its floor in the same run. "--smoke" runs every
// case once on small inputs, to prove that they still work; the exit status is not 0 when any case
// failed.
#include "BenchSupport.h"
#include "MemoryChild.h"
#include "RatioReporter.h"

#include <QApplication>

#include <cstring>
#include <regex>
#include <string>

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], ReadItemsFlag) == 0)
        return readItemsChild(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], PreviewFlag) == 0)
        return previewChild(argv[2]);

    bool smoke = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            smoke = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);

    const BenchOptions options = smoke ? BenchOptions::smokeRun() : BenchOptions();
    registerItemReading(options);
    registerImport(options);
    registerProjectReading(options);
    registerWindows(options);
    registerLayout(options);
    registerApply(options);
    registerMemory(options);
    registerPreviewMemory(options);
    registerWholeForm(options);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    RatioReporter reporter(!smoke, registeredPairs());
    size_t runs = 0;
    if (smoke) {
        runs = benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        // One pair at a time, its two sides' repetitions interleaved: a change in the machine's load
        // then moves both sides of a ratio alike, and neither side runs right after unrelated work.
        const std::regex chosen(benchmark::GetBenchmarkFilter());
        for (const std::string& ours : registeredPairs()) {
            std::string baseline = ours;
            baseline.replace(baseline.find("/ours"), 5, "/baseline");
            if (!std::regex_search(ours, chosen) && !std::regex_search(baseline, chosen))
                continue;
            std::string pair = ours;
            pair.replace(pair.find("/ours"), 5, "/(ours|baseline)");
            runs += benchmark::RunSpecifiedBenchmarks(&reporter, "^" + pair + "/");
        }
    }
    reporter.printTable();
    benchmark::Shutdown();
    releaseWindows();
    return runs == 0 || reporter.failed() ? 1 : 0;
}
