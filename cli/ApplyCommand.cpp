#include "ApplyCommand.h"

#include "CodePageNoticeLine.h"
#include "PlanFile.h"

#include "FailureInFlight.h"
#include "FormFileApply.h"
#include "ProjectForms.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

ApplyMode modeOf(const LayoutOptions& options) {
    return options.dryRun ? ApplyMode::DryRun : options.check ? ApplyMode::Check : ApplyMode::Write;
}

// What the run wrote so far and whether a form makes it end in ExitFailure.
struct ApplyReport {
    QString output;
    QString errors;
    bool failed = false;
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

void applyOne(const QString& path, const ApplyChoices& choices, const LayoutOptions& options, ApplyReport& report) {
    const ApplyMode mode = modeOf(options);
    report.errors += codePageNoticeLine(path, choices.codePage);
    try {
        const FormFileResult result = applyFormFile(path, choices, mode, !options.noBackup);
        if (result.state == ApplyState::Refused) {
            report.errors += QStringLiteral("%1: %2: %3\n").arg(path, stateText(result.state, mode), result.refusal);
            report.failed = true;
            return;
        }
        report.failed = report.failed || (mode == ApplyMode::Check && result.state == ApplyState::Changes);
        if (mode == ApplyMode::DryRun) {
            report.output += result.diff;
            return;
        }
        report.output += QStringLiteral("%1: %2\n").arg(path, stateText(result.state, mode));
        for (const QString& change : result.changes)
            report.output += QStringLiteral("  ' ") + change + u'\n';
    } catch (...) {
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
        for (const QString& path : forms.paths)
            applyOne(path, choices, request.layout, report);
    } else {
        if (!request.layout.planPath.isEmpty()) {
            choices.planText = readPlanFile(request.layout.planPath);
            choices.planFileName = request.layout.planPath;
        }
        applyOne(operand, choices, request.layout, report);
    }
    return {report.failed ? ExitFailure : ExitSuccess, report.output, report.errors};
}
