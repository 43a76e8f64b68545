#pragma once

#include "FormLayout.h"
#include "LayoutRules.h"
#include "MinimumClient.h"

#include <QString>

// The complete Form_Resize procedure for the plan (MDIForm_Resize for an MDI form): "Private Sub
// Form_Resize()" to "End Sub", lines
// ended by CR LF, comments in ASCII and names as the form spells them. It does nothing while the form
// is minimized or smaller than the least client area at which every width and height it assigns is
// still 0 or more; it refers to the form as Me and measures each owner by its ScaleWidth and
// ScaleHeight where it has them (else by its Width and Height), in the units the owner's children use
// at run time; owners come before the objects inside them. The header comment names what the code
// assumes and every object it leaves out. Linear in the number of objects.
// Throws Failure::InvalidArgument naming the object and refusalText when the plan holds a rule that refusalOf refuses.
QString writeProcedure(const FormLayout& layout, const Plan& plan);
