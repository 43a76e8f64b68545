#include "CliArguments.h"
#include "CliCommands.h"
#include "CliOutput.h"
#include "CliTranslation.h"
#include "Failure.h"

#include "LayoutOptions.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTranslator>

#include <csignal>
#include <memory>
#include <optional>

int main(int argc, char* argv[]) {
#ifdef SIGPIPE
    // A reader that stops early (fenwold-cli objects | head) ends the output, not the process by a signal.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    // Only a picture needs fonts, and then without a display.
    std::unique_ptr<QCoreApplication> app;
    // Where the GUI object's runtime files go when the session has no such folder; mode 0700, as Qt wants.
    std::optional<QTemporaryDir> runtimeDir;
    if (asksForPicture(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.emplace().isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()));
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("fenwold-cli"));
    QTranslator translator;
    LibraryTranslator libraryTexts;
    installCliTranslation(translator, libraryTexts);

    const CliResult result = RunCliRequest(ParseCliArguments(QCoreApplication::arguments().sliced(1)));
    const bool written = writeUtf8(stdout, result.output);
    writeUtf8(stderr, result.errors);
    if (!written && result.exitStatus == ExitSuccess) {
        writeUtf8(stderr, Failure(Failure::DeviceIO,
                                  QCoreApplication::translate("fenwold-cli", "標準出力に書き込めませんでした"))
                                  .reportText() +
                              u'\n');
        return ExitFailure;
    }
    return result.exitStatus;
}
