#pragma once

#include "ClientSize.h"
#include "FormLayout.h"
#include "ProcedureFailure.h"

#include <QString>

#include <cstdint>
#include <vector>

// Where one object with a run-time size ends up, in the twips the form file stores; the design value for
// a property that no statement sets. The object is named by its place in FormLayout::objects (its label
// is codeName), so that a form of many objects keeps no second copy of every label.
struct Placement {
    size_t object = 0;
    int64_t left = 0;
    int64_t top = 0;
    int64_t width = 0;
    int64_t height = 0;
};

// Parses the text of a Form_Resize procedure in the subset writeProcedure writes and runs it on the
// design geometry of the layout with the form's client area at the given size (never minimized): the
// form's ScaleWidth is the width in its scale units, 15 twips a pixel. Controls aligned on the form are
// first stretched and moved by the growth of the client area, as VB does before the event. Returns one placement per
// object with a run-time size, in file order. Each statement runs as soon as it is parsed, yet a failure of the text
// anywhere wins over one of the run, as if the whole text were parsed first. Throws Failure with the line number:
// ProcedureFailure::TextError for any other text, ObjectRequired, NotSupported (also a Move on an object without a
// size), InvalidValue for a negative size, OwnerAfterChild, DivisionByZero.
std::vector<Placement> runProcedure(const QString& text, const FormLayout& layout, ClientSize client);
// The same run on a form whose controls an earlier run left where its placements say, as while the user
// drags the form from one size to the next; VB aligns the bars from the new client size alone.
std::vector<Placement> runProcedure(const QString& text, const FormLayout& layout, ClientSize client,
                                    const std::vector<Placement>& before);

// The design placements: what the run gives when no statement moves anything.
std::vector<Placement> designPlacements(const FormLayout& layout);
