#pragma once

#include "FormLayout.h"
#include "LayoutRules.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The words of the plan: "width", "height", "right" and "bottom" follow all of the owner's growth, as the
// dialog's four rules do; "width/2", "height*2/3" widen or heighten the object by that part of it, and
// "left/2", "top*3/4" move it by that part. Per axis the part that moves and the part that widens add up to
// at most 1.
QString ruleWord(ResizeRule rule, GrowthShare share = WholeGrowth);
struct PlanWord {
    ResizeRule rule;
    GrowthShare share;
};
// The rule and share of a word exactly as written (a part of 1, "width/1" or "left/1", is all of it);
// none for any other text.
std::optional<PlanWord> planWordNamed(const QString& word);
// The words of the object's rules, in the dialog's order of the rules.
QStringList planWordsOf(const Plan& plan, size_t object);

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
// rule the object cannot follow, one it cannot follow together with another (contradictingRule), or a rule given
// again with another share. The
// whole-form window reads the plan typed into it with this, without a file name.
Plan readPlanText(const QString& text, const FormLayout& layout, const QString& fileName = {});

// Why the object cannot follow the rule in the plan: the text of the refusal, or of the rule it contradicts
// (contradictingRule), as the plan file and the whole-form window say it; empty when it can.
QString planRefusalText(const FormLayout& layout, const Plan& plan, size_t object, ResizeRule rule,
                        GrowthShare share = WholeGrowth);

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
