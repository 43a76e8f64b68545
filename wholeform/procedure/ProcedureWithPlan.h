#pragma once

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

// The plan lines of a procedure of Fenwold's, of either format, as a plan file holds them, and the labels that are
// on more than one line, whose first line holds: a label copied to another line and left on its old one.
struct CarriedPlan {
    QString text;
    QStringList repeated;
};
// From the lines from Sub to End Sub of a procedure that has a check sum, edited or not; none for any other.
std::optional<CarriedPlan> carriedPlan(const QStringList& lines);
