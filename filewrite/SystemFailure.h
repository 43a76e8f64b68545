#pragma once

#include <QString>

// VB's number for what the system said (errno): 61 for a full disk, 70 for a refusal, 57 for an I/O error...
int failureNumberFor(int error);

// What the system said, in the language of the texts: no space left, permission denied, a read-only file system,
// an I/O error; the system's own text for the rest.
QString systemCause(int error);

// Throws Failure: the text of what failed, the cause, and what that leaves as it was.
[[noreturn]] void throwSystemFailure(const QString& what, int error, const QString& after = {});

// "The file is as it was", after a cause.
QString fileUnchanged();
