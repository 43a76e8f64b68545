#include "DatabaseLocation.h"
#include "Failure.h"
#include "FailureInFlight.h"
#include "Form1.h"
#include "Form2.h"
#include "ModalDisplay.h"
#include "Module1.h"
#include "ProgramOptions.h"
#include "ReportFailure.h"
#include "StartFile.h"
#include "ToolkitTexts.h"
#include "WholeFormTranslation.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (const std::optional<int> answered = answerInformationOption(argc, argv))
        return *answered;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fenwold"));
    QApplication::setApplicationVersion(QStringLiteral(FENWOLD_VERSION));
    if (!InstallJapaneseToolkitTexts(app))
        qWarning("Qt's Japanese translation (qt6-translations-l10n) is missing: the file dialog stays English");
    QTranslator wholeFormTexts;
    installWholeFormTranslation(wholeFormTexts);
    Module1 selection;
    const DatabaseLocation location = DatabaseLocation::ofThisProgram();
    QString databasePath = location.path();
    try {
        databasePath = location.prepared();
    } catch (const Failure& failure) {
        // The window still opens; an import then names the path and what is wrong.
        qWarning("%s", qPrintable(failure.reportText()));
    }
    Form2 form2(selection, databasePath);
    Form1 form1(selection, form2, databasePath);
    ShowWindow(form1);
    try {
        if (const std::optional<StartFile> start = startFileOf(QApplication::arguments())) {
            form1.setVbCodePage(start->codePage);
            if (start->isProject)
                form1.ListProjectForms(start->path);
            else
                form1.OpenWholeForm(start->path);
        }
    } catch (...) {
        ReportFailure(&form1, failureInFlight());
    }
    return QApplication::exec();
}
