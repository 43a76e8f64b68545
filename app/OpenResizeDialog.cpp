#include "Form1.h"

#include "Form2.h"
#include "MessageBox.h"
#include "MousePointer.h"
#include "ObjectLabel.h"
#include "FailureInFlight.h"
#include "ReportFailure.h"
#include "VbControls.h"

void Form1::OpenResizeDialog() {
    BusyPointer busy(this);
    try {
        if (lstObj->listIndex() == -1) {
            ShowMessage(this, QStringLiteral("フォームオープン後オブジェクト一覧よりオブジェクトを選択してください"));
            return;
        }
        SplitObjectLabel(lstObj->lineText(lstObj->listIndex()), m_selection);
        m_form2.Show();
    } catch (...) {
        ReportFailure(this, failureInFlight());
    }
}
