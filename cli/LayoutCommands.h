#pragma once

#include "CliCommands.h"

// plan, procedure and preview: the form file read without a database. A Failure, a wrong plan file's among
// them, propagates to the caller's handler.
CliResult runLayoutCommand(const CliRequest& request);
