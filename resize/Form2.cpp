#include "Form2.h"

#include "Clipboard.h"
#include "DialogLoad.h"
#include "Form2Window.h"
#include "MessageBox.h"
#include "ModalDisplay.h"
#include "MousePointer.h"
#include "FailureInFlight.h"
#include "ReportFailure.h"
#include "RuleRefusal.h"
#include "VbControls.h"

#include <QPushButton>

Form2::Form2(const Module1& selection, QString databasePath)
    : m_selection(selection), m_databasePath(std::move(databasePath)) {}

Form2::~Form2() = default;

void Form2::Show() {
    try {
        m_window = std::make_unique<Form2Window>();
        QObject::connect(m_window.get(), &Form2Window::loading, m_window.get(), [this] { Load(); });
        for (ResizeRule rule : AllResizeRules)
            QObject::connect(m_window->ruleButton(rule), &QPushButton::clicked, m_window.get(),
                             [this, rule] { WriteResizeCode(rule); });
        ShowModal(*m_window);
    } catch (...) {
        ReportFailure(m_window.get(), failureInFlight());
    }
    m_window.reset();
}

void Form2::Load() {
    BusyPointer busy(m_window.get());
    try {
        const DialogLoadOutcome outcome = LoadDialogVariables(m_databasePath, m_selection, m_variables);
        if (outcome.noRow)
            ShowMessage(m_window.get(), QStringLiteral("パラメータエラー"));
        if (outcome.failure)
            ReportFailure(m_window.get(), *outcome.failure);
        if (outcome.caption)
            m_window->setCaption(*outcome.caption);
    } catch (...) {
        ReportFailure(m_window.get(), failureInFlight());
    }
}

void Form2::WriteResizeCode(ResizeRule rule) {
    BusyPointer busy(m_window.get());
    try {
        // The line first: a refusal or an overflow leaves Text1 and the clipboard as they were.
        const QString line = runnableResizeLine(rule, m_variables);
        VbTextBox& text1 = *m_window->Text1;
        text1.setText(appendResizeLine(text1.text(), m_variables.TargetLabel, line));
        ClearClipboard();
        SetClipboardText(text1.text());
    } catch (...) {
        ReportFailure(m_window.get(), failureInFlight());
    }
}
