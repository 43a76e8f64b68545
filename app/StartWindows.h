#pragma once

#include "Module1.h"
#include "StartFile.h"

#include <functional>
#include <memory>
#include <optional>

class Form1;
class Form2;
class WholeFormWindow;

// The windows of a run of the program, by its start file: for a form file the whole-form window alone, so that
// closing it ends the program; else the main window, with a project's forms listed.
class StartWindows {
public:
    // databasePath: where the main window keeps OBJTBL, asked for only when the main window opens.
    StartWindows(const ProgramArguments& arguments, const std::function<QString()>& databasePath);
    ~StartWindows();
    StartWindows(const StartWindows&) = delete;
    StartWindows& operator=(const StartWindows&) = delete;

    // False when the form file could not be read: its failure was shown and no window is open.
    bool opened() const { return m_opened; }
    // None where the start file did not open it.
    Form1* mainWindow() const { return m_form1.get(); }
    WholeFormWindow* wholeFormWindow() const { return m_wholeForm.get(); }

private:
    Module1 m_selection;
    std::unique_ptr<Form2> m_form2;
    std::unique_ptr<Form1> m_form1;
    std::unique_ptr<WholeFormWindow> m_wholeForm;
    bool m_opened = true;
};
