#pragma once

#include <optional>

struct ProgramArguments;

// Answers --help and --version, and an --encoding without a known name, before the window system is reached, so
// that they work without a display: the text on standard output (an error and the usage on standard error) and
// the exit status; none when the program goes on. Other arguments (a .vbp or .frm file, as the desktop entry
// passes it, and Qt's own options) are left to the program.
std::optional<int> answerInformationOption(int argc, char* argv[]);

// After Qt took its own options: the usage error among what is left on standard error and exit status 2, none
// without one.
std::optional<int> answerUsageError(const ProgramArguments& arguments);
