#include "Form1.h"

#include "ImportForm.h"
#include "MainWindowFit.h"
#include "PopupMenu.h"
#include "Twips.h"
#include "VbControls.h"

#include <QLabel>
#include <QPushButton>

Form1::Form1(Module1& selection, Form2& form2, QString databasePath)
    : VbWindow(QStringLiteral("Form1"), QStringLiteral("Form1"), 6525, 5820), m_selection(selection), m_form2(form2),
      m_databasePath(std::move(databasePath)) {
    cmdP = makeCommandButton(this, QStringLiteral("cmdP"), QStringLiteral("プロジェクトのオープン（フォームの検索）"),
                             60, 60, 6435, 435);
    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("フォーム一覧"), 60, 540, 1875, 195);
    lstForms = new VbListBox(this, QStringLiteral("lstForms"), 120, 780, 6375, 1860);
    cmdF = makeCommandButton(this, QStringLiteral("cmdF"), QStringLiteral("フォームのオープン（オブジェクトの検索）"),
                             60, 2700, 6435, 435);
    Label2 = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("オブジェクト一覧"), 60, 3180, 1875, 195);
    lstObj = new VbListBox(this, QStringLiteral("lstObj"), 120, 3420, 6375, 1860);
    cmdE = makeCommandButton(this, QStringLiteral("cmdE"), QStringLiteral("Form_Resize コードの記述"), 60, 5340, 6435,
                             435);
    chainTabOrder({lstForms, cmdP, cmdF, lstObj, cmdE});

    connect(cmdP, &QPushButton::clicked, this, &Form1::ReadProjectForms);
    connect(cmdF, &QPushButton::clicked, this, &Form1::ImportForm);
    connect(lstForms, &VbListBox::dblClick, this, &Form1::ImportForm);
    connect(cmdE, &QPushButton::clicked, this, &Form1::OpenResizeDialog);
    connect(lstObj, &VbListBox::dblClick, this, &Form1::OpenResizeDialog);
    onContextMenu(lstForms, [this](QPoint at) {
        if (lstForms->listIndex() == -1)
            return;
        const std::optional<int> chosen =
            ShowPopupMenu(this, at, {QStringLiteral("フォーム全体の Form_Resize を開く(&W)...")});
        if (chosen == 0)
            OpenWholeForm(lstForms->lineText(lstForms->listIndex()));
    });
}

void Form1::Load() {
    lstForms->empty();
}

void Form1::Resize() {
    FitMainWindowControls();
}

void Form1::FitMainWindowControls() {
    const std::optional<MainWindowFit> fit = FitForOuterSize(outerWidth(), outerHeight());
    if (!fit)
        return;
    setTwipsWidth(cmdP, fit->cmdPWidth);
    setTwipsWidth(lstForms, fit->lstFormsWidth);
    setTwipsWidth(cmdF, fit->cmdFWidth);
    setTwipsWidth(lstObj, fit->lstObjWidth);
    setTwipsHeight(lstObj, fit->lstObjHeight);
    setTwipsWidth(cmdE, fit->cmdEWidth);
    setTwipsTop(cmdE, fit->cmdETop);
}

void Form1::ImportForm() {
    ::ImportForm(*this, *lstForms, *lstObj, m_databasePath);
}
