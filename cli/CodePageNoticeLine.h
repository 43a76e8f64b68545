#pragma once

#include "AnsiCodePage.h"
#include "CodePageCheck.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// The line for standard error when the code page does not fit the VB file at path (checkCodePageOfFile), with
// what to do; empty when it fits.
QString codePageNoticeLine(const QString& path, const AnsiCodePage& codePage);
// The same for a form's bytes, already read, whose description ends at the byte offset descriptionEnd.
QString codePageNoticeLine(const QString& path, QByteArrayView bytes, const AnsiCodePage& codePage,
                           qsizetype descriptionEnd);
// The same for a form whose reading checked its code page already (none: it fits), or, when that reading failed, for
// the file at path read again, its description's end being known (-1: not known).
QString codePageNoticeLine(const QString& path, const std::optional<CodePageMismatch>& mismatch);
QString codePageNoticeLine(const QString& path, const AnsiCodePage& codePage, qsizetype descriptionEnd);
