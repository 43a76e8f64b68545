#pragma once

#include "AnsiCodePage.h"

#include <QString>

// The line for standard error when the code page does not fit the VB file at path (checkCodePageOfFile), with
// what to do; empty when it fits.
QString codePageNoticeLine(const QString& path, const AnsiCodePage& codePage);
