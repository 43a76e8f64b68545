#pragma once

#include "Failure.h"

#include <QString>

struct sqlite3;

// The Failure for SQLite's return code `code` on db (null when there is no connection) while doing `action`
// on the database file at path. The number is SQLite's primary code; the description names the path, says
// plainly when the file is missing, locked by another program or no SQLite database (an Access/Jet one named
// as such), and otherwise quotes SQLite's message.
Failure sqliteFailure(sqlite3* db, int code, const QString& path, const QString& action);
