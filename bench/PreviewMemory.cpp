// Memory of a preview: the peak resident set of a child that previews a form of many objects with
// its picture, against the same child previewing the smallest such form.
#include "BenchSupport.h"
#include "FormText.h"
#include "LayoutInput.h"
#include "MemoryChild.h"

#include "InferPlan.h"
#include "PreviewPicture.h"
#include "Procedure.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

void measure(benchmark::State& state, int objects) {
    double peak = 0;
    for (auto _ : state)
        peak = childPeakBytes(PreviewFlag, importFormFile(objects));
    state.counters["peak_MB"] = peak / (1024 * 1024);
    state.counters["objects"] = objects;
}

void ours(benchmark::State& state) {
    measure(state, int(state.range(0)));
}

void baseline(benchmark::State& state) {
    measure(state, FormText::FixedImportObjects);
}

} // namespace

int previewChild(const char* path) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "fenwold_bench";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    try {
        FormPaint paint;
        const FormLayout layout = readFormLayout(QFile::decodeName(path), {}, paint);
        const ClientSize client = previewClient(layout);
        const std::vector<Placement> placements =
            runProcedure(writeProcedure(layout, inferPlan(layout)), layout, client);
        const QImage picture = previewPicture(layout, paint, placements, client);
        benchmark::DoNotOptimize(picture.constBits());
        std::printf("%lld\n", static_cast<long long>(peakResidentKilobytes()));
        return 0;
    } catch (...) {
        return 1;
    }
}

void registerPreviewMemory(const BenchOptions& options) {
    registerPair(options, "MemoryPreview", ours, baseline, {options.previewMemoryObjects}, 1, MemoryPairs);
}
