#pragma once

#include "FormApply.h"

#include <QString>
#include <QStringList>

// Whether an apply writes the form, shows what it would change, or only tells whether it would.
enum class ApplyMode { Write, DryRun, Check };

struct FormFileResult {
    ApplyState state = ApplyState::NothingToDo;
    QString refusal;
    QStringList changes;
    // DryRun: the unified diff of the change (the text decoded from the form's code page).
    QString diff;
};

// Applies the plan to the form file at path (applyToBytes), and in Write mode replaces the file safely
// (replaceFile), first removing what a killed apply left beside it; with keepBackup the file from before the first
// write stays as FORM.frm.bak. Throws Failure, the file untouched, a wrong --plan text's among them.
FormFileResult applyFormFile(const QString& path, const ApplyChoices& choices, ApplyMode mode, bool keepBackup = true);
