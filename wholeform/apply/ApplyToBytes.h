#pragma once

#include "CodeSection.h"
#include "EmbeddedPlan.h"

#include "AnsiCodePage.h"
#include "CodePageCheck.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// What applying the plan to a form would do to it.
enum class ApplyState {
    Changes,     // the file's bytes change
    Current,     // the file already holds exactly that procedure
    NothingToDo, // no rule to write and no procedure of Fenwold's to update
    Refused,     // a resize procedure that Fenwold did not write, or that was edited since; or two of them
};

struct AppliedForm {
    ApplyState state = ApplyState::NothingToDo;
    // The whole new file (Changes and Current).
    QByteArray bytes;
    // Why it was refused, naming the line where the procedure starts, or the lines of two declarations.
    QString refusal;
    // Refused for a procedure that someone else wrote or that was edited since, which the replace choice replaces.
    bool replaceable = false;
    // The line where the procedure in the form starts, 0 for none, and who wrote it.
    int64_t procedureLine = 0;
    ProcedureOrigin origin = ProcedureOrigin::Empty;
    // Changes: the procedure replaced is one that someone else wrote or that was edited since, which exists nowhere
    // else and so must be kept.
    bool replacesOthers = false;
    // What changed since the plan the procedure carries (StartingPlan::changes).
    QStringList changes;
    // With ApplyChoices::checkCodePage: where the code page does not fit the form's description, none where it fits.
    std::optional<CodePageMismatch> codePageMismatch;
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
    // Whether the code page is checked against the description the reading found (checkCodePage).
    bool checkCodePage = false;
};

// The form's bytes with its resize procedure, as procedureWithPlan writes it, in place of the one there (or after
// the last line when there is none); every other byte stays, the procedure in the file's code page and line ends.
// Refused, whatever the replace choice, for a form that declares the procedure twice or would then.
// Throws Failure as readFormLayout, findCodeSection and readPlanText do.
AppliedForm applyToBytes(const QByteArray& bytes, const QString& displayName, const ApplyChoices& choices);

// The procedure's text (CR LF) in the code page and with the line ends of that code section.
QByteArray encodedProcedure(const QString& procedure, const CodeSection& section);
