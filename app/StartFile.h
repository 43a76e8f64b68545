#pragma once

#include "AnsiCodePage.h"

#include <QString>
#include <QStringList>

#include <optional>

// The program's command line: fenwold [--encoding NAME] [FILE], --help, --version. Qt takes its own options
// (-platform, -style ...) when the application is made; before that they are still among the arguments.
struct ProgramArguments {
    bool help = false;
    bool version = false;
    AnsiCodePage codePage;
    // As given; empty without one.
    QString file;
    // The first fault of the command line, in the user's language; empty when there is none.
    QString usageError;
};

// The arguments after the program's name. With qtOptionsLeft, only what Qt's options cannot hide is judged (an
// --encoding without a known name), not options unknown to the program nor a second file.
ProgramArguments parseProgramArguments(const QStringList& arguments, bool qtOptionsLeft = false);

// What the program opens at start: a project (.vbp) listed in the main window, or a form file in the whole-form
// window, read in the code page of --encoding NAME (CP932 without it).
struct StartFile {
    // Absolute, as the main window lists forms.
    QString path;
    AnsiCodePage codePage;
    bool isProject = false;
};

// The file of the command line; none without one.
std::optional<StartFile> startFileOf(const ProgramArguments& arguments);

// A text of the program's own (its usage and usage errors) in the user's language, also before the application
// object exists: Japanese under a Japanese locale, English under any other.
QString programText(const char* source);
