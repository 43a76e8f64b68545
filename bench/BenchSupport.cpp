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

std::string PairCase::label() const {
    return arg ? name + "/" + std::to_string(*arg) : name;
}

std::string PairCase::sideName(const char* side) const {
    std::string text = name + "/" + side;
    return arg ? text + "/" + std::to_string(*arg) : text;
}

namespace {

std::vector<PairCase>& pairs() {
    static std::vector<PairCase> all;
    return all;
}

} // namespace

const std::vector<PairCase>& registeredPairs() {
    return pairs();
}

void registerPair(const BenchOptions& options, const std::string& name, CaseBody ours, CaseBody baseline,
                  const std::vector<int64_t>& args, int64_t iterations, int leastPairs) {
    // A smoke run only proves that each side works: one iteration, once.
    const int64_t fixed = options.smoke ? 1 : iterations;
    const int least = options.smoke ? 1 : leastPairs;
    if (args.empty())
        pairs().push_back({name, std::nullopt, ours, baseline, fixed, least});
    for (int64_t arg : args)
        pairs().push_back({name, arg, ours, baseline, fixed, least});
}
