#pragma once

#include "AnsiCodePage.h"

#include <QByteArrayView>
#include <QString>

// The line for standard error when the code page does not fit the VB file at path (checkCodePageOfFile), with
// what to do; empty when it fits.
QString codePageNoticeLine(const QString& path, const AnsiCodePage& codePage);
// The same for a form's bytes, already read, whose description ends at the byte offset descriptionEnd.
QString codePageNoticeLine(const QString& path, QByteArrayView bytes, const AnsiCodePage& codePage,
                           qsizetype descriptionEnd);
