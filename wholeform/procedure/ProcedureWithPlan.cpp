#include "ProcedureWithPlan.h"

#include "PlanFile.h"
#include "Procedure.h"
#include "ProcedureNotes.h"

#include "LowerCase.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString PlanPrefix = QStringLiteral("' Plan, ");
// The words of the group of controls that stay.
const QString FixedWords = QStringLiteral("fixed");

// "' Plan, WORDS: LABEL LABEL..." groups the controls that follow the same rules; the first format wrote
// "' Plan: LABEL WORDS" for each control, and its fixed controls as the groups do.
const QRegularExpression& planLinePattern() {
    static const QRegularExpression pattern(QStringLiteral("^\\s*'\\s*Plan\\s*(,[^:]*)?:(.*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

bool isPlanLine(const QString& line) {
    // Most lines are code, which holds no comment mark: the pattern only for the others.
    return line.contains(u'\'') && line.contains(u':') && planLinePattern().match(line).hasMatch();
}

// A code sum covers the code and the header's notes, not the plan lines nor blank lines, so that a user may edit
// the plan in the VB editor. The first format's check sum covered every other line, plan lines too.
enum class SumKind { Code, EveryLine };

struct SumLine {
    qsizetype at = -1;
    SumKind kind = SumKind::Code;
    QString value;
};

std::optional<SumLine> sumLine(const QStringList& lines) {
    static const QRegularExpression code(QStringLiteral("^\\s*' Code sum: ([0-9a-f]{16})\\b"));
    static const QRegularExpression everyLine(QStringLiteral("^\\s*' Check sum: ([0-9a-f]{16})\\b"));
    for (qsizetype i = 1; i + 1 < lines.size(); ++i)
        for (const auto& [pattern, kind] : {std::pair{&code, SumKind::Code}, std::pair{&everyLine, SumKind::EveryLine}})
            if (const QRegularExpressionMatch match = pattern->match(lines[i]); match.hasMatch())
                return SumLine{i, kind, match.captured(1)};
    return std::nullopt;
}

bool isComment(const QString& line) {
    return line.trimmed().startsWith(u'\'');
}

// Letter case and blanks at line ends, and for a code sum blank lines and indents, do not count: VB's editor may
// change them.
QString checkSum(const QStringList& lines, qsizetype skipped, SumKind kind) {
    QString normalized;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringView line(lines[i]);
        if (kind == SumKind::Code) {
            line = line.trimmed();
            if (i == skipped || line.isEmpty() || isPlanLine(lines[i]))
                continue;
        } else {
            if (i == skipped)
                continue;
            while (!line.isEmpty() && (line.back() == u' ' || line.back() == u'\t'))
                line.chop(1);
        }
        normalized += line;
        normalized += u'\n';
    }
    return QString::fromLatin1(
        QCryptographicHash::hash(lowerCase(normalized).toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

// The lines of planText grouped by their rule words, groups in the order first met and the fixed controls last,
// each group wrapped as the header's other lines are.
QStringList groupedPlanLines(const FormLayout& layout, const Plan& plan) {
    QStringList groups;
    QHash<QString, QStringList> labels;
    for (const QString& line : planText(layout, plan).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'\''))
            continue;
        const qsizetype blank = line.indexOf(u' ');
        const QString words = blank < 0 ? FixedWords : line.sliced(blank + 1);
        if (!labels.contains(words) && words != FixedWords)
            groups.append(words);
        labels[words].append(blank < 0 ? line : line.first(blank));
    }
    if (labels.contains(FixedWords))
        groups.append(FixedWords);
    QStringList lines;
    for (const QString& words : groups) {
        const QString prefix = PlanPrefix + words + u':';
        QString line;
        for (const QString& label : labels[words]) {
            if (!line.isEmpty() && line.size() + 1 + label.size() > HeaderLineLength) {
                lines.append(line);
                line.clear();
            }
            if (line.isEmpty())
                line = prefix;
            line += u' ' + label;
        }
        lines.append(line);
    }
    return lines;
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
    for (const QString& line : groupedPlanLines(layout, plan))
        result.append(indent + line);
    const qsizetype sumAt = result.size();
    result.append(QString());
    result += lines.sliced(at);
    result[sumAt] =
        indent + QStringLiteral("' Code sum: %1 (edit the Plan lines, not the code: fenwold-cli apply writes the code)")
                     .arg(checkSum(result, sumAt, SumKind::Code));
    return result.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

ProcedureOrigin procedureOrigin(const QStringList& lines) {
    if (const std::optional<SumLine> sum = sumLine(lines))
        return sum->value == checkSum(lines, sum->at, sum->kind) ? ProcedureOrigin::Fenwold
                                                                 : ProcedureOrigin::EditedByHand;
    for (qsizetype i = 1; i + 1 < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty() && !isComment(lines[i]))
            return ProcedureOrigin::SomeoneElse;
    return ProcedureOrigin::Empty;
}

std::optional<CarriedPlan> carriedPlan(const QStringList& lines) {
    if (!sumLine(lines))
        return std::nullopt;
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    CarriedPlan carried;
    // VB names ignore letter case, so lst and LST on two lines are one label given twice.
    QSet<QString> seen, reported;
    const auto take = [&carried, &seen, &reported](const QString& label, const QString& rules) {
        const QString key = label.toCaseFolded();
        if (seen.contains(key) && !reported.contains(key)) {
            carried.repeated.append(label);
            reported.insert(key);
        }
        seen.insert(key);
        carried.text += label + rules + u'\n';
    };
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = planLinePattern().match(line);
        if (!match.hasMatch())
            continue;
        if (match.capturedStart(1) < 0) {
            const QString labelAndRules = match.captured(2).simplified();
            const qsizetype blank = labelAndRules.indexOf(u' ');
            if (!labelAndRules.isEmpty())
                take(blank < 0 ? labelAndRules : labelAndRules.first(blank),
                     blank < 0 ? QString() : labelAndRules.sliced(blank));
            continue;
        }
        const QString words = match.captured(1).sliced(1).simplified();
        const QString rules = words.compare(FixedWords, Qt::CaseInsensitive) == 0 ? QString() : u' ' + words;
        for (const QString& label : match.captured(2).split(separators, Qt::SkipEmptyParts))
            take(label, rules);
    }
    return carried;
}
