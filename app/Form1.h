#pragma once

#include "FileOpenDialog.h"
#include "Module1.h"
#include "VbWindow.h"

#include "AnsiCodePage.h"

#include <memory>

class Form2;
class QLabel;
class QPushButton;
class VbListBox;
class WholeFormWindow;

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
    // The reading step of ReadProjectForms: the project's forms listed, a failure reported.
    void ListProjectForms(const QString& projectPath);
    // The whole-form window for the form file, opened (or brought up) in the code page given to the program.
    void OpenWholeForm(const QString& formPath);
    void setVbCodePage(const AnsiCodePage& codePage) { m_codePage = codePage; }
    WholeFormWindow* wholeFormWindow() const { return m_wholeForm.get(); }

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
    AnsiCodePage m_codePage;
    // Deleted where the window's header is included, so that this one needs only its name.
    struct WholeFormDeleter {
        void operator()(WholeFormWindow* window) const;
    };
    std::unique_ptr<WholeFormWindow, WholeFormDeleter> m_wholeForm;
};
