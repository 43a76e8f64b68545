#pragma once

#include "CliCommand.h"

#include <QString>

#include <optional>

// The command of that name as typed on the command line ("forms", "init-db" ...); none for another word.
std::optional<CliCommand> commandNamed(const QString& name);

// The usage of the whole tool: the options and one line per command. Ends with a line break.
QString generalUsage();
// The usage of one command: its synopsis and what it does. Ends with a line break.
QString commandUsage(CliCommand command);
