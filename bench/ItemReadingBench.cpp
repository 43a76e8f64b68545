// Item reading: the reader over a large CP932 form text against the same bytes decoded by the same
// decoder and cut at line ends.
#include "BenchSupport.h"
#include "ItemReader.h"

#include <QFile>
#include <QStringDecoder>

namespace {

constexpr qint64 ChunkBytes = 64 * 1024;

void reportThroughput(benchmark::State& state, const QString& path, int64_t lines) {
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
    state.counters["items"] = static_cast<double>(lines);
}

void ours(benchmark::State& state) {
    const QString& path = readingFormFile(state.range(0));
    int64_t items = 0;
    for (auto _ : state) {
        items = 0;
        ItemReader reader(path);
        while (!reader.AtEnd()) {
            const QString item = reader.ReadItem();
            benchmark::DoNotOptimize(item.constData());
            ++items;
        }
    }
    check(items > 0, "the reader found no item");
    reportThroughput(state, path, items);
}

// Each chunk is decoded in one call and the text cut at line ends with Qt's vectorised search, the
// UTF-16 counterpart of memchr: cutting the bytes with memchr and decoding line by line costs about
// 40% more here, and would flatter the reader.
void baseline(benchmark::State& state) {
    const QString& path = readingFormFile(state.range(0));
    int64_t lines = 0;
    QByteArray chunk(ChunkBytes, Qt::Uninitialized);
    for (auto _ : state) {
        lines = 0;
        QFile file(path);
        check(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered), "cannot open the reading form");
        QStringDecoder decoder("windows-31j");
        QString text;
        for (qint64 got; (got = file.read(chunk.data(), ChunkBytes)) > 0;) {
            text += decoder.decode(QByteArrayView(chunk.constData(), got));
            qsizetype start = 0;
            for (qsizetype newline; (newline = text.indexOf(u'\n', start)) >= 0; start = newline + 1) {
                const QString line = text.mid(start, newline - start);
                benchmark::DoNotOptimize(line.constData());
                ++lines;
            }
            text.remove(0, start);
        }
    }
    check(lines > 0, "the baseline found no line");
    reportThroughput(state, path, lines);
}

} // namespace

void registerItemReading(const BenchOptions& options) {
    registerPair(options, "ItemReading", ours, baseline, {options.readingBytes});
}
