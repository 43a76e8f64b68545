#pragma once

#include "ModalSeam.h"

// Every message box of the program: the text, an OK button, no icon or the exclamation icon, titled
// with the application's title. Returns when closed.
inline const QString ApplicationTitle = QStringLiteral("Fenwold");

void ShowMessage(QWidget* parent, const QString& text, MessageIcon icon = MessageIcon::None);

// A question with Yes (the default button) and No; true for Yes. Returns when answered.
bool AskYesNo(QWidget* parent, const QString& text);
