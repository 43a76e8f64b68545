#pragma once

#include "CodeSection.h"

#include "FormLayout.h"
#include "LayoutRules.h"

#include <QString>
#include <QStringList>

#include <optional>

// The procedure that procedure, preview, apply and --output all write: writeProcedure's text with, at the end of
// its header comment, the plan, the controls that follow the same rules on one line ("' Plan, right bottom: LABEL
// LABEL...", the ones that stay "' Plan, fixed: ..."), wrapped as the header's other lines, and a line with the
// check sum of its code, by which a later apply tells an untouched procedure from one edited by hand. CR LF.
QString procedureWithPlan(const FormLayout& layout, const Plan& plan);

// Who wrote the procedure found in a form: Fenwold (its check sum matches), Fenwold and then a person (it has one
// that does not match), someone else (no check sum), or nobody (only blank and comment lines inside).
enum class ProcedureOrigin { Fenwold, EditedByHand, SomeoneElse, Empty };
// The lines from Sub to End Sub. The sum leaves out the plan lines, which the user may edit, blank lines, letter
// case and blanks around lines, which VB's editor may change; that of a procedure written with one plan line per
// control ("' Check sum: ...") covers its plan lines and blank lines too, as it did.
ProcedureOrigin procedureOrigin(const QStringList& lines);

// The plan the form starts from, and what changed since a plan carried by its procedure was written.
struct StartingPlan {
    Plan plan;
    // Whether it came from the procedure in the form.
    bool embedded = false;
    // One text per kind of change (new controls, labels gone, rules no longer followed), for a comment line.
    QStringList changes;
};

// The plan a procedure of Fenwold's carries (edited or not, in either format), read leniently: labels no longer on
// the form and rules an object can no longer follow are dropped, and controls it does not name get the inferred
// rules. Without such a procedure, the inferred plan.
StartingPlan startingPlan(const FormLayout& layout, const std::optional<ResizeProcedureSpan>& procedure);

// What is said of a form whose code section could not be read (CodeSection::unreadable): why, and that the plan its
// procedure may carry was not read; empty for one that was read.
QString unreadablePlanNotice(const CodeSection& section);
