#pragma once

#include <QString>

class VbListBox;
class VbWindow;

// The form import command of Form1: imports the form file of lstForms' chosen line and lists its
// objects in lstObj. Shows its guidance or ReportFailure itself; never throws.
void ImportForm(VbWindow& form1, const VbListBox& lstForms, VbListBox& lstObj, const QString& databasePath);
