#pragma once

#include "ObjectRow.h"

#include <QString>

#include <vector>

// Every row of OBJTBL in the database at databasePath, in the order the rows were stored. Throws Failure as
// opening an ObjectTable and reading a ResultSet do (a missing or wrong database; a null, a text where a
// number belongs, a number outside 32 bits).
std::vector<ObjectRow> ReadObjectsInStoredOrder(const QString& databasePath);
