#include "ApplyCommand.h"

#include "CodePageNoticeLine.h"
#include "NotProject.h"
#include "PlanFile.h"

#include "FailureInFlight.h"
#include "ApplyToFile.h"
#include "ProjectForms.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>
#include <utility>

namespace {

ApplyMode modeOf(const LayoutOptions& options) {
    return options.dryRun ? ApplyMode::DryRun : options.check ? ApplyMode::Check : ApplyMode::Write;
}

// What the run wrote so far and whether a form makes it end in ExitFailure.
struct ApplyReport {
    QString output;
    QString errors;
    bool failed = false;
    // The forms read to the end.
    int forms = 0;
};

QString stateText(ApplyState state, ApplyMode mode) {
    switch (state) {
    case ApplyState::Changes:
        return mode == ApplyMode::Write ? QCoreApplication::translate("fenwold-cli", "書き込みました")
                                        : QCoreApplication::translate("fenwold-cli", "変わります");
    case ApplyState::Current:
        return QCoreApplication::translate("fenwold-cli", "最新です (変更なし)");
    case ApplyState::NothingToDo:
        return QCoreApplication::translate("fenwold-cli",
                                           "何もしません (大きさの変わらないフォームか、RULE がありません)");
    case ApplyState::Refused:
        break;
    }
    return QCoreApplication::translate("fenwold-cli", "拒否しました");
}

void applyOne(const QString& path, ApplyChoices choices, const LayoutOptions& options, ApplyReport& report) {
    const ApplyMode mode = modeOf(options);
    // The reading checks the code page of the bytes it read before anything can fail after it.
    std::optional<CodePageMismatch> mismatch;
    choices.codePageCheck = &mismatch;
    try {
        const AppliedFile result = applyFormFile(path, choices, mode, !options.noBackup);
        const ApplyOutcome& outcome = result.outcome;
        report.errors += codePageNoticeLine(path, std::exchange(mismatch, std::nullopt));
        ++report.forms;
        if (outcome.state == ApplyState::Refused) {
            report.errors +=
                QStringLiteral("%1: %2: %3%4\n")
                    .arg(path, stateText(outcome.state, mode), outcome.refusal,
                         outcome.replaceable ? QCoreApplication::translate("fenwold-cli", " (置き換えるには --replace)")
                                             : QString());
            report.failed = true;
            return;
        }
        report.failed = report.failed || (mode == ApplyMode::Check && outcome.state == ApplyState::Changes);
        if (mode == ApplyMode::DryRun) {
            report.output += result.diff;
            return;
        }
        const QString state = mode == ApplyMode::Write && !result.keptIn.isEmpty()
                                  ? QCoreApplication::translate(
                                        "fenwold-cli", "書き込みました。置き換えたプロシージャは %1 に残しています")
                                        .arg(result.keptIn)
                                  : stateText(outcome.state, mode);
        report.output += QStringLiteral("%1: %2\n").arg(path, state);
        for (const QString& change : outcome.changes)
            report.output += QStringLiteral("  ' ") + change + u'\n';
    } catch (...) {
        // A form that could not be read was checked as a whole, which may tell why.
        report.errors += codePageNoticeLine(path, mismatch);
        report.errors +=
            QStringLiteral("%1: %2: %3\n")
                .arg(path, QCoreApplication::translate("fenwold-cli", "失敗しました"), failureInFlight().reportText());
        report.failed = true;
    }
}

} // namespace

CliResult runApplyCommand(const CliRequest& request) {
    const QString& operand = request.operands.first();
    ApplyChoices choices;
    choices.codePage = request.vbFileCodePage();
    choices.replace = request.layout.replace;
    ApplyReport report;
    if (operand.endsWith(QLatin1String(".vbp"), Qt::CaseInsensitive)) {
        // As forms lists them: full paths.
        const QString project = QDir::cleanPath(QFileInfo(operand).absoluteFilePath());
        const ProjectFormList forms = ReadProjectFormList(project, choices.codePage);
        if (forms.notProject)
            throw notProjectFailure(operand);
        if (forms.paths.isEmpty())
            report.errors += QCoreApplication::translate("fenwold-cli",
                                                         "fenwold-cli: %1 にはフォームがありません。何もしていません\n")
                                 .arg(operand);
        for (const QString& path : forms.paths)
            applyOne(path, choices, request.layout, report);
    } else {
        if (!request.layout.planPath.isEmpty()) {
            choices.planText = readPlanFile(request.layout.planPath);
            choices.planFileName = request.layout.planPath;
        }
        applyOne(operand, choices, request.layout, report);
    }
    // A build step tells from this line what --check looked at, an empty project too.
    if (request.layout.check)
        report.errors += QCoreApplication::translate("fenwold-cli", "fenwold-cli: %n 個のフォームを確かめました\n",
                                                     nullptr, report.forms);
    return {report.failed ? ExitFailure : ExitSuccess, report.output, report.errors};
}
