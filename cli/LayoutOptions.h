#pragma once

#include "CliCommand.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The options of plan, procedure and preview.
struct LayoutOptions {
    // --plan FILE: the rules to follow instead of the inferred ones.
    QString planPath;
    // --size WIDTHxHEIGHT, twips (preview).
    int64_t clientWidth = -1;
    int64_t clientHeight = -1;
    // --png FILE (preview).
    QString pngPath;
    // --output FILE (procedure): the text in the form's code page and line ends.
    QString outputPath;
    // apply: --replace, --no-backup, --dry-run, --check.
    bool replace = false;
    bool noBackup = false;
    bool dryRun = false;
    bool check = false;
};

// The options with a value that the command takes: --plan for procedure, preview and apply, --output for
// procedure, --size and --png for preview.
std::vector<QLatin1String> layoutValuedOptions(CliCommand command);

// Sets apply's flag of that name; false when the command takes no such flag.
bool setApplyFlag(LayoutOptions& options, CliCommand command, const QString& argument);

// Sets the option from its value; the usage error, empty when the value is right.
QString setLayoutOption(LayoutOptions& options, QLatin1String name, const QString& value);

// The usage error of a layout command's operands and options, empty when they are right.
QString checkLayoutRequest(CliCommand command, const QStringList& operands, const LayoutOptions& options);

// Whether the command line asks for a picture, which needs a GUI application object (offscreen).
bool asksForPicture(int argc, char* argv[]);
