// Project reading: the form paths of a project, sorted, against reading the same lines, listing each folder
// they name once with readdir, and sorting the paths with std::sort.
#include "BenchSupport.h"
#include "ProjectForms.h"
#include "ProjectText.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <dirent.h>

namespace {

const QString& projectFile(int forms) {
    return madeOnce(QStringLiteral("project-%1").arg(forms),
                    [forms](const QString& directory) { return writeProject(directory, forms); });
}

// The folder's names one after the other, as the least a lookup of a file name in it needs.
size_t listFolder(const QString& folder, std::string& names) {
    DIR* listing = opendir(QFile::encodeName(folder).constData());
    check(listing != nullptr, "cannot list " + folder.toStdString());
    size_t count = 0;
    for (const dirent* entry; (entry = readdir(listing)) != nullptr; ++count)
        names.append(entry->d_name).push_back('\0');
    closedir(listing);
    return count;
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
    std::vector<QString> listed;
    std::string names;
    size_t entries = 0;
    for (auto _ : state) {
        paths.clear();
        listed.clear();
        names.clear();
        QFile file(project);
        check(file.open(QIODevice::ReadOnly), "cannot open the project");
        const QString text = QStringDecoder("windows-31j").decode(file.readAll());
        for (QStringView line : QStringTokenizer(text, u"\r\n")) {
            const qsizetype at = line.indexOf(formMarker);
            if (at < 0 || line.contains(iconFormMarker))
                continue;
            QString path = directory;
            path += line.sliced(at + formMarker.size());
            path.replace(QLatin1Char('\\'), QLatin1Char('/'));
            const QStringView folder = QStringView(path).first(path.lastIndexOf(QLatin1Char('/')));
            if (std::find(listed.begin(), listed.end(), folder) == listed.end()) {
                listed.push_back(folder.toString());
                entries += listFolder(listed.back(), names);
            }
            paths.append(path);
        }
        std::sort(paths.begin(), paths.end());
    }
    benchmark::DoNotOptimize(entries);
    finish(state, paths, forms);
}

} // namespace

void registerProjectReading(const BenchOptions& options) {
    registerPair(options, "ProjectReading", ours, baseline, {options.projectSizes.begin(), options.projectSizes.end()});
}
