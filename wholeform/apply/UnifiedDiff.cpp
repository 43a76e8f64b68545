#include "UnifiedDiff.h"

#include "LineEnds.h"

#include <algorithm>
#include <vector>

namespace {

void append(QString& diff, QChar mark, const TextLine& line) {
    diff += mark;
    diff += line.text;
    diff += u'\n';
    if (!line.ended)
        diff += QStringLiteral("\\ No newline at end of file\n");
}

} // namespace

QString unifiedDiff(const QString& name, const QString& before, const QString& after) {
    constexpr size_t Context = 3;
    const std::vector<TextLine> a = textLines(before), b = textLines(after);
    size_t same = 0;
    while (same < a.size() && same < b.size() && a[same] == b[same])
        ++same;
    if (same == a.size() && same == b.size())
        return {};
    size_t tail = 0;
    while (tail < a.size() - same && tail < b.size() - same && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    const size_t first = same - std::min(same, Context);
    const size_t after_ = std::min(tail, Context);
    const size_t aCount = a.size() - tail + after_ - first, bCount = b.size() - tail + after_ - first;
    QString diff = QStringLiteral("--- %1\n+++ %1\n@@ -%2,%3 +%4,%5 @@\n")
                       .arg(name)
                       .arg(aCount == 0 ? first : first + 1)
                       .arg(aCount)
                       .arg(bCount == 0 ? first : first + 1)
                       .arg(bCount);
    for (size_t i = first; i < same; ++i)
        append(diff, u' ', a[i]);
    for (size_t i = same; i < a.size() - tail; ++i)
        append(diff, u'-', a[i]);
    for (size_t i = same; i < b.size() - tail; ++i)
        append(diff, u'+', b[i]);
    for (size_t i = a.size() - tail; i < a.size() - tail + after_; ++i)
        append(diff, u' ', a[i]);
    return diff;
}
