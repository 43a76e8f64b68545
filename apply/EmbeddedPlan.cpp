#include "EmbeddedPlan.h"

#include "InferPlan.h"
#include "PlanFile.h"
#include "Procedure.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRegularExpression>

namespace {

const QString PlanPrefix = QStringLiteral("' Plan: ");
// Controls that stay, many to a line: a form of many controls keeps a short header.
const QString FixedPrefix = QStringLiteral("' Plan, fixed: ");
constexpr qsizetype FixedLineLength = 100;

QRegularExpression checkLinePattern() {
    return QRegularExpression(QStringLiteral("^\\s*' Check sum: ([0-9a-f]{16})\\b"));
}

bool isComment(const QString& line) {
    return line.trimmed().startsWith(u'\'');
}

// Letter case and blanks at line ends do not count: VB's editor may change them.
QString checkSum(const QStringList& lines, qsizetype skipped) {
    QString normalized;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i == skipped)
            continue;
        QStringView line(lines[i]);
        while (!line.isEmpty() && (line.back() == u' ' || line.back() == u'\t'))
            line.chop(1);
        normalized += line;
        normalized += u'\n';
    }
    return QString::fromLatin1(
        QCryptographicHash::hash(normalized.toLower().toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

qsizetype checkLine(const QStringList& lines) {
    static const QRegularExpression pattern = checkLinePattern();
    for (qsizetype i = 1; i + 1 < lines.size(); ++i)
        if (pattern.match(lines[i]).hasMatch())
            return i;
    return -1;
}

QString joinedLabels(const QStringList& labels) {
    return labels.join(QStringLiteral(", "));
}

} // namespace

QString procedureWithPlan(const FormLayout& layout, const Plan& plan) {
    QStringList lines = writeProcedure(layout, plan).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    // At the end of the header's comment lines, so that the header may say what it likes.
    qsizetype at = 1;
    while (at + 1 < lines.size() && isComment(lines[at]))
        ++at;
    const QString& model = at > 1 ? lines[1] : lines.back();
    const QString indent = at > 1 ? model.left(model.indexOf(u'\'')) : QStringLiteral("    ");
    QStringList result = lines.first(at);
    QStringList fixedLines;
    for (const QString& line : planText(layout, plan).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'\''))
            continue;
        if (line.contains(u' ')) {
            result.append(indent + PlanPrefix + line);
        } else if (fixedLines.isEmpty() || fixedLines.back().size() + 1 + line.size() > FixedLineLength) {
            fixedLines.append(indent + FixedPrefix + line);
        } else {
            fixedLines.back() += u' ' + line;
        }
    }
    result += fixedLines;
    const qsizetype sumAt = result.size();
    result.append(QString());
    result += lines.sliced(at);
    result[sumAt] = indent + QStringLiteral("' Check sum: %1 (fenwold-cli apply replaces this procedure only while it "
                                            "matches)")
                                 .arg(checkSum(result, sumAt));
    return result.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

ProcedureOrigin procedureOrigin(const QStringList& lines) {
    const qsizetype at = checkLine(lines);
    if (at >= 0)
        return checkLinePattern().match(lines[at]).captured(1) == checkSum(lines, at) ? ProcedureOrigin::Fenwold
                                                                                      : ProcedureOrigin::EditedByHand;
    for (qsizetype i = 1; i + 1 < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty() && !isComment(lines[i]))
            return ProcedureOrigin::SomeoneElse;
    return ProcedureOrigin::Empty;
}

StartingPlan startingPlan(const FormLayout& layout, const std::optional<ResizeProcedureSpan>& procedure) {
    StartingPlan start;
    const Plan inferred = inferPlan(layout);
    if (!procedure || checkLine(procedure->lines) < 0) {
        start.plan = inferred;
        return start;
    }
    QString text;
    for (const QString& line : procedure->lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(PlanPrefix))
            text += trimmed.sliced(PlanPrefix.size()) + u'\n';
        else if (trimmed.startsWith(FixedPrefix))
            for (const QString& label : trimmed.sliced(FixedPrefix.size()).split(u' ', Qt::SkipEmptyParts))
                text += label + u'\n';
    }
    LenientPlan read = readPlanTextLeniently(text, layout);
    QStringList added;
    for (size_t i = 1; i < layout.objects.size(); ++i) {
        if (read.named[i] || !layout.objects[i].nameable || !hasRunTimeSize(layout.objects[i]))
            continue;
        read.plan.rules[i] = inferred.rules[i];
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
    return start;
}
