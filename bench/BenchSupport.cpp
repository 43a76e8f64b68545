#include "BenchSupport.h"

#include "Failure.h"
#include "FormText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <optional>
#include <stdexcept>

BenchOptions BenchOptions::smokeRun() {
    BenchOptions options;
    options.smoke = true;
    options.readingBytes = 1000 * 1000;
    options.importSizes = {1000};
    options.projectSizes = {1000};
    options.listLines = 1000;
    options.applyForms = 20;
    options.layoutSizes = {1000};
    options.previewMemoryObjects = 1000;
    options.memoryBytes = int64_t(64) * 1024 * 1024;
    return options;
}

QString workFile(const QString& name) {
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/fenwold-bench-XXXXXX"));
    if (!dir.isValid())
        throw std::runtime_error("cannot create the temporary folder of the benchmarks");
    return dir.filePath(name);
}

const QString& madeOnce(const QString& name, const std::function<QString(const QString& path)>& make) {
    static std::map<QString, QString> made;
    auto it = made.find(name);
    if (it == made.end())
        it = made.emplace(name, make(workFile(name))).first;
    return it->second;
}

const QString& readingFormFile(int64_t bytes) {
    return madeOnce(QStringLiteral("reading-%1.frm").arg(bytes), [bytes](const QString& path) {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly), "cannot create " + path.toStdString());
        if (bytes > 0)
            FormText(file).writeReadingForm(bytes);
        return path;
    });
}

const QString& importFormFile(int objects) {
    return madeOnce(QStringLiteral("import-%1.frm").arg(objects), [objects](const QString& path) {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly), "cannot create " + path.toStdString());
        FormText(file).writeImportForm(objects);
        return path;
    });
}

void check(bool ok, const std::string& what) {
    if (!ok)
        throw std::runtime_error(what);
}

void runGuarded(benchmark::State& state, void (*body)(benchmark::State&)) {
    try {
        body(state);
    } catch (const Failure& failure) {
        state.SkipWithError(failure.reportText().toStdString().c_str());
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

namespace {

std::vector<std::string>& pairOrder() {
    static std::vector<std::string> order;
    return order;
}

} // namespace

const std::vector<std::string>& registeredPairs() {
    return pairOrder();
}

void registerPair(const BenchOptions& options, const std::string& name, void (*ours)(benchmark::State&),
                  void (*baseline)(benchmark::State&), const std::vector<int64_t>& args, int64_t iterations,
                  int repetitions) {
    // A case without arguments runs once a side.
    const std::vector<std::optional<int64_t>> runs =
        args.empty() ? std::vector<std::optional<int64_t>>{std::nullopt}
                     : std::vector<std::optional<int64_t>>(args.begin(), args.end());
    for (const std::optional<int64_t>& arg : runs) {
        std::string oursName = name + "/ours";
        if (arg)
            oursName.append("/").append(std::to_string(*arg));
        pairOrder().push_back(std::move(oursName));
        for (auto [side, body] : {std::pair{"/ours", ours}, std::pair{"/baseline", baseline}}) {
            auto* bench = benchmark::RegisterBenchmark((name + side).c_str(),
                                                       [body](benchmark::State& state) { runGuarded(state, body); });
            if (arg)
                bench->Arg(*arg);
            bench->UseRealTime()->Unit(benchmark::kMillisecond);
            if (options.smoke)
                bench->Iterations(1);
            else if (iterations > 0)
                bench->Iterations(iterations)->Repetitions(1);
            else if (repetitions > 0)
                bench->Repetitions(repetitions);
        }
    }
}
