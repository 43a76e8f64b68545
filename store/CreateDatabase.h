#pragma once

#include <QString>

// Creates a new database at path holding an empty OBJTBL made from the project's schema (objtbl.sql, built
// in). Never overwrites: a file that exists there is a Failure (58) and stays as it was. A file that cannot
// be made is a Failure naming the path; a half-made one is removed.
void CreateObjectDatabase(const QString& path);
