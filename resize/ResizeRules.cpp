#include "ResizeRules.h"

#include "CheckedInt.h"
#include "Failure.h"
#include "NoneMark.h"

#include <QCoreApplication>

#include <optional>

namespace {

struct RuleDefinition {
    const char16_t* name;
    const char16_t* assignment;
    const char16_t* subtraction;
    int32_t DialogVariables::*ownerValue;
    int32_t DialogVariables::*objectValue;
    const char16_t* ownerValueName;
    const char16_t* objectValueName;
    // What a form's outer size adds to its stored client size.
    int32_t formAllowance;
};

const RuleDefinition& definition(ResizeRule rule) {
    static const RuleDefinition definitions[] = {
        {u"KeepWidthGap", u".Width = ", u".Width - ", &DialogVariables::OBJWidth2, &DialogVariables::OBJWidth1,
         u"OBJWidth2", u"OBJWidth1", 120},
        {u"KeepHeightGap", u".Height = ", u".Height - ", &DialogVariables::OBJHeight2, &DialogVariables::OBJHeight1,
         u"OBJHeight2", u"OBJHeight1", 405},
        {u"KeepRightGap", u".Left = ", u".Width - ", &DialogVariables::OBJWidth2, &DialogVariables::OBJLeft1,
         u"OBJWidth2", u"OBJLeft1", 120},
        {u"KeepBottomGap", u".Top = ", u".Height - ", &DialogVariables::OBJHeight2, &DialogVariables::OBJTop1,
         u"OBJHeight2", u"OBJTop1", 405},
    };
    return definitions[static_cast<int>(rule)];
}

Failure overflow(const RuleDefinition& rule, const QString& what) {
    return Failure(Failure::Overflow,
                   QCoreApplication::translate("fenwold-resize",
                                               "オーバーフローしました: %1 の %2 が 32 ビットに収まりません。"
                                               "フォームファイルの位置と大きさを確かめてください")
                       .arg(QString::fromUtf16(rule.name), what));
}

} // namespace

SizeProperty assignedProperty(ResizeRule rule) {
    return factsOf(rule).property;
}

SizeProperty ownerProperty(ResizeRule rule) {
    return factsOf(rule).ownerProperty;
}

int32_t ruleDifference(ResizeRule rule, const DialogVariables& variables) {
    const RuleDefinition& d = definition(rule);
    const int32_t ownerValue = variables.*d.ownerValue;
    const int32_t objectValue = variables.*d.objectValue;
    const std::optional<int32_t> difference = checkedSub(ownerValue, objectValue);
    if (!difference)
        throw overflow(d, QStringLiteral("%1 (%2) - %3 (%4)")
                              .arg(QString::fromUtf16(d.ownerValueName))
                              .arg(ownerValue)
                              .arg(QString::fromUtf16(d.objectValueName))
                              .arg(objectValue));
    // Exact and case-sensitive: an MDI parent or a differently spelt type keeps its stored size.
    if (variables.OWNERTYPE != QLatin1String("VB.Form"))
        return *difference;
    const std::optional<int32_t> withAllowance = checkedAdd(*difference, d.formAllowance);
    if (!withAllowance)
        throw overflow(d, QCoreApplication::translate("fenwold-resize", "差分 (%1) + フォームの枠 (%2)")
                              .arg(*difference)
                              .arg(d.formAllowance));
    return *withAllowance;
}

QString ownerReference(const DialogVariables& variables) {
    if (variables.OwnerINDEX.isEmpty() || variables.OwnerINDEX == NoneMark)
        return variables.OwnerOBJ;
    return variables.OwnerOBJ + QLatin1Char('(') + variables.OwnerINDEX + QLatin1Char(')');
}

QString resizeLine(ResizeRule rule, const DialogVariables& variables) {
    const RuleDefinition& d = definition(rule);
    const int32_t difference = ruleDifference(rule, variables);
    return QLatin1String("   ") + variables.TargetLabel + QString::fromUtf16(d.assignment) + ownerReference(variables) +
           QString::fromUtf16(d.subtraction) + QString::number(difference);
}

QString appendResizeLine(const QString& text, const QString& targetLabel, const QString& line) {
    static const QString lineBreak = QStringLiteral("\r\n");
    if (text.isEmpty())
        return QLatin1Char('\'') + targetLabel + QStringLiteral("移動") + lineBreak + line;
    return text + lineBreak + line;
}
