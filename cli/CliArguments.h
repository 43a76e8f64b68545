#pragma once

#include "AnsiCodePage.h"
#include "CliCommand.h"
#include "LayoutOptions.h"
#include "ResizeRule.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the command line asks for: fenwold-cli [--db PATH] [--encoding NAME] COMMAND [ARGUMENTS].
struct CliRequest {
    // None only when the command line names no known command.
    std::optional<CliCommand> command;
    // The --db path; empty for db.mdb beside the executable.
    QString databasePath;
    // The command's own arguments, options removed: the project, form or database path, or the label.
    QStringList operands;
    // The rules of `code`, in the order given.
    std::vector<ResizeRule> rules;
    // The code page of --encoding, before or after the command; none when not given.
    std::optional<AnsiCodePage> codePage;
    // objects --json.
    bool json = false;
    // For help, --help and COMMAND --help: the command whose usage is asked for; none for the whole tool.
    std::optional<CliCommand> helpTopic;
    // The options of plan, procedure, preview and apply.
    LayoutOptions layout;
    // Not empty when the command line is wrong: what is wrong, for standard error with the usage.
    QString usageError;

    // The code page that a command reads VB files in: the one given, else CP932.
    AnsiCodePage vbFileCodePage() const { return codePage.value_or(AnsiCodePage()); }
};

// Reads the arguments after the program's name. Never throws; a wrong command line sets usageError.
CliRequest ParseCliArguments(const QStringList& arguments);
