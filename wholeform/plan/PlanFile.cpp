/*
 * Turns a resize plan into text and back. The text has one line per control, its label followed by
 * rule words, and lines that start with an apostrophe are remarks. Both readers run the same line
 * parser and differ only in the callback that receives its problems: the strict one throws at the
 * first, the lenient one notes what was dropped and reads on. Writer and parser have to agree on
 * the spelling of a rule word, so a change to one side needs the same change to the other.
 */
#include "PlanFile.h"

#include "CodeNameIndex.h"

#include "ResizeRule.h"
#include "SiblingOverlaps.h"

#include "Failure.h"
#include "LineEnds.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Never returns, which the strict reader's switch relies on. The line number counts from 1, and an
// empty file name selects the message without one.
[[noreturn]] void refuse(const QString& fileName, qsizetype line, const QString& what) {
    throw Failure(Failure::InvalidFileFormat,
                  fileName.isEmpty()
                      ? QCoreApplication::translate("fenwold-layout", "プランの %1 行目: %2").arg(line).arg(what)
                      : QCoreApplication::translate("fenwold-layout", "プラン ファイル %1 の %2 行目: %3")
                            .arg(fileName)
                            .arg(line)
                            .arg(what));
}

// For two whole shares: moving by all of the growth and widening by all of it makes the far edge
// advance 1 + 1 = 2 twips per twip of the owner. The three texts go in by one arg call, so a
// percent sign in a label is not taken for a place marker.
QString contradiction(const QString& label, const QString& first, const QString& second) {
    return QCoreApplication::translate("fenwold-layout",
                                       "%1 には %2 と %3 を一緒に指定できません (両方に従うと、親が大きくなる"
                                       "速さの 2 倍で親からはみ出します)。どちらか一方にしてください")
        .arg(label, first, second);
}

// For shares that add up to more than 1, such as 1/2 moved and 2/3 widened: the far edge would
// advance 7/6 twip per twip of the owner.
QString shareContradiction(const QString& label, const QString& first, const QString& second) {
    return QCoreApplication::translate("fenwold-layout",
                                       "%1 には %2 と %3 を一緒に指定できません (動かす割合と広げる割合の和が 1 を"
                                       "超え、親より速く伸びて親からはみ出します)。和を 1 以下にしてください")
        .arg(label, first, second);
}

// The text for a rule that contradicts another already in the plan.
QString contradictionOf(const QString& label, const Plan& plan, size_t object, ResizeRule other, ResizeRule rule,
                        GrowthShare share) {
    // The other rule is already in the plan, so its share is read there; the new rule is not, so
    // its share has to be passed in.
    const GrowthShare otherShare = plan.share(object, other);
    const QString first = ruleWord(other, otherShare), second = ruleWord(rule, share);
    // One whole share beside a partial one takes the share text, since 1 + 1/2 is not the double
    // speed the first text speaks of.
    return otherShare.whole() && share.whole() ? contradiction(label, first, second)
                                               : shareContradiction(label, first, second);
}

} // namespace

// A whole share is written as the rule's plain word; a part follows the share word, as in width/3
// for 1/3 or width*2/3 for 2/3. planWordNamed has to be able to read each form back.
QString ruleWord(ResizeRule rule, GrowthShare share) {
    if (share.whole())
        return QLatin1String(factsOf(rule).word);
    const QString fraction = share.numerator == 1
                                 ? QStringLiteral("/%1").arg(share.denominator)
                                 : QStringLiteral("*%1/%2").arg(share.numerator).arg(share.denominator);
    return QLatin1String(factsOf(rule).shareWord) + fraction;
}

std::optional<PlanWord> planWordNamed(const QString& word) {
    if (const std::optional<ResizeRule> rule = ruleNamed(word))
        return PlanWord{*rule, WholeGrowth};
    // Anchored at both ends, so a word with anything left over is refused. Four digits at most
    // keep toInt within range.
    static const QRegularExpression part(QStringLiteral("^(width|height|left|top)(?:\\*([0-9]{1,4}))?/([0-9]{1,4})$"));
    const QRegularExpressionMatch match = part.match(word);
    if (!match.hasMatch())
        return std::nullopt;
    // A missing numerator means 1: left/3 gives 1 and 3, left*2/3 gives 2 and 3. growthShare may
    // still turn the pair down, and the word is then unknown.
    const std::optional<GrowthShare> share =
        growthShare(match.hasCaptured(2) ? match.captured(2).toInt() : 1, match.captured(3).toInt());
    if (!share)
        return std::nullopt;
    for (ResizeRule rule : AllResizeRules)
        if (QLatin1String(factsOf(rule).shareWord) == match.capturedView(1))
            return PlanWord{rule, *share};
    return std::nullopt;
}

