#pragma once

#include <optional>

// Answers --version and --help of the program before the window system is reached, so that both work
// without a display; the exit status when one was asked for, else none. Other arguments (a .vbp or .frm
// file, as the desktop entry passes it, and Qt's own options) are left to the program.
std::optional<int> answerInformationOption(int argc, char* argv[]);
