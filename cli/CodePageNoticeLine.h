#pragma once

#include "AnsiCodePage.h"
#include "CodePageCheck.h"
#include "FormFileReader.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// The line for standard error when the code page does not fit the VB file at path, with what to do; empty when it
// fits (none).
QString codePageNoticeLine(const QString& path, const std::optional<CodePageMismatch>& mismatch);
// The same for the bytes of a project, as read.
QString codePageNoticeLine(const QString& path, QByteArrayView bytes, const AnsiCodePage& codePage);
// The same for the bytes of a form, as read, whose description ends where its reading found it.
QString codePageNoticeLine(const QString& path, QByteArrayView bytes, const AnsiCodePage& codePage,
                           const FormFilePlace& descriptionEnd);
