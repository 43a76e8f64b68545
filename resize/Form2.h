#pragma once

#include "DialogVariables.h"
#include "Module1.h"

#include <QString>

#include <memory>

class Form2Window;

// The resize code dialog: one object for the whole run that keeps the dialog variables; each Show
// builds a new window (empty Text1), runs its load and shows it modally.
class Form2 {
public:
    Form2(const Module1& selection, QString databasePath);
    ~Form2();

    // Returns when the user has closed the dialog. Never throws.
    void Show();

    const DialogVariables& variables() const { return m_variables; }
    // The window of the opening in progress, or null.
    Form2Window* window() const { return m_window.get(); }

private:
    const Module1& m_selection;
    QString m_databasePath;
    DialogVariables m_variables;
    std::unique_ptr<Form2Window> m_window;
};
