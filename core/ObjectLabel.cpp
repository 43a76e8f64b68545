#include "ObjectLabel.h"

#include "Failure.h"
#include "NoneMark.h"

#include <QCoreApplication>
#include <QStringBuilder>

QString ObjectLabel(const QString& objName, const QString& objIndex) {
    if (objIndex == NoneMark)
        return objName;
    // Built at once: a form's procedure, plan and preview ask for thousands of labels.
    return objName % QLatin1Char('(') % objIndex % QLatin1Char(')');
}

QString labelKey(const QString& label) {
    return label.toCaseFolded();
}

void SplitObjectLabel(const QString& label, Module1& selection) {
    const qsizetype p = label.indexOf(QLatin1Char('('));
    if (p < 0) {
        selection.SelectedObjName = label;
        selection.SelectedObjIndex = NoneMark;
        return;
    }
    selection.SelectedObjName = label.left(p);
    const qsizetype q = label.indexOf(QLatin1Char(')'));
    if (q < p)
        throw Failure(Failure::InvalidArgument,
                      QCoreApplication::translate(
                          "fenwold-core",
                          "プロシージャの呼び出し、または引数が不正です: オブジェクト名 \"%1\" の括弧が閉じていません")
                          .arg(label));
    selection.SelectedObjIndex = label.mid(p + 1, q - p - 1);
}
