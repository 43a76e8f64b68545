#include "ImportForm.h"

#include "FormImport.h"

#include "MessageBox.h"
#include "MousePointer.h"
#include "FailureInFlight.h"
#include "ReportFailure.h"
#include "VbControls.h"
#include "VbWindow.h"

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
        ReportFailure(&form1, failureInFlight());
    }
}
