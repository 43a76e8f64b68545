#pragma once

#include "FileOpenDialog.h"
#include "WholeFormModel.h"

#include <QWidget>

class FormPreview;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

// The whole form in a window: the plan as a tree of the form's objects with a check box per rule, the live
// preview, the procedure's text and the buttons that copy it, write it into the form and save or open the plan.
// Every command reports its failure in a message box; the form file is written only by 「フォームに書き込む」.
class WholeFormWindow : public QWidget {
    Q_OBJECT
public:
    explicit WholeFormWindow(QWidget* parent = nullptr);
    ~WholeFormWindow() override;

    // Reads the form and shows it; a failure is reported and the window keeps what it showed. True when read.
    bool openForm(const QString& path, const AnsiCodePage& codePage = {});

    const WholeFormModel& model() const { return m_model; }
    // The row of an object, and the object of a row.
    QTreeWidgetItem* rowOf(size_t object) const;
    static size_t objectOf(const QTreeWidgetItem* row);
    // The tree column of a rule, and its heading (the resize dialog's caption of the rule, on short lines).
    static int columnOf(ResizeRule rule) { return 1 + int(ruleIndex(rule)); }
    static QString ruleHeading(ResizeRule rule);
    // The menu that chooses how much of the owner's growth the object follows by the rule: none, all, or a share.
    // It deletes itself once closed; null for a rule the object cannot follow.
    QMenu* shareMenu(size_t object, ResizeRule rule);

    QTreeWidget* tree;
    FormPreview* preview;
    QPlainTextEdit* procedure;
    QLabel* overlapLabel;
    // The code page's notice, shown only when it does not fit the file.
    QLabel* codePageNotice;
    QComboBox* codePages;
    QPushButton* cmdReread;
    QPushButton* cmdInferred;
    QPushButton* cmdOpenPlan;
    QPushButton* cmdSavePlan;
    QPushButton* cmdCopy;
    QPushButton* cmdWrite;
    QPushButton* cmdClose;
    QSplitter* planSplitter;
    QSplitter* textSplitter;
    FileOpenDialog planDialog;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void fillTree();
    void fitPlan();
    void showPlan();
    void runAtSize(ClientSize client);
    void ruleToggled(QTreeWidgetItem* row, int column);
    void shareMenuWanted(const QPoint& at);
    void chooseShare(size_t object, ResizeRule rule, GrowthShare share);
    void rowChosen();
    void objectClicked(size_t object);
    void copyText();
    void writeToForm();
    void savePlan();
    void openPlan();
    void useInferred();
    void reread();
    void saveSettings() const;

    WholeFormModel m_model;
    std::vector<QTreeWidgetItem*> m_rows;
    bool m_filling = false;
    // No size kept from an earlier session: the first form opened sets the plan's width.
    bool m_firstSize = false;
};
