#include "DatabaseLocation.h"
#include "Failure.h"
#include "ProgramOptions.h"
#include "StartFile.h"
#include "StartWindows.h"
#include "ToolkitTexts.h"
#include "WholeFormTranslation.h"

int main(int argc, char* argv[]) {
    if (const std::optional<int> answered = answerInformationOption(argc, argv))
        return *answered;
    WindowLanguageApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fenwold"));
    QApplication::setApplicationVersion(QStringLiteral(FENWOLD_VERSION));
    if (!InstallJapaneseToolkitTexts(app))
        qWarning("Qt's Japanese translation (qt6-translations-l10n) is missing: the file dialog stays English");
    // Installed last, so that it is asked before Qt's Japanese texts.
    WholeFormTranslator wholeFormTexts;
    QCoreApplication::installTranslator(&wholeFormTexts);
    const ProgramArguments arguments = parseProgramArguments(QCoreApplication::arguments().sliced(1));
    if (const std::optional<int> answered = answerUsageError(arguments))
        return *answered;
    const StartWindows windows(arguments, [] {
        const DatabaseLocation location = DatabaseLocation::ofThisProgram();
        try {
            return location.prepared();
        } catch (const Failure& failure) {
            // The window still opens; an import then names the path and what is wrong.
            qWarning("%s", qPrintable(failure.reportText()));
            return location.path();
        }
    });
    if (!windows.opened())
        return 1;
    return QApplication::exec();
}
