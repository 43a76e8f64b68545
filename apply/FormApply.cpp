#include "FormApply.h"

#include "EmbeddedPlan.h"

#include "Failure.h"
#include "FormLayout.h"
#include "PlanFile.h"

#include <QCoreApplication>
#include <QStringEncoder>

#include <algorithm>

namespace {

bool anyRule(const Plan& plan) {
    return std::any_of(plan.rules.begin(), plan.rules.end(), [](uint8_t rules) { return rules != 0; });
}

bool endsWithLineEnd(QByteArrayView bytes) {
    return !bytes.isEmpty() && (bytes.back() == '\n' || bytes.back() == '\r');
}

// Whether the last line of bytes holds only blanks; bytes past `from` only.
bool lastLineBlank(const QByteArray& bytes, qsizetype from) {
    const std::vector<qsizetype> ends = lineEndsFrom(bytes, from);
    const qsizetype begin = ends.size() < 2 ? from : ends[ends.size() - 2];
    return QByteArrayView(bytes).sliced(begin).trimmed().isEmpty();
}

QString refusal(const ResizeProcedureSpan& span, ProcedureOrigin origin, const QString& name) {
    return origin == ProcedureOrigin::EditedByHand
               ? QCoreApplication::translate("fenwold-apply",
                                             "%1 行目からの %2 は Fenwold が書いた後で変更されています "
                                             "(置き換えるには --replace)")
                     .arg(span.line)
                     .arg(name)
               : QCoreApplication::translate("fenwold-apply", "%1 行目からの %2 は Fenwold が書いたものではありません "
                                                              "(置き換えるには --replace)")
                     .arg(span.line)
                     .arg(name);
}

} // namespace

QByteArray encodedProcedure(const QString& procedure, const CodeSection& section) {
    QStringEncoder encoder(section.codePage.constData());
    const QString text = section.lineEnd == "\r\n"
                             ? procedure
                             : QString(procedure).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        throw Failure(Failure::InvalidArgument,
                      QCoreApplication::translate("fenwold-apply", "プロシージャを %1 で書けません")
                          .arg(QString::fromLatin1(section.codePage)));
    return bytes;
}

AppliedForm applyToBytes(const QByteArray& bytes, const QString& displayName, const ApplyChoices& choices) {
    const FormLayout layout = readFormLayout(bytes, displayName, choices.codePage);
    const QString name = resizeProcedureName(layout);
    const CodeSection section = findCodeSection(bytes, displayName, choices.codePage, name);
    const std::optional<ResizeProcedureSpan>& span = section.procedure;
    const ProcedureOrigin origin = span ? procedureOrigin(span->lines) : ProcedureOrigin::Empty;
    AppliedForm applied;
    if ((origin == ProcedureOrigin::SomeoneElse || origin == ProcedureOrigin::EditedByHand) && !choices.replace) {
        applied.state = ApplyState::Refused;
        applied.refusal = refusal(*span, origin, name);
        return applied;
    }
    Plan plan;
    if (choices.planText) {
        plan = readPlanText(*choices.planText, layout, choices.planFileName);
    } else {
        StartingPlan start = startingPlan(layout, span);
        plan = std::move(start.plan);
        applied.changes = std::move(start.changes);
    }
    const bool ours = origin == ProcedureOrigin::Fenwold || origin == ProcedureOrigin::EditedByHand;
    if (!anyRule(plan) && !ours) {
        applied.state = ApplyState::NothingToDo;
        return applied;
    }
    const QByteArray procedure = encodedProcedure(procedureWithPlan(layout, plan), section);
    const QByteArrayView before(bytes);
    if (span) {
        applied.bytes = before.first(span->begin).toByteArray() + procedure;
        if (!endsWithLineEnd(before.first(span->end)))
            applied.bytes.chop(section.lineEnd.size());
        applied.bytes += before.sliced(span->end);
    } else {
        applied.bytes = bytes;
        const bool finalLineEnd = bytes.isEmpty() || endsWithLineEnd(before);
        if (!finalLineEnd)
            applied.bytes += section.lineEnd;
        if (bytes.size() > section.begin && !lastLineBlank(bytes, section.begin))
            applied.bytes += section.lineEnd;
        applied.bytes += procedure;
        if (!finalLineEnd)
            applied.bytes.chop(section.lineEnd.size());
    }
    applied.state = applied.bytes == bytes ? ApplyState::Current : ApplyState::Changes;
    return applied;
}