// The words come in the order of RuleTable, not in the order in which the rules were added or
// typed.
QStringList planWordsOf(const Plan& plan, size_t object) {
    QStringList words;
    for (const RuleFacts& word : RuleTable)
        if (plan.has(object, word.rule))
            words.append(ruleWord(word.rule, plan.share(object, word.rule)));
    return words;
}

// An empty result means that the rule may be added; the plan itself is not changed. Whether the
// object can follow the rule at all is asked first, and only then whether it clashes with a rule
// the plan already holds.
QString planRefusalText(const FormLayout& layout, const Plan& plan, size_t object, ResizeRule rule, GrowthShare share) {
    if (!mayFollow(layout, object, rule))
        return refusalText(layout, object, rule);
    if (const std::optional<ResizeRule> other = contradictingRule(plan, object, rule, share))
        return contradictionOf(codeName(layout, object), plan, object, *other, rule, share);
    return {};
}

QString readPlanFile(const QString& path) {
    const QFileInfo info(path);
    // Tested before opening: a folder exists but does not open as a file, so it would otherwise be
    // reported as permission denied.
    if (info.isDir())
        throw Failure(
            Failure::PathFileAccess,
            QCoreApplication::translate("fenwold-layout", "プラン ファイルではなくフォルダーです: %1").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(info.exists() ? Failure::PermissionDenied : Failure::FileNotFound,
                      QCoreApplication::translate("fenwold-layout", "プラン ファイルを開けません: %1").arg(path));
    return QString::fromUtf8(file.readAll());
}

QString planText(const FormLayout& layout, const Plan& plan) {
    QString text;
    // This remark and the next start with an apostrophe and end with a line break, so that the
    // parser skips them and the first control starts on a line of its own.
    if (layout.objects.front().fixedSize)
        text += QCoreApplication::translate("fenwold-layout",
                                            "' %1 は大きさが変わりません (BorderStyle で枠を動かせず、最大化ボタンも"
                                            "ありません)。どのコントロールも固定にしました")
                    .arg(layout.objects.front().row.OBJNAME) +
                u'\n';
    const QString overlaps = overlappingSiblingsText(layout, plan);
    if (!overlaps.isEmpty())
        text += QCoreApplication::translate("fenwold-layout",
                                            "' フォームが大きくなると、このプランでは次のコントロールが重なります: %1")
                    .arg(overlaps) +
                u'\n';
    for (size_t i = 1; i < layout.objects.size(); ++i) {
        // A control without rules still gets a line with its label alone, which marks it as named
        // when the text is read back.
        if (!hasRunTimeSize(layout.objects[i]) || !layout.objects[i].nameable)
            continue;
        text += codeName(layout, i);
        for (const QString& word : planWordsOf(plan, i))
            text += u' ' + word;
        text += u'\n';
    }
    return text;
}

namespace {

// What a plan line can be wrong about; each reading decides what to do with it.
enum class PlanProblem { UnknownLabel, LabelTwice, UnknownWord, RuleRefused, RulesContradict, RuleTwice };

// Reads the lines, adding each rule that fits to the plan and marking the objects named; a problem goes to
// problem(kind, line, label, word, refusal), and the line (LabelTwice, UnknownLabel) or word is then skipped.
template <typename Problem>
Plan readPlanLines(const QString& text, const FormLayout& layout, std::vector<bool>& named, Problem&& problem) {
    CodeNameIndex objects(layout);
    Plan plan(layout.objects.size());
    named.assign(layout.objects.size(), false);
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    // Editors on Windows may add a byte-order mark and CR LF.
    const std::vector<TextLine> lines = textLines(QStringView(text).sliced(text.startsWith(QChar(0xFEFF)) ? 1 : 0));
    // Blank lines and remarks are counted too, so n + 1 is the line number an editor shows.
    for (qsizetype n = 0; n < qsizetype(lines.size()); ++n) {
        const QString line = lines[size_t(n)].text.trimmed().toString();
        if (line.isEmpty() || line.startsWith(u'\''))
            continue;
        // The line is trimmed, so the split yields no empty word at either end and the first word
        // is the label.
        const QStringList words = line.split(blanks);
        const QString& label = words.first();
        const int64_t found = objects.find(label);
        if (found < 0) {
            problem(PlanProblem::UnknownLabel, n + 1, label, QString(), QString());
            continue;
        }
        const size_t object = size_t(found);
        // Tested by object rather than by spelling. The whole second line is skipped, and its
        // rules are not merged into those of the first.
        if (named[object]) {
            problem(PlanProblem::LabelTwice, n + 1, label, QString(), QString());
            continue;
        }
        // Set before the rules are read, so a control whose words all turn out wrong still counts
        // as named.
        named[object] = true;
        for (const QString& word : words.sliced(1)) {
            const std::optional<PlanWord> planWord = planWordNamed(word);
            if (!planWord) {
                problem(PlanProblem::UnknownWord, n + 1, label, word, QString());
                continue;
            }
            const auto [rule, share] = *planWord;
            const QString refusal = refusalText(layout, object, rule);
            if (!refusal.isEmpty()) {
                problem(PlanProblem::RuleRefused, n + 1, label, word, refusal);
                continue;
            }
            // Repeating a rule with the same share passes this test. After left/3, the word left/2
            // is a problem, and the callback gets left/3 as its detail.
            if (plan.has(object, rule) && plan.share(object, rule) != share) {
                problem(PlanProblem::RuleTwice, n + 1, label, word, ruleWord(rule, plan.share(object, rule)));
                continue;
            }
            // Compared with the rules accepted so far, so of two words that clash the earlier one
            // stays in the plan.
            if (const std::optional<ResizeRule> other = contradictingRule(plan, object, rule, share)) {
                problem(PlanProblem::RulesContradict, n + 1, label, word,
                        contradictionOf(label, plan, object, *other, rule, share));
                continue;
            }
            plan.add(object, rule, share);
        }
    }
    return plan;
}

} // namespace

// The first problem throws, so a plan is returned only when every line was accepted; the marks in
// named are not passed on.
Plan readPlanText(const QString& text, const FormLayout& layout, const QString& fileName) {
    std::vector<bool> named;
    return readPlanLines(
        text, layout, named,
        [&fileName](PlanProblem kind, qsizetype line, const QString& label, const QString& word,
                    const QString& detail) {
            // No case needs a break, since refuse does not return.
            switch (kind) {
            case PlanProblem::UnknownLabel:
                refuse(fileName, line,
                       QCoreApplication::translate("fenwold-layout", "フォームにないラベルです: %1").arg(label));
            case PlanProblem::LabelTwice:
                refuse(fileName, line,
                       QCoreApplication::translate("fenwold-layout", "%1 は既に前の行にあります").arg(label));
            case PlanProblem::UnknownWord:
                refuse(fileName, line, QCoreApplication::translate("fenwold-layout", "不明な RULE です: %1").arg(word));
            case PlanProblem::RuleRefused:
                refuse(fileName, line,
                       QCoreApplication::translate("fenwold-layout", "%1 は %2 に従えません: %3")
                           .arg(label, word, detail));
            case PlanProblem::RulesContradict:
                // The detail is already a full sentence from contradictionOf, label included.
                refuse(fileName, line, detail);
            case PlanProblem::RuleTwice:
                refuse(fileName, line,
                       QCoreApplication::translate("fenwold-layout", "%1 には既に %2 があります: %3")
                           .arg(label, detail, word));
            }
        });
}

// For an unknown label only the label is kept, without the rules on its line. The caller can use
// named to tell a control listed without rules from one the text does not mention.
LenientPlan readPlanTextLeniently(const QString& text, const FormLayout& layout) {
    LenientPlan result;
    result.plan = readPlanLines(
        text, layout, result.named,
        [&result](PlanProblem kind, qsizetype, const QString& label, const QString& word, const QString&) {
            // A second line for a control is dropped without an entry in either list; a bad word
            // is noted together with its label.
            if (kind == PlanProblem::UnknownLabel)
                result.goneLabels.append(label);
            else if (kind != PlanProblem::LabelTwice)
                result.droppedRules.append(label + u' ' + word);
        });
    return result;
}
