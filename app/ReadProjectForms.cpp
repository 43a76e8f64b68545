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

    // Reading step.
    try {
        lstForms->empty();
        const QString projectPath = CommonDialog1.fileName();
        if (trimBlanks(projectPath).isEmpty())
            return;
        lstForms->appendLines(ReadProjectFormPaths(projectPath));
    } catch (...) {
        ReportFailure(this, currentFailure());
    }
}
