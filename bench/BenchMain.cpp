// The benchmarks of every hot path, each against its floor in the same run. "--smoke" runs every
// case once on small inputs, to prove that they still work; the exit status is not 0 when any case
// failed.
#include "BenchSupport.h"
#include "MemoryChild.h"
#include "RatioReporter.h"

#include <QApplication>

#include <cstring>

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
    registerMemory(options);
    registerPreviewMemory(options);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    RatioReporter reporter(!smoke, registeredPairs());
    const size_t runs = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    releaseWindows();
    return runs == 0 || reporter.failed() ? 1 : 0;
}
