#include "Form1.h"

#include "MousePointer.h"
#include "Blanks.h"
#include "ProjectForms.h"
#include "ReportFailure.h"
#include "VbControls.h"

void Form1::ReadProjectForms() {
    BusyPointer busy(this);

    // Dialog step: any failure here, Cancel among them, ends the command silently.
    try {
        CommonDialog1.setFilter(QStringLiteral("Visual Basic Project (*.vbp)|*.vbp"));
        CommonDialog1.ShowOpen(this);
    } catch (...) {
        return;
    }

    ListProjectForms(CommonDialog1.fileName());
}

void Form1::ListProjectForms(const QString& projectPath) {
    try {
        lstForms->empty();
        if (trimBlanks(projectPath).isEmpty())
            return;
        lstForms->appendLines(ReadProjectFormPaths(projectPath, m_codePage));
    } catch (...) {
        ReportFailure(this, currentFailure());
    }
}
