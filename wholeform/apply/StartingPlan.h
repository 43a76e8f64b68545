#pragma once

#include "CodeSection.h"

#include "FormLayout.h"
#include "LayoutRules.h"

#include <QString>
#include <QStringList>

#include <optional>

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
