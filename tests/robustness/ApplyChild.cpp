// One apply of a form in a process of its own, held where a test says, for two applies at once.
// Usage: robustness_applychild FORM STEP|- [--replace]
// At the named step of the replacement it prints "held STEP" and waits for a line on its standard input. At the
// end it prints "state NUMBER KEPT-IN" or "failure NUMBER DESCRIPTION", in UTF-8.
#include "Failure.h"
#include "ApplyToFile.h"
#include "ReplaceCalls.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3)
        return 2;
    const QString hold = arguments[2];
    static const QStringList Steps{"Locked", "Read", "Written", "Checked", "BackedUp", "Renamed", "Unlocking"};
    ReplaceCalls::current().reached = [&hold](ReplaceStep step) {
        if (Steps.value(int(step)) != hold)
            return;
        std::printf("held %s\n", qPrintable(hold));
        std::fflush(stdout);
        char line[16];
        [[maybe_unused]] const char* read = std::fgets(line, sizeof line, stdin);
    };
    try {
        ApplyChoices choices;
        choices.replace = arguments.contains(QStringLiteral("--replace"));
        const AppliedFile result = applyFormFile(arguments[1], choices, ApplyMode::Write);
        std::printf("state %d %s\n", int(result.outcome.state), result.keptIn.toUtf8().constData());
        return 0;
    } catch (const Failure& failure) {
        std::printf("failure %d %s\n", failure.number(), failure.description().toUtf8().constData());
        return 1;
    }
}
