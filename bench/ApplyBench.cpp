// Apply over a project: every form given its procedure and replaced safely (a flushed temporary file renamed over
// it under a lock, its backup kept, the folder flushed), against the floor that reads each file and replaces it by
// a flushed file of the same size through a rename, and flushes the folder so that the rename lasts.
#include "BenchSupport.h"
#include "FormText.h"

#include "ApplyToFile.h"
#include "ProjectForms.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <map>

namespace {

// A form of the sizes a project mostly holds: one frame of controls besides the menus and the list.
constexpr int ObjectsPerForm = 30;

struct ApplyProject {
    QString project;
    QStringList forms;
    QByteArray original;
};

const ApplyProject& applyProject(int count) {
    static std::map<int, ApplyProject> made;
    auto found = made.find(count);
    if (found != made.end())
        return found->second;
    ApplyProject project;
    const QString folder = workFile(QStringLiteral("apply-%1").arg(count));
    check(QDir().mkpath(folder), "cannot create " + folder.toStdString());
    QBuffer buffer(&project.original);
    buffer.open(QIODevice::WriteOnly);
    FormText(buffer).writeImportForm(ObjectsPerForm);
    QByteArray entries = "Type=Exe\r\n";
    for (int i = 0; i < count; ++i) {
        entries += "Form=Form" + QByteArray::number(i) + ".frm\r\n";
        project.forms.append(QStringLiteral("%1/Form%2.frm").arg(folder).arg(i));
    }
    project.project = folder + QStringLiteral("/Project.vbp");
    QFile file(project.project);
    check(file.open(QIODevice::WriteOnly) && file.write(entries) == entries.size(), "cannot write the project");
    return made.emplace(count, std::move(project)).first->second;
}

// Every form as it was before the first apply, without its backup: each iteration applies to all of them anew.
// The restored files are flushed here, untimed: otherwise the first flush of a take writes them out as well, as
// much as the last take and any other process left unwritten.
void restore(const ApplyProject& project) {
    for (const QString& path : project.forms) {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                  file.write(project.original) == project.original.size(),
              "cannot restore " + path.toStdString());
        QFile::remove(path + QStringLiteral(".bak"));
    }
    const int folder = ::open(QFile::encodeName(QFileInfo(project.project).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    check(folder >= 0 && ::syncfs(folder) == 0, "cannot flush the restored forms");
    ::close(folder);
}

void finish(benchmark::State& state, int64_t replaced, int count) {
    check(replaced == int64_t(count) * int64_t(state.iterations()),
          "replaced " + std::to_string(replaced) + " forms, not " + std::to_string(count) + " an iteration");
    state.counters["n"] = count;
}

void ours(benchmark::State& state) {
    const int count = int(state.range(0));
    const ApplyProject& project = applyProject(count);
    int64_t written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        restore(project);
        state.ResumeTiming();
        for (const QString& path : ReadProjectFormPaths(project.project))
            written += applyFormFile(path, {}, ApplyMode::Write).outcome.state == ApplyState::Changes;
    }
    finish(state, written, count);
}

void baseline(benchmark::State& state) {
    const int count = int(state.range(0));
    const ApplyProject& project = applyProject(count);
    int64_t replaced = 0;
    for (auto _ : state) {
        state.PauseTiming();
        restore(project);
        state.ResumeTiming();
        for (const QString& path : project.forms) {
            QFile form(path);
            check(form.open(QIODevice::ReadOnly), "cannot read " + path.toStdString());
            const QByteArray bytes = form.readAll();
            const QByteArray target = QFile::encodeName(path);
            const QByteArray temporary = target + ".new";
            const int descriptor = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            check(descriptor >= 0, "cannot create " + temporary.toStdString());
            const bool done = ::write(descriptor, bytes.constData(), size_t(bytes.size())) == bytes.size() &&
                              ::fsync(descriptor) == 0;
            ::close(descriptor);
            check(done && ::rename(temporary.constData(), target.constData()) == 0, "cannot replace the form");
            const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                                      O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            check(folder >= 0 && ::fsync(folder) == 0, "cannot flush the folder");
            ::close(folder);
            ++replaced;
        }
    }
    finish(state, replaced, count);
}

} // namespace

void registerApply(const BenchOptions& options) {
    registerPair(options, "Apply", ours, baseline, {options.applyForms}, 0, ManyPairs);
}
