#pragma once

#include "ObjectRow.h"

#include <QByteArray>
#include <QString>

class ObjectTable;

// What every input must leave true, for the fuzz targets and for the replay of the inputs that once
// broke them. A Failure is a fine answer to any input; a broken promise aborts the process, so that
// libFuzzer keeps the input and a test run fails.

// A folder for the files of one fuzzing run, removed when the process ends.
QString FuzzFolder();

// Reads every item of bytes: no item holds a line end, item lines never go back nor pass the file's
// line count, the item count stays within the byte count, and reading past the end fails with
// Failure::InputPastEnd.
void CheckItemReading(const QByteArray& bytes);

// Writes bytes as the project file projectPath and reads its form paths: each lies below the
// project's directory and the list comes sorted.
void CheckProjectReading(const QByteArray& bytes, const QString& projectPath);

// Imports bytes as a form file into table, which holds exactly the row kept, inside a transaction that
// is then rolled back: the import either fails or lists one label per stored row, and afterwards the
// table holds the row kept again.
void CheckFormImport(const QByteArray& bytes, ObjectTable& table, const ObjectRow& kept);

// Applies the procedure to bytes that import, as written and with --replace: the result imports to the same rows,
// and applying it again changes nothing.
void CheckApply(const QByteArray& bytes);
