#pragma once

#include "ApplyOutcome.h"
#include "CodeSection.h"

#include "AnsiCodePage.h"
#include "CodePageCheck.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The outcome, and the whole new file (Changes and Current).
struct AppliedBytes {
    ApplyOutcome outcome;
    QByteArray bytes;
};

// How the apply of one form goes.
struct ApplyChoices {
    AnsiCodePage codePage;
    // The text of --plan, which wins over the plan the form carries; none to start from that one.
    std::optional<QString> planText;
    // The file it was read from, for its failures.
    QString planFileName;
    // --replace: a procedure someone else wrote, or edited, is replaced too.
    bool replace = false;
    // Where the check of the code page goes (checkCodePage), none for no check: against the description the reading
    // found, or the whole file where the reading failed, as it may tell why. Set before anything later can fail.
    std::optional<CodePageMismatch>* codePageCheck = nullptr;
};

// The form's bytes with its resize procedure, as procedureWithPlan writes it, in place of the one there (or after
// the last line when there is none); every other byte stays, the procedure in the file's code page and line ends.
// Refused, whatever the replace choice, for a form that declares the procedure twice or would then.
// Throws Failure as readFormLayout, findCodeSection and readPlanText do.
AppliedBytes applyToBytes(const QByteArray& bytes, const QString& displayName, const ApplyChoices& choices);

// The procedure's text (CR LF) in the code page and with the line ends of that code section.
QByteArray encodedProcedure(const QString& procedure, const CodeSection& section);
