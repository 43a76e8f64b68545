#pragma once

#include "ApplyToBytes.h"

#include <QString>

// Whether an apply writes the form, shows what it would change, or only tells whether it would.
enum class ApplyMode { Write, DryRun, Check };

// The outcome for the form file, with what the mode adds to it.
struct AppliedFile {
    ApplyOutcome outcome;
    // DryRun: the unified diff of the change (the text decoded from the form's code page).
    QString diff;
    // Where the file as it was keeps a replaced procedure that someone else wrote or edited: written there (Write),
    // or to be written there (Check and DryRun, and Refused for the replace choice); empty for none.
    QString keptIn;
};

// Applies the plan to the form file at path (applyToBytes); in Write mode the file is replaced under its lock
// (FileReplacement), keeping with keepBackup the file from before the first write as FORM.frm.bak, and always the
// file as it was before a procedure someone else wrote or edited is replaced (keptIn). Throws Failure, the file
// untouched, a wrong --plan text's among them.
AppliedFile applyFormFile(const QString& path, const ApplyChoices& choices, ApplyMode mode, bool keepBackup = true);
