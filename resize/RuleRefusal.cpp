#include "RuleRefusal.h"

#include "NoneMark.h"
#include "ObjectProperties.h"

#include <QCoreApplication>

namespace {

// A function, not a constant: the text is translated once a translator is installed.
QString askAgain() {
    return QCoreApplication::translate("fenwold-resize", "ダイアログを閉じ、オブジェクトを選び直してください");
}

std::optional<Failure> notLoaded(const DialogVariables& v) {
    switch (v.loaded) {
    case LoadedObject::WithOwner:
        return std::nullopt;
    case LoadedObject::None:
        return Failure(Failure::NoCurrentRecord,
                       QCoreApplication::translate("fenwold-resize",
                                                   "オブジェクトを読み込めなかったため、コードを作成できません。") +
                           askAgain());
    case LoadedObject::NotFound:
        return Failure(
            Failure::NoCurrentRecord,
            QCoreApplication::translate("fenwold-resize", "%1 は OBJTBL にないため、コードを作成できません。")
                    .arg(v.TargetLabel) +
                askAgain());
    case LoadedObject::WithoutOwner:
        if (v.OwnerOBJ == NoneMark)
            return Failure(
                Failure::NoCurrentRecord,
                QCoreApplication::translate("fenwold-resize",
                                            "フォーム自身には追従する親オブジェクトがないため、コードを作成できません。"
                                            "フォーム上のコントロールを選んでください"));
        return Failure(Failure::NoCurrentRecord,
                       QCoreApplication::translate("fenwold-resize",
                                                   "親オブジェクト %1 が OBJTBL にないため、コードを作成できません。"
                                                   "フォームを取り込み直してください")
                           .arg(ownerReference(v)));
    }
    return std::nullopt;
}

// The line VB6 would stop on, with the run-time error it would raise there.
Failure wouldRaise(int number, const QString& what, ResizeRule rule) {
    return Failure(
        number, what + QCoreApplication::translate("fenwold-resize",
                                                   "「%1」のコードは、実行すると実行時エラー %2 になるため作成しません")
                           .arg(ruleDescription(rule))
                           .arg(number));
}

} // namespace

std::optional<Failure> ruleRefusal(ResizeRule rule, const DialogVariables& v) {
    if (std::optional<Failure> refusal = notLoaded(v))
        return refusal;
    const SizeProperty assigned = factsOf(rule).property;
    switch (sizePropertyAccess(v.OBJType1, assigned)) {
    case PropertyAccess::Absent:
        return wouldRaise(
            Failure::NotSupported,
            QCoreApplication::translate("fenwold-resize", "%1 (%2) には実行時の %3 プロパティがありません。")
                .arg(v.TargetLabel, v.OBJType1, sizePropertyName(assigned)),
            rule);
    case PropertyAccess::ReadOnly:
        return wouldRaise(
            Failure::PropertyReadOnly,
            QCoreApplication::translate("fenwold-resize", "%1 (%2) の %3 プロパティは実行時には読み取り専用です。")
                .arg(v.TargetLabel, v.OBJType1, sizePropertyName(assigned)),
            rule);
    case PropertyAccess::ReadWrite:
        break;
    }
    const SizeProperty read = factsOf(rule).ownerProperty;
    if (sizePropertyAccess(v.OWNERTYPE, read) == PropertyAccess::Absent)
        return wouldRaise(Failure::NotSupported,
                          QCoreApplication::translate("fenwold-resize",
                                                      "親オブジェクト %1 (%2) には実行時の %3 プロパティがありません。")
                              .arg(ownerReference(v), v.OWNERTYPE, sizePropertyName(read)),
                          rule);
    return std::nullopt;
}

QString runnableResizeLine(ResizeRule rule, const DialogVariables& variables) {
    if (std::optional<Failure> refusal = ruleRefusal(rule, variables))
        throw *refusal;
    return resizeLine(rule, variables);
}
