#pragma once

#include <QString>

#include <cstdio>

// Writes the text to the stream as UTF-8 and flushes it. False when the stream refused it (a closed pipe,
// a full disk).
bool writeUtf8(std::FILE* stream, const QString& text);
