#pragma once

#include "ObjectRow.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The rows the import stores for a form file's bytes. Throws Failure when they do not import.
std::vector<ObjectRow> importedRows(const QByteArray& bytes);

// The lines as a CP932 file with the given line end after every line, or after all but the last.
QByteArray formBytes(const QStringList& lines, const QByteArray& lineEnd = "\r\n", bool finalLineEnd = true);

// How many Sub statements of that procedure the text holds, in any of VB's spellings.
qsizetype procedureCount(const QString& text, const QString& name);
