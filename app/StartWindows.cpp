#include "StartWindows.h"

#include "FailureInFlight.h"
#include "Form1.h"
#include "Form2.h"
#include "ModalDisplay.h"
#include "ReportFailure.h"
#include "WholeFormWindow.h"

StartWindows::StartWindows(const ProgramArguments& arguments, const std::function<QString()>& databasePath) {
    const std::optional<StartFile> start = startFileOf(arguments);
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
    // Also without a file: the projects chosen later are read in it.
    m_form1->setVbCodePage(arguments.codePage);
    ShowWindow(*m_form1);
    if (start)
        m_form1->ListProjectForms(start->path);
}

StartWindows::~StartWindows() = default;
