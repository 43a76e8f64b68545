#pragma once

#include "ApplyToFile.h"
#include "FormLayout.h"
#include "FormPaint.h"
#include "LayoutRules.h"
#include "RunProcedure.h"

#include "AnsiCodePage.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

// The result of running the procedure's text at one client size: the placements, or the failure's number and
// description (which names the line).
struct WholeFormRun {
    std::vector<Placement> placements;
    std::optional<int> failureNumber;
    QString failureText;
};

// The whole-form window without widgets: one form file read, the plan being edited, which rules each object may
// follow and why not, the procedure's text, the run at a size and the pairs the plan makes overlap. The form file
// is read when opened and written only by writeToForm.
class WholeFormModel {
public:
    // Reads the form. Throws Failure as readFormLayout does; the model keeps what it held before.
    void open(const QString& path, const AnsiCodePage& codePage = {});
    bool isOpen() const { return !m_layout.objects.empty(); }

    const QString& path() const { return m_path; }
    const AnsiCodePage& codePage() const { return m_codePage; }
    // What fenwold-cli says on standard error of the form when the code page does not fit its names and captions,
    // and when the plan its procedure may carry could not be read (unreadablePlanNotice), one line each; empty when
    // neither is so.
    const QString& notices() const { return m_notices; }
    const FormLayout& layout() const { return m_layout; }
    const FormPaint& paint() const { return m_paint; }
    const Plan& plan() const { return m_plan; }
    // Whether the plan the form opened with came from its procedure.
    bool embedded() const { return m_embedded; }
    // The form's name, for the window's title.
    QString formName() const;

    // Why the object has no size at run time (a menu, a timer, a control invisible at run time); empty when
    // it has one.
    QString withoutSizeReason(size_t object) const;
    // Why the object cannot follow the rule (the plan file's text); empty when it can.
    QString refusalText(size_t object, ResizeRule rule) const;

    // Sets or clears one rule, with all of the owner's growth or a share of it (NoGrowth clears it). Throws
    // Failure::InvalidArgument with the refusal for a rule the object cannot follow, or not with that share.
    void setRule(size_t object, ResizeRule rule, bool on);
    void setRule(size_t object, ResizeRule rule, GrowthShare share);
    // The plan the design suggests.
    void useInferredPlan();
    // The plan as a plan file holds it, and one read from such a text (throws Failure naming the line).
    QString planText() const;
    void readPlan(const QString& text, const QString& fileName = {});

    // The procedure's text for the plan, as procedure and apply write it (CR LF).
    const QString& procedureText() const { return m_procedure; }
    // Runs that very text at the client size (twips). Never throws for a failure of the text or the run.
    WholeFormRun run(ClientSize client) const;
    // The pairs the plan makes overlap.
    std::vector<std::pair<size_t, size_t>> overlaps() const;

    // The name of the form's resize procedure, as the refusals name it.
    QString procedureName() const;
    // The backup the first write keeps beside the form, and whether the next write makes it (there is none yet).
    QString backupPath() const;
    bool makesBackup() const;
    // What writeToForm would do now, as apply --check finds it: for a procedure that someone else wrote or edited
    // the refusal naming its line and the file that would keep it once replaced. Throws Failure as reading the form
    // does.
    AppliedFile previewWrite() const;
    // Writes the procedure into the form file as apply does, keeping the backups; with replace, over a procedure
    // that someone else wrote or edited too, and says where the file as it was keeps it. Throws Failure, the file
    // untouched, for such a procedure without replace and for a form that would declare it twice, and for any
    // failure of reading or writing.
    AppliedFile writeToForm(bool replace = false) const;

private:
    void planChanged();
    // The form's code page and the plan being edited, as apply takes them.
    ApplyChoices applyChoices(bool replace) const;

    QString m_path;
    AnsiCodePage m_codePage;
    QString m_notices;
    FormLayout m_layout;
    FormPaint m_paint;
    Plan m_plan;
    bool m_embedded = false;
    QString m_procedure;
};
