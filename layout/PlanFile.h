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

// The text of a plan file, read as UTF-8. Throws Failure: 53 when it is not there, 75 for a folder, 70 when it
// cannot be read.
QString readPlanFile(const QString& path);

// Reads a plan written like planText, with LF or CR LF and an optional byte-order mark: blank lines and lines that
// begin with ' are skipped; an object the text does not name stays fixed. Throws Failure 321 naming the file (when
// the plan comes from one) and the line for a label the form does not have (or names twice), an unknown word, a
// rule the object cannot follow, or one it cannot follow together with another (contradictingRule). The
// whole-form window reads the plan typed into it with this, without a file name.
Plan readPlanText(const QString& text, const FormLayout& layout, const QString& fileName = {});

// Why the object cannot follow the rule in the plan: the text of the refusal, or of the rule it contradicts
// (contradictingRule), as the plan file and the whole-form window say it; empty when it can.
QString planRuleRefusal(const FormLayout& layout, const Plan& plan, size_t object, ResizeRule rule);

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
// longer fits is set aside instead of refused. Never throws.
LenientPlan readPlanTextLeniently(const QString& text, const FormLayout& layout);
