// Placeholder until the import lands.
#include "FormImport.h"
