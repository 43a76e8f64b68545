#include "StartingPlan.h"

#include "InferPlan.h"
#include "PlanFile.h"
#include "ProcedureWithPlan.h"

#include <QCoreApplication>

namespace {

QString joinedLabels(const QStringList& labels) {
    return labels.join(QStringLiteral(", "));
}

} // namespace

StartingPlan startingPlan(const FormLayout& layout, const std::optional<ResizeProcedureSpan>& procedure) {
    StartingPlan start;
    const Plan inferred = inferPlan(layout);
    const std::optional<CarriedPlan> carried = procedure ? carriedPlan(procedure->lines) : std::nullopt;
    if (!carried) {
        start.plan = inferred;
        return start;
    }
    LenientPlan read = readPlanTextLeniently(carried->text, layout);
    QStringList added;
    for (size_t i = 1; i < layout.objects.size(); ++i) {
        if (read.named[i] || !layout.objects[i].nameable || !hasRunTimeSize(layout.objects[i]))
            continue;
        read.plan.copyObject(i, inferred);
        added.append(codeName(layout, i));
    }
    start.plan = std::move(read.plan);
    start.embedded = true;
    if (!added.isEmpty())
        start.changes.append(
            QCoreApplication::translate("fenwold-apply", "新しいコントロールには RULE を推定しました: %1")
                .arg(joinedLabels(added)));
    if (!read.goneLabels.isEmpty())
        start.changes.append(
            QCoreApplication::translate("fenwold-apply", "フォームにないラベルの RULE は外しました: %1")
                .arg(joinedLabels(read.goneLabels)));
    if (!read.droppedRules.isEmpty())
        start.changes.append(QCoreApplication::translate("fenwold-apply", "従えなくなった RULE は外しました: %1")
                                 .arg(joinedLabels(read.droppedRules)));
    QStringList repeated = carried->repeated;
    repeated.removeIf([&read](const QString& label) { return read.goneLabels.contains(label); });
    if (!repeated.isEmpty())
        start.changes.append(
            QCoreApplication::translate("fenwold-apply", "2 つ以上の行にあるラベルは最初の行の RULE に従います: %1")
                .arg(joinedLabels(repeated)));
    return start;
}

QString unreadablePlanNotice(const CodeSection& section) {
    if (section.unreadable.isEmpty())
        return {};
    return QCoreApplication::translate("fenwold-apply",
                                       "%1。プロシージャにあるプランは読めないため、推定したプランから始めます")
        .arg(section.unreadable);
}
