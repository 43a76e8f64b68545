// The benchmarks of every hot path, each against its floor in the same run. "--smoke" runs every
// case once on small inputs, to prove that they still work; the exit status is not 0 when any case
// failed.
#include "BenchSupport.h"
#include "FileSystemTime.h"
#include "MemoryChild.h"
#include "PairRunner.h"
#include "RatioReporter.h"

#include <QApplication>

#include <sys/resource.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <regex>
#include <string>

namespace {

// The other processes of a loaded machine take turns on the cores with the run, and ours loses more
// by it than a baseline does where it reads on a thread of its own: a ratio then follows how busy the
// machine is. Above their priority, both sides of a pair get a core whenever they need one. Raised
// before any thread starts, as every later thread and child inherits it; refused without the right to.
void raisePriority() {
    constexpr int Nice = -10;
    errno = 0;
    const bool raised = setpriority(PRIO_PROCESS, 0, Nice) == 0;
    if (raised)
        std::printf("priority: nice %d\n", Nice);
    else
        std::printf("priority: unchanged (%s); the ratios follow the machine's load more\n", std::strerror(errno));
    std::fflush(stdout);
}

} // namespace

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

    if (!smoke)
        raisePriority();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);

    timeSqliteFileSystem();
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
    RatioReporter reporter(!smoke);
    const std::regex chosen(benchmark::GetBenchmarkFilter());
    std::vector<std::unique_ptr<PairRun>> runs;
    for (const PairCase& pair : registeredPairs())
        if (std::regex_search(pair.sideName("ours"), chosen) || std::regex_search(pair.sideName("baseline"), chosen))
            runs.push_back(std::make_unique<PairRun>(pair));
    // Round after round over every case, so that each case's pairs sample the whole run's load.
    for (int round = 1;; ++round) {
        size_t left = 0;
        for (const std::unique_ptr<PairRun>& run : runs) {
            run->round();
            left += !run->done();
        }
        if (left == 0)
            break;
        std::fprintf(stderr, "round %d: %zu of %zu cases to measure further\n", round, left, runs.size());
    }
    for (const std::unique_ptr<PairRun>& run : runs)
        reporter.add(run->pair().label(), run->takes());
    reporter.printTable();
    benchmark::Shutdown();
    releaseWindows();
    return runs.empty() || reporter.failed() ? 1 : 0;
}
