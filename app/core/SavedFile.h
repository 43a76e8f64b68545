#pragma once

#include <QByteArray>
#include <QString>

// Writes the bytes as the whole file at path through a temporary file renamed over it, so that a failure leaves
// the old file. Throws Failure::PathFileAccess naming the path when any step fails.
void saveFile(const QString& path, const QByteArray& bytes);
