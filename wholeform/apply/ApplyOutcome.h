#pragma once

#include "ProcedureWithPlan.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// What applying the plan to a form would do to it.
enum class ApplyState {
    Changes,     // the file's bytes change
    Current,     // the file already holds exactly that procedure
    NothingToDo, // no rule to write and no procedure of Fenwold's to update
    Refused,     // a resize procedure that Fenwold did not write, or that was edited since; or two of them
};

// What applying the plan did to a form, or would do: the same whether the bytes, the file or the window asked.
struct ApplyOutcome {
    ApplyState state = ApplyState::NothingToDo;
    // Why it was refused, naming the line where the procedure starts, or the lines of two declarations.
    QString refusal;
    // Refused for a procedure that someone else wrote or that was edited since, which the replace choice replaces.
    bool replaceable = false;
    // The line where the procedure in the form starts, 0 for none, and who wrote it.
    int64_t procedureLine = 0;
    ProcedureOrigin origin = ProcedureOrigin::Empty;
    // What changed since the plan the procedure carries (StartingPlan::changes).
    QStringList changes;

    // Changes over a procedure that someone else wrote or that was edited since, which exists nowhere else and so
    // must be kept.
    bool replacesOthers() const {
        return state == ApplyState::Changes &&
               (origin == ProcedureOrigin::SomeoneElse || origin == ProcedureOrigin::EditedByHand);
    }
};
