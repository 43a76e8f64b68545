// Project reading: the form paths of a project, sorted, against reading the same lines and sorting
// the paths with std::sort.
#include "BenchSupport.h"
#include "ProjectForms.h"
#include "ProjectText.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

const QString& projectFile(int forms) {
    return madeOnce(QStringLiteral("project-%1").arg(forms),
                    [forms](const QString& directory) { return writeProject(directory, forms); });
}

void finish(benchmark::State& state, const QStringList& paths, int forms) {
    check(paths.size() == forms, "read " + std::to_string(paths.size()) + " paths, not " + std::to_string(forms));
    check(std::is_sorted(paths.begin(), paths.end()), "the paths are not sorted");
    state.counters["n"] = forms;
    state.counters["nlog2n"] = forms * std::log2(double(forms));
}

void ours(benchmark::State& state) {
    const int forms = int(state.range(0));
    const QString& project = projectFile(forms);
    QStringList paths;
    for (auto _ : state)
        paths = ReadProjectFormPaths(project);
    finish(state, paths, forms);
}

void baseline(benchmark::State& state) {
    const int forms = int(state.range(0));
    const QString& project = projectFile(forms);
    const QString directory = project.left(project.lastIndexOf(QLatin1Char('/')) + 1);
    const QLatin1StringView formMarker("Form=");
    const QLatin1StringView iconFormMarker("IconForm=");
    QStringList paths;
    for (auto _ : state) {
        paths.clear();
        QFile file(project);
        check(file.open(QIODevice::ReadOnly), "cannot open the project");
        const QString text = QStringDecoder("windows-31j").decode(file.readAll());
        for (QStringView line : QStringTokenizer(text, u"\r\n")) {
            const qsizetype at = line.indexOf(formMarker);
            if (at < 0 || line.contains(iconFormMarker))
                continue;
            QString path = directory;
            path += line.sliced(at + formMarker.size());
            paths.append(path.replace(QLatin1Char('\\'), QLatin1Char('/')));
        }
        std::sort(paths.begin(), paths.end());
    }
    finish(state, paths, forms);
}

} // namespace

void registerProjectReading(const BenchOptions& options) {
    registerPair(options, "ProjectReading", ours, baseline, {options.projectSizes.begin(), options.projectSizes.end()});
}
