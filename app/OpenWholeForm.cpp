#include "Form1.h"

#include "WholeFormWindow.h"

void Form1::WholeFormDeleter::operator()(WholeFormWindow* window) const {
    delete window;
}

void Form1::OpenWholeForm(const QString& formPath) {
    if (!m_wholeForm)
        m_wholeForm.reset(new WholeFormWindow);
    if (!m_wholeForm->openForm(formPath, m_codePage))
        return;
    m_wholeForm->show();
    m_wholeForm->raise();
    m_wholeForm->activateWindow();
}
