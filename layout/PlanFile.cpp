#include "PlanFile.h"

#include "RuleWords.h"
#include "SiblingOverlaps.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace {

[[noreturn]] void refuse(qsizetype line, const QString& what) {
    throw PlanFileError{
        QCoreApplication::translate("fenwold-layout", "プラン ファイルの %1 行目: %2").arg(line).arg(what)};
}

} // namespace

QString planText(const FormLayout& layout, const Plan& plan) {
    QString text;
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
        if (!hasRunTimeSize(layout.objects[i]) || !layout.objects[i].nameable)
            continue;
        text += codeName(layout, i);
        for (const RuleWord& word : RuleWords)
            if (plan.has(i, word.rule))
                text += u' ' + QLatin1String(word.word);
        text += u'\n';
    }
    return text;
}

Plan readPlanText(const QString& text, const FormLayout& layout) {
    QHash<QString, size_t> objects;
    for (size_t i = 1; i < layout.objects.size(); ++i)
        if (layout.objects[i].nameable)
            objects.insert(codeName(layout, i), i);
    Plan plan(layout.objects.size());
    std::vector<bool> named(layout.objects.size(), false);
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    // Editors on Windows may add a byte-order mark and CR LF.
    const QStringList lines = (text.startsWith(QChar(0xFEFF)) ? text.sliced(1) : text).split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(u'\''))
            continue;
        const QStringList words = line.split(blanks);
        const auto found = objects.constFind(words.first());
        if (found == objects.constEnd())
            refuse(n + 1,
                   QCoreApplication::translate("fenwold-layout", "フォームにないラベルです: %1").arg(words.first()));
        const size_t object = *found;
        if (named[object])
            refuse(n + 1,
                   QCoreApplication::translate("fenwold-layout", "%1 は既に前の行にあります").arg(words.first()));
        named[object] = true;
        for (const QString& word : words.sliced(1)) {
            const std::optional<ResizeRule> rule = ruleNamed(word);
            if (!rule)
                refuse(n + 1, QCoreApplication::translate("fenwold-layout", "不明な RULE です: %1").arg(word));
            const QString refusal = ruleRefusal(layout, object, *rule);
            if (!refusal.isEmpty())
                refuse(n + 1, QCoreApplication::translate("fenwold-layout", "%1 は %2 に従えません: %3")
                                  .arg(words.first(), word, refusal));
            plan.add(object, *rule);
        }
    }
    return plan;
}
