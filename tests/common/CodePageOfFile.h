#pragma once

#include "AnsiCodePage.h"
#include "CodePageCheck.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The code page's check as the commands make it on the bytes they read: a project's whole, a form's description to
// where its reading found the end. None for a file that cannot be read.
std::optional<CodePageMismatch> checkFormCodePage(const QByteArray& bytes, const AnsiCodePage& codePage = {});
std::optional<CodePageMismatch> checkCodePageOfFile(const QString& path, const AnsiCodePage& codePage = {});
