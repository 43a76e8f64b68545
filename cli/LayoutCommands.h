#pragma once

#include "CliCommands.h"

// plan, procedure and preview: the form file read without a database. A wrong plan file is a usage
// error (ExitBadUsage); a Failure propagates to the caller's handler.
CliResult runLayoutCommand(const CliRequest& request);

// The text of a --plan file, read as UTF-8. Throws Failure (53, 70) when it cannot be opened.
QString readPlanFile(const QString& path);
