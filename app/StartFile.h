#pragma once

#include "AnsiCodePage.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the program opens at start: a project (.vbp) listed in the main window, or a form file in the whole-form
// window, read in the code page of --encoding NAME (CP932 without it).
struct StartFile {
    QString path;
    AnsiCodePage codePage;
    bool isProject = false;
};

// The file and --encoding among the arguments that Qt left; none without a file. Throws Failure::InvalidArgument
// for --encoding without a name or with one Qt's decoders do not know.
std::optional<StartFile> startFileOf(const QStringList& arguments);
