#include "ResizeRules.h"

#include "CheckedInt.h"
#include "Failure.h"
#include "NoneMark.h"

#include <QCoreApplication>

#include <optional>

namespace {

// The load's variables of the object's properties, in Move's order; the owner's are its width and height.
constexpr std::array<int32_t DialogVariables::*, 4> ObjectValues{
    &DialogVariables::OBJLeft1, &DialogVariables::OBJTop1, &DialogVariables::OBJWidth1, &DialogVariables::OBJHeight1};

int32_t DialogVariables::*objectValue(SizeProperty property) {
    return ObjectValues[moveArgumentIndex(property)];
}

int32_t DialogVariables::*ownerValue(SizeProperty property) {
    return property == SizeProperty::Width ? &DialogVariables::OBJWidth2 : &DialogVariables::OBJHeight2;
}

// The variable's name: OBJ, the property, 1 for the object and 2 for its owner.
QString variableName(SizeProperty property, char which) {
    return QStringLiteral("OBJ") + sizePropertyName(property) + QLatin1Char(which);
}

// What a form's outer size adds to its stored client size: its frame's width, or its caption's and frame's height.
int32_t formAllowance(const RuleFacts& rule) {
    return rule.horizontal ? 120 : 405;
}

Failure overflow(const RuleFacts& rule, const QString& what) {
    return Failure(Failure::Overflow,
                   QCoreApplication::translate("fenwold-resize",
                                               "オーバーフローしました: %1 の %2 が 32 ビットに収まりません。"
                                               "フォームファイルの位置と大きさを確かめてください")
                       .arg(QLatin1String(rule.name), what));
}

} // namespace

int32_t ruleDifference(ResizeRule rule, const DialogVariables& variables) {
    const RuleFacts& d = factsOf(rule);
    const int32_t owner = variables.*ownerValue(d.ownerProperty);
    const int32_t object = variables.*objectValue(d.property);
    const std::optional<int32_t> difference = checkedSub(owner, object);
    if (!difference)
        throw overflow(d, QStringLiteral("%1 (%2) - %3 (%4)")
                              .arg(variableName(d.ownerProperty, '2'))
                              .arg(owner)
                              .arg(variableName(d.property, '1'))
                              .arg(object));
    // Exact and case-sensitive: an MDI parent or a differently spelt type keeps its stored size.
    if (variables.OWNERTYPE != QLatin1String("VB.Form"))
        return *difference;
    const std::optional<int32_t> withAllowance = checkedAdd(*difference, formAllowance(d));
    if (!withAllowance)
        throw overflow(d, QCoreApplication::translate("fenwold-resize", "差分 (%1) + フォームの枠 (%2)")
                              .arg(*difference)
                              .arg(formAllowance(d)));
    return *withAllowance;
}

QString ownerReference(const DialogVariables& variables) {
    if (variables.OwnerINDEX.isEmpty() || variables.OwnerINDEX == NoneMark)
        return variables.OwnerOBJ;
    return variables.OwnerOBJ + QLatin1Char('(') + variables.OwnerINDEX + QLatin1Char(')');
}

QString resizeLine(ResizeRule rule, const DialogVariables& variables) {
    const RuleFacts& d = factsOf(rule);
    const int32_t difference = ruleDifference(rule, variables);
    return QLatin1String("   ") + variables.TargetLabel + u'.' + sizePropertyName(d.property) + QLatin1String(" = ") +
           ownerReference(variables) + u'.' + sizePropertyName(d.ownerProperty) + QLatin1String(" - ") +
           QString::number(difference);
}

QString appendResizeLine(const QString& text, const QString& targetLabel, const QString& line) {
    static const QString lineBreak = QStringLiteral("\r\n");
    if (text.isEmpty())
        return QLatin1Char('\'') + targetLabel + QStringLiteral("移動") + lineBreak + line;
    return text + lineBreak + line;
}
