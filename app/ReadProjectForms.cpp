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
        lstForms->empty();
        const QString projectPath = CommonDialog1.fileName();
        if (trimBlanks(projectPath).isEmpty())
            return;
        lstForms->appendLines(ReadProjectFormPaths(projectPath));
    } catch (...) {
        // The user's Cancel ends the command silently, the list kept as it was.
        if (const Failure failure = failureInFlight(); failure.number() != Failure::Cancelled)
            ReportFailure(this, failure);
    }
}
