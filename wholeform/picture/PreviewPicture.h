#pragma once

#include "FormLayout.h"
#include "FormPaint.h"
#include "RunProcedure.h"

#include <QImage>

// The form at its design size on the left and at the new client size on the right, each drawn as VB6 draws
// it (FormPicture) under a heading with the form's name and client size, in twips: the design geometry as the
// rows store it, and the placements of runProcedure for this layout at that size. Needs a QGuiApplication
// (fonts).
QImage previewPicture(const FormLayout& layout, const FormPaint& paint, const std::vector<Placement>& resized,
                      ClientSize client);
