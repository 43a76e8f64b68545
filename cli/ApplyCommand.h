#pragma once

#include "CliCommands.h"

// apply FORM.frm or PROJECT.vbp: one line per form, on standard output when it was written, already current or had
// nothing to do, on standard error when it was refused or failed; --dry-run prints the diffs instead and --check
// only the forms that would change. ExitFailure when any form was refused or failed, or, with --check, would
// change; a wrong --plan file is a usage error.
CliResult runApplyCommand(const CliRequest& request);
