#pragma once

#include "ResizeRules.h"
#include "VbWindow.h"

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class VbTextBox;

// The window and controls of the resize code dialog, laid out in twips: client area 8475 × 5460,
// design caption "Form3", one frame per rule in a two-by-two grid, each with a before and an after
// sketch, the arrow and its "コード作成" button; Text1 below. Controls do not follow a resize.
// The load is announced by loading(); the buttons' clicks are the owner's to connect.
class Form2Window : public VbWindow {
    Q_OBJECT
public:
    Form2Window();

    // The button that runs the rule: cmdEdit_Type1 to cmdEdit_Type4.
    QPushButton* ruleButton(ResizeRule rule) const;

    std::array<QGroupBox*, 4> Frame1{};
    std::array<QGroupBox*, 8> Frame2{};
    std::array<QFrame*, 8> Picture1{};
    std::array<QLabel*, 4> Label1{};
    QPushButton* cmdEdit_Type1 = nullptr;
    QPushButton* cmdEdit_Type2 = nullptr;
    QPushButton* cmdEdit_Type3 = nullptr;
    QPushButton* cmdEdit_Type4 = nullptr;
    VbTextBox* Text1 = nullptr;

signals:
    void loading();

protected:
    void Load() override;

private:
    // In the order of AllResizeRules, which is the order of the frames.
    std::array<QPushButton*, 4> m_ruleButtons{};
};
