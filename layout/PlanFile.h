#pragma once

#include "FormLayout.h"
#include "LayoutRules.h"

#include <QString>
#include <QStringList>

#include <vector>

// The plan as the user edits it: one line per object with a size that the code can name, its label and
// then its rules' words (those of `code`), separated by blanks; a fixed object has its label alone.
// A form that keeps its size gets a comment line first, saying why nothing follows it. Lines end in LF.
QString planText(const FormLayout& layout, const Plan& plan);

// A wrong plan file: what is wrong and on which line, for a usage error.
struct PlanFileError {
    QString message;
};

// Reads a plan written like planText, with LF or CR LF and an optional byte-order mark: blank lines and lines that
// begin with ' are skipped; an object the text does not name stays fixed. Throws PlanFileError naming the line for a
// label the form does not have (or names twice), an unknown word, or a rule the object cannot follow.
Plan readPlanText(const QString& text, const FormLayout& layout);

// What a lenient reading kept and set aside: the plan of the lines that still fit the form, which objects a line
// named, and, in the order met, the labels the form no longer has and the "LABEL WORD" rules that no longer fit
// (an unknown word, or one the object can no longer follow). A label named again is skipped.
struct LenientPlan {
    Plan plan;
    std::vector<bool> named;
    QStringList goneLabels;
    QStringList droppedRules;
};

// Reads a plan as readPlanText does, for the plan a procedure carries from an earlier design of the form: what no
// longer fits is set aside instead of refused. Never throws PlanFileError.
LenientPlan readPlanTextLeniently(const QString& text, const FormLayout& layout);
