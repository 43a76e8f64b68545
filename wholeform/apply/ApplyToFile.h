#pragma once

#include "ApplyToBytes.h"

#include <QString>
#include <QStringList>

// Whether an apply writes the form, shows what it would change, or only tells whether it would.
enum class ApplyMode { Write, DryRun, Check };

struct FormFileResult {
    ApplyState state = ApplyState::NothingToDo;
    QString refusal;
    // Refused for a procedure that the replace choice replaces.
    bool replaceable = false;
    // The line where the form's procedure starts, 0 for none, and who wrote it.
    int64_t procedureLine = 0;
    ProcedureOrigin origin = ProcedureOrigin::Empty;
    QStringList changes;
    // DryRun: the unified diff of the change (the text decoded from the form's code page).
    QString diff;
    // Where the file as it was keeps a replaced procedure that someone else wrote or edited: written there (Write),
    // or to be written there (Check and DryRun, and Refused for the replace choice); empty for none.
    QString keptIn;
    // AppliedForm::codePageMismatch.
    std::optional<CodePageMismatch> codePageMismatch;
};

// Applies the plan to the form file at path (applyToBytes); in Write mode the file is replaced under its lock
// (FileReplacement), keeping with keepBackup the file from before the first write as FORM.frm.bak, and always the
// file as it was before a procedure someone else wrote or edited is replaced (keptIn). Throws Failure, the file
// untouched, a wrong --plan text's among them.
FormFileResult applyFormFile(const QString& path, const ApplyChoices& choices, ApplyMode mode, bool keepBackup = true);
