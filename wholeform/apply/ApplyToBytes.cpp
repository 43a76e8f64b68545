#include "ApplyToBytes.h"

#include "ProcedureWithPlan.h"
#include "StartingPlan.h"

#include "Failure.h"
#include "FormLayout.h"
#include "LineEnds.h"
#include "PlanFile.h"

#include <QCoreApplication>
#include <QStringEncoder>

#include <algorithm>

namespace {

bool anyRule(const Plan& plan) {
    return std::any_of(plan.rules.begin(), plan.rules.end(), [](uint8_t rules) { return rules != 0; });
}

bool endsWithLineEnd(QByteArrayView bytes) {
    return !bytes.isEmpty() && isLineEndByte(bytes.back());
}

// Whether the last line of bytes holds only blanks; bytes past `from` only.
bool lastLineBlank(const QByteArray& bytes, qsizetype from) {
    return QByteArrayView(bytes).sliced(lastLineStart(bytes, from)).trimmed().isEmpty();
}

QString refusal(const ResizeProcedureSpan& span, ProcedureOrigin origin, const QString& name) {
    return origin == ProcedureOrigin::EditedByHand
               ? QCoreApplication::translate("fenwold-apply",
                                             "%1 行目からの %2 は Fenwold が書いた後で変更されています")
                     .arg(span.line)
                     .arg(name)
               : QCoreApplication::translate("fenwold-apply", "%1 行目からの %2 は Fenwold が書いたものではありません")
                     .arg(span.line)
                     .arg(name);
}

// Statements beside the Sub or End Sub are a person's, whatever the check sum says.
ProcedureOrigin originOf(const ResizeProcedureSpan& span) {
    const ProcedureOrigin origin = procedureOrigin(span.lines);
    if (!span.statementsOnOuterLines)
        return origin;
    return origin == ProcedureOrigin::Fenwold || origin == ProcedureOrigin::EditedByHand ? ProcedureOrigin::EditedByHand
                                                                                         : ProcedureOrigin::SomeoneElse;
}

AppliedBytes twoDeclarations(const std::vector<int64_t>& lines, const QString& name, bool already) {
    AppliedBytes refused;
    refused.outcome.state = ApplyState::Refused;
    refused.outcome.refusal =
        (already ? QCoreApplication::translate("fenwold-apply",
                                               "%1 は %2 行目と %3 行目の二か所で宣言されています。VB は同じ名前の"
                                               "プロシージャが二つあるフォームをコンパイルできません")
                 : QCoreApplication::translate("fenwold-apply",
                                               "書き込むと %1 が %2 行目と %3 行目の二か所で宣言されます。VB は同じ名"
                                               "前のプロシージャが二つあるフォームをコンパイルできません"))
            .arg(name)
            .arg(lines[0])
            .arg(lines[1]);
    return refused;
}

} // namespace

QByteArray encodedProcedure(const QString& procedure, const CodeSection& section) {
    QStringEncoder encoder(section.codePage.constData());
    const QString text = section.lineEnd == "\r\n"
                             ? procedure
                             : QString(procedure).replace(QStringLiteral("\r\n"), QString::fromLatin1(section.lineEnd));
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        throw Failure(Failure::InvalidArgument,
                      QCoreApplication::translate("fenwold-apply", "プロシージャを %1 で書けません")
                          .arg(QString::fromLatin1(section.codePage)));
    return bytes;
}

namespace {

AppliedBytes applyToLayout(const QByteArray& bytes, const FormLayout& layout, const ApplyChoices& choices) {
    const QString name = resizeProcedureName(layout);
    const CodeSection section = findCodeSection(bytes, layout, name);
    const std::optional<ResizeProcedureSpan>& span = section.procedure;
    if (section.declarationLines.size() > 1)
        return twoDeclarations(section.declarationLines, name, true);
    const ProcedureOrigin origin = span ? originOf(*span) : ProcedureOrigin::Empty;
    const bool others = origin == ProcedureOrigin::SomeoneElse || origin == ProcedureOrigin::EditedByHand;
    AppliedBytes applied;
    ApplyOutcome& outcome = applied.outcome;
    outcome.procedureLine = span ? span->line : 0;
    outcome.origin = origin;
    if (others && !choices.replace) {
        outcome.state = ApplyState::Refused;
        outcome.refusal = refusal(*span, origin, name);
        outcome.replaceable = true;
        return applied;
    }
    Plan plan;
    if (choices.planText) {
        plan = readPlanText(*choices.planText, layout, choices.planFileName);
    } else {
        StartingPlan start = startingPlan(layout, span);
        plan = std::move(start.plan);
        outcome.changes = std::move(start.changes);
    }
    const bool ours = origin == ProcedureOrigin::Fenwold || origin == ProcedureOrigin::EditedByHand;
    if (!anyRule(plan) && !ours) {
        outcome.state = ApplyState::NothingToDo;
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
    if (applied.bytes == bytes) {
        outcome.state = ApplyState::Current;
        return applied;
    }
    // A spelling of the declaration that the search does not take for the procedure would now stand beside ours.
    const std::vector<int64_t> declared = declarationLines(applied.bytes, layout, name);
    if (declared.size() > 1)
        return twoDeclarations(declared, name, false);
    outcome.state = ApplyState::Changes;
    return applied;
}

} // namespace

AppliedBytes applyToBytes(const QByteArray& bytes, const QString& displayName, const ApplyChoices& choices) {
    FormLayout layout;
    try {
        layout = readFormLayout(bytes, displayName, choices.codePage);
    } catch (const Failure&) {
        if (choices.codePageCheck)
            *choices.codePageCheck = checkCodePage(bytes, choices.codePage);
        throw;
    }
    if (choices.codePageCheck)
        *choices.codePageCheck =
            checkCodePage(bytes, choices.codePage, layout.descriptionEnd.begin, layout.descriptionEnd.line);
    return applyToLayout(bytes, layout, choices);
}
