#include "CodeUnitSort.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr qsizetype UnitsPerKey = 8;

// Eight code units of a text from some depth, packed so that comparing the words compares the units.
// Sorting by these and then each run of equal ones by the next eight reads every text a few times
// in a row, where a comparison sort of the texts fetches two scattered texts for every comparison.
struct Record {
    std::array<uint64_t, 2> key{};
    // How many units the text has from the depth on, at most UnitsPerKey: where the keys are equal,
    // the text with fewer is a prefix of the other (the units it lacks count as 0).
    qsizetype count = 0;
    qsizetype index = 0;
};

// Word by word: comparing the arrays as wholes calls memcmp.
bool keyLess(const Record& a, const Record& b) {
    if (a.key[0] != b.key[0])
        return a.key[0] < b.key[0];
    if (a.key[1] != b.key[1])
        return a.key[1] < b.key[1];
    return a.count < b.count;
}

bool sameKey(const Record& a, const Record& b) {
    return a.key[0] == b.key[0] && a.key[1] == b.key[1] && a.count == b.count;
}

void fillKey(Record& record, const QString& text, qsizetype depth) {
    const qsizetype count = std::clamp<qsizetype>(text.size() - depth, 0, UnitsPerKey);
    record.key = {};
    record.count = count;
    const char16_t* const units = reinterpret_cast<const char16_t*>(text.constData()) + depth;
    for (qsizetype i = 0; i < count; ++i)
        record.key[size_t(i / 4)] |= uint64_t(units[i]) << (48 - 16 * (i % 4));
}

struct Range {
    size_t first;
    size_t last;
    qsizetype depth;
};

} // namespace

void sortByCodeUnits(QStringList& texts, qsizetype from) {
    std::vector<Record> records(size_t(texts.size()));
    for (size_t i = 0; i < records.size(); ++i)
        records[i].index = qsizetype(i);
    // Explicit, so texts that share thousands of units nest no deeper on the call stack.
    std::vector<Range> pending{{0, records.size(), from}};
    while (!pending.empty()) {
        const Range range = pending.back();
        pending.pop_back();
        const auto first = records.begin() + qsizetype(range.first);
        const auto last = records.begin() + qsizetype(range.last);
        for (auto r = first; r != last; ++r)
            fillKey(*r, texts.at(r->index), range.depth);
        std::sort(first, last, keyLess);
        for (auto run = first; run != last;) {
            const auto runEnd = std::find_if(run + 1, last, [&](const Record& r) { return !sameKey(r, *run); });
            // Texts that end within equal keys are equal.
            if (runEnd - run > 1 && run->count == UnitsPerKey)
                pending.push_back(
                    {size_t(run - records.begin()), size_t(runEnd - records.begin()), range.depth + UnitsPerKey});
            run = runEnd;
        }
    }
    QStringList sorted;
    sorted.reserve(texts.size());
    for (const Record& record : records)
        sorted.append(std::move(texts[record.index]));
    texts = std::move(sorted);
}
