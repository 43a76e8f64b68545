// Placeholder until the store lands.
#include "ObjectTable.h"
