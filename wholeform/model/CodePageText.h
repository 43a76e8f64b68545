#pragma once

#include <QByteArray>
#include <QString>

// Whether the code page can write every character of the text; a character that the reading could not
// decode (U+FFFD) counts as one it cannot write.
bool writableIn(const QString& text, const QByteArray& codePage);

// The text with each character that the code page cannot write replaced by '?'.
QString asWritableIn(const QString& text, const QByteArray& codePage);
