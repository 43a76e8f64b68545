#include "Form1.h"

#include "Blanks.h"
#include "FailureInFlight.h"
#include "MousePointer.h"
#include "ProjectForms.h"
#include "ReportFailure.h"
#include "VbControls.h"

void Form1::ReadProjectForms() {
    BusyPointer busy(this);
    try {
        CommonDialog1.setFilter(QStringLiteral("Visual Basic Project (*.vbp)|*.vbp"));
        CommonDialog1.ShowOpen(this);
    } catch (...) {
        // The user's Cancel ends the command silently, the list kept as it was.
        if (const Failure failure = failureInFlight(); failure.number() != Failure::Cancelled)
            ReportFailure(this, failure);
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
        ReportFailure(this, failureInFlight());
    }
}
