// Placeholder until the import lands.
#include "ImportForm.h"

#include "VbControls.h"
#include "VbWindow.h"

void ImportForm(VbWindow&, const VbListBox&, VbListBox&, const QString&) {}
