#pragma once

#include "CodeSection.h"

#include "FormLayout.h"
#include "LayoutRules.h"

#include <QString>
#include <QStringList>

#include <optional>

// The procedure that procedure, preview, apply and --output all write: writeProcedure's text with, at the end of
// its header comment, one comment line per control that follows a rule ("' Plan: LABEL RULE..."), the controls
// that stay many to a line ("' Plan, fixed: LABEL LABEL..."), and a line with the check sum of
// all its other lines, by which a later apply tells an untouched procedure from one edited by hand. CR LF.
QString procedureWithPlan(const FormLayout& layout, const Plan& plan);

// Who wrote the procedure found in a form: Fenwold (its check sum matches), Fenwold and then a person (it has one
// that does not match), someone else (no check sum), or nobody (only blank and comment lines inside).
enum class ProcedureOrigin { Fenwold, EditedByHand, SomeoneElse, Empty };
// The lines from Sub to End Sub. The sum ignores letter case and blanks at line ends, which VB's editor may change.
ProcedureOrigin procedureOrigin(const QStringList& lines);

// The plan the form starts from, and what changed since a plan carried by its procedure was written.
struct StartingPlan {
    Plan plan;
    // Whether it came from the procedure in the form.
    bool embedded = false;
    // One text per kind of change (new controls, labels gone, rules no longer followed), for a comment line.
    QStringList changes;
};

// The plan a procedure of Fenwold's carries (edited or not), read leniently: labels no longer on the form and
// rules an object can no longer follow are dropped, and controls it does not name get the inferred rules. Without
// such a procedure, the inferred plan.
StartingPlan startingPlan(const FormLayout& layout, const std::optional<ResizeProcedureSpan>& procedure);
