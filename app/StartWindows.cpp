#include "StartWindows.h"

#include "FailureInFlight.h"
#include "Form1.h"
#include "Form2.h"
#include "ModalDisplay.h"
#include "ReportFailure.h"
#include "WholeFormWindow.h"

StartWindows::StartWindows(const std::optional<StartFile>& start, const std::function<QString()>& databasePath) {
    if (start && !start->isProject) {
        m_wholeForm = std::make_unique<WholeFormWindow>();
        m_opened = m_wholeForm->openForm(start->path, start->codePage);
        if (m_opened)
            m_wholeForm->show();
        return;
    }
    const QString database = databasePath();
    m_form2 = std::make_unique<Form2>(m_selection, database);
    m_form1 = std::make_unique<Form1>(m_selection, *m_form2, database);
    ShowWindow(*m_form1);
    if (start) {
        m_form1->setVbCodePage(start->codePage);
        m_form1->ListProjectForms(start->path);
    }
}

StartWindows::~StartWindows() = default;
