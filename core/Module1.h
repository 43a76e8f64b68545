#pragma once

#include <QString>

// The shared selection: the object chosen in lstObj. Only OpenResizeDialog writes it, only the
// load of Form2 reads it; it lives for the whole run and starts empty.
struct Module1 {
    QString SelectedObjName;
    QString SelectedObjIndex;
};
