#pragma once

#include "FileOpenDialog.h"
#include "Module1.h"
#include "VbWindow.h"

class Form2;
class QLabel;
class QPushButton;
class VbListBox;

// The main window: the project's form list, the form's object list and the three commands.
class Form1 : public VbWindow {
    Q_OBJECT
public:
    // databasePath: db.mdb beside the executable in the program; a temporary one in tests.
    Form1(Module1& selection, Form2& form2, QString databasePath);

    void FitMainWindowControls();
    void ReadProjectForms();
    void ImportForm();
    void OpenResizeDialog();

    QPushButton* cmdP;
    QLabel* Label1;
    VbListBox* lstForms;
    QPushButton* cmdF;
    QLabel* Label2;
    VbListBox* lstObj;
    QPushButton* cmdE;
    FileOpenDialog CommonDialog1;

protected:
    void Load() override;
    void Resize() override;

private:
    Module1& m_selection;
    Form2& m_form2;
    QString m_databasePath;
};
