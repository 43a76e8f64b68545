#include "WholeFormModel.h"

#include "CodePageCheck.h"

#include "CodeSection.h"
#include "StartingPlan.h"
#include "InferPlan.h"
#include "PlanFile.h"
#include "ProcedureWithPlan.h"
#include "SafeReplace.h"
#include "SiblingOverlaps.h"

#include "Failure.h"
#include "FailureInFlight.h"
#include "ItemReader.h"

#include <QCoreApplication>
#include <QFileInfo>

void WholeFormModel::open(const QString& path, const AnsiCodePage& codePage) {
    // Failing as fenwold-cli does: 75 for a folder, 53 for a missing file.
    const QByteArray bytes = readWholeFile(path);
    FormPaint paint;
    FormLayout layout = readFormLayout(bytes, QFileInfo(path).fileName(), codePage, paint);
    readFrxEntries(paint, layout, path, codePage);
    // A form whose code cannot be placed still gets its plan; the notice says why its own was not read.
    CodeSection section = readableCodeSection(bytes, layout);
    StartingPlan start = startingPlan(layout, section.procedure);
    const std::optional<CodePageMismatch> mismatch =
        checkCodePage(bytes, codePage, layout.descriptionEnd.begin, layout.descriptionEnd.line);
    QStringList notices;
    if (mismatch)
        notices.append(::codePageNotice(QFileInfo(path).fileName(), *mismatch));
    if (const QString unread = unreadablePlanNotice(section); !unread.isEmpty())
        notices.append(unread);
    m_notices = notices.join(u'\n');
    m_path = path;
    m_codePage = codePage;
    m_layout = std::move(layout);
    m_paint = std::move(paint);
    m_plan = std::move(start.plan);
    m_embedded = start.embedded;
    planChanged();
}

QString WholeFormModel::formName() const {
    return m_layout.objects.empty() ? QString() : m_layout.objects.front().row.OBJNAME;
}

QString WholeFormModel::withoutSizeReason(size_t object) const {
    const LayoutObject& o = m_layout.objects[object];
    if (object == 0 || hasRunTimeSize(o))
        return QString();
    if (o.row.OBJTYPE == u"VB.Menu")
        return QCoreApplication::translate("fenwold-wholeform", "メニューには大きさがありません");
    if (o.row.OBJTYPE == u"VB.Timer")
        return QCoreApplication::translate("fenwold-wholeform", "タイマーは実行時に見えず、大きさがありません");
    return QCoreApplication::translate("fenwold-wholeform",
                                       "実行時に見えないコントロールです (フォーム ファイルに大きさがありません)");
}

QString WholeFormModel::refusalText(size_t object, ResizeRule rule) const {
    return ::refusalText(m_layout, object, rule);
}

void WholeFormModel::setRule(size_t object, ResizeRule rule, bool on) {
    setRule(object, rule, on ? WholeGrowth : NoGrowth);
}

void WholeFormModel::setRule(size_t object, ResizeRule rule, GrowthShare share) {
    if (object >= m_layout.objects.size())
        throw Failure(Failure::SubscriptOutOfRange,
                      QCoreApplication::translate("fenwold-wholeform", "そのオブジェクトはありません"));
    if (!share.none()) {
        if (const QString why = planRefusalText(m_layout, m_plan, object, rule, share); !why.isEmpty())
            throw Failure(Failure::InvalidArgument, why);
    }
    m_plan.add(object, rule, share);
    planChanged();
}

void WholeFormModel::useInferredPlan() {
    m_plan = inferPlan(m_layout);
    planChanged();
}

QString WholeFormModel::planText() const {
    return ::planText(m_layout, m_plan);
}

void WholeFormModel::readPlan(const QString& text, const QString& fileName) {
    m_plan = readPlanText(text, m_layout, fileName);
    planChanged();
}

void WholeFormModel::planChanged() {
    m_procedure = procedureWithPlan(m_layout, m_plan);
}

WholeFormRun WholeFormModel::run(ClientSize client) const {
    WholeFormRun result;
    try {
        result.placements = runProcedure(m_procedure, m_layout, client);
    } catch (...) {
        // Out of memory on a huge size is the user's to see, not a crash of the window's slot.
        const Failure failure = failureInFlight();
        result.failureNumber = failure.number();
        result.failureText = failure.description();
    }
    return result;
}

std::vector<std::pair<size_t, size_t>> WholeFormModel::overlaps() const {
    return overlappingSiblings(m_layout, m_plan);
}

QString WholeFormModel::backupPath() const {
    return backupPathFor(QFileInfo(m_path).canonicalFilePath().isEmpty() ? m_path
                                                                         : QFileInfo(m_path).canonicalFilePath());
}

QString WholeFormModel::procedureName() const {
    return resizeProcedureName(m_layout);
}

bool WholeFormModel::makesBackup() const {
    return !QFileInfo::exists(backupPath());
}

ApplyChoices WholeFormModel::applyChoices(bool replace) const {
    ApplyChoices choices;
    choices.codePage = m_codePage;
    choices.planText = planText();
    choices.replace = replace;
    return choices;
}

AppliedFile WholeFormModel::previewWrite() const {
    return applyFormFile(m_path, applyChoices(false), ApplyMode::Check, true);
}

AppliedFile WholeFormModel::writeToForm(bool replace) const {
    AppliedFile written = applyFormFile(m_path, applyChoices(replace), ApplyMode::Write, true);
    if (written.outcome.state == ApplyState::Refused)
        throw Failure(Failure::PermissionDenied, written.outcome.refusal);
    return written;
}
