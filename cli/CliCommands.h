#pragma once

#include "CliArguments.h"

#include <QString>

// What a command wrote and how it ended: the exit status, standard output and standard error.
struct CliResult {
    int exitStatus = 0;
    QString output;
    QString errors;
};

// Exit statuses of fenwold-cli.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitBadUsage = 2;

// Runs a request from ParseCliArguments: a usage error gives ExitBadUsage with the message and the usage; any
// exception of the command gives ExitFailure with the report text of failureInFlight (number, blank,
// description), as the program's failure message shows it, and no output. Never throws.
CliResult RunCliRequest(const CliRequest& request);
