// Memory: the peak resident memory of a process that reads a huge form file item by item, against
// the same process reading an empty file. Measured in a child process, so nothing of the benchmark
// run itself counts.
#include "BenchSupport.h"
#include "ItemReader.h"
#include "MemoryChild.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <cstdio>

namespace {

void measure(benchmark::State& state, const QString& path) {
    double peak = 0;
    for (auto _ : state)
        peak = childPeakBytes(ReadItemsFlag, path);
    state.counters["peak_MB"] = peak / (1024 * 1024);
    state.counters["file_MB"] = double(QFile(path).size()) / (1024 * 1024);
}

void ours(benchmark::State& state) {
    measure(state, readingFormFile(state.range(0) * 1024 * 1024));
}

void baseline(benchmark::State& state) {
    measure(state, readingFormFile(0));
}

} // namespace

// The child reads its own high-water mark: a spawned process's rusage would count the parent's
// pages, which the child shares until it replaces its image.
double childPeakBytes(const char* flag, const QString& path) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QLatin1StringView(flag), path});
    check(child.waitForFinished(-1), "the child did not run");
    check(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, "the child failed");
    bool ok = false;
    const double kilobytes = child.readAllStandardOutput().trimmed().toDouble(&ok);
    check(ok && kilobytes > 0, "the child reported no peak");
    return kilobytes * 1024;
}

int64_t peakResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLongLong();
    return -1;
}

int readItemsChild(const char* path) {
    try {
        ItemReader reader(QFile::decodeName(path));
        while (!reader.AtEnd())
            benchmark::DoNotOptimize(reader.ReadItem().constData());
        reader.Close();
        std::printf("%lld\n", static_cast<long long>(peakResidentKilobytes()));
        return 0;
    } catch (...) {
        return 1;
    }
}

void registerMemory(const BenchOptions& options) {
    registerPair(options, "Memory", ours, baseline, {options.memoryBytes / (1024 * 1024)}, 1, MemoryPairs);
}
