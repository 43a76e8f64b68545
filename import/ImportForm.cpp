#include "ImportForm.h"

#include "FormImport.h"
#include "ItemReader.h"

#include "MessageBox.h"
#include "MousePointer.h"
#include "FailureInFlight.h"
#include "ReportFailure.h"
#include "VbControls.h"
#include "VbWindow.h"

namespace {

// A listed form that is gone: the list itself is out of date.
Failure withListAdvice(const Failure& failure, const VbListBox& lstForms) {
    if (failure.number() != Failure::FileNotFound || lstForms.listIndex() == -1)
        return failure;
    const QString formPath = lstForms.lineText(lstForms.listIndex());
    if (failure.description() != fileNotFoundText(formPath))
        return failure;
    return Failure(Failure::FileNotFound,
                   QStringLiteral("ファイルが見つかりません: %1。ファイルの場所を確認し、一覧を読み込み直してください")
                       .arg(formPath));
}

} // namespace

void ImportForm(VbWindow& form1, const VbListBox& lstForms, VbListBox& lstObj, const QString& databasePath) {
    BusyPointer busy(&form1);
    try {
        if (lstForms.listIndex() == -1) {
            ShowMessage(&form1, QStringLiteral("プロジェクトオープン後フォーム一覧よりフォームを選択してください"));
            return;
        }
        lstObj.empty();
        const QString formPath = lstForms.lineText(lstForms.listIndex());
        ImportFormFile(formPath, databasePath, [&lstObj](const QString& label) { lstObj.appendLine(label); });
    } catch (...) {
        ReportFailure(&form1, withListAdvice(failureInFlight(), lstForms));
    }
}
