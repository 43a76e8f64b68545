#pragma once

#include <QString>

// The system clipboard, as plain text.
void ClearClipboard();
void SetClipboardText(const QString& text);
QString ClipboardText();
