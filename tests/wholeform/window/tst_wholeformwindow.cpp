/*
 * Drives the whole-form window as a user would, through check boxes, menus, keys and buttons, and
 * checks the plan, the procedure text, the preview and the files on disk. A changed box goes to
 * the model, and the text and the picture follow; a refused one is put back. ModalRecorder stands
 * in for the dialogs: a test queues its answers before the click and afterwards reads the
 * questions and messages that came. Every test has its own copy of the sample project, and the
 * settings are kept inside it. Written forms are compared byte for byte.
 */
#include "Form1.h"
#include "Form2.h"
#include "ApplyToFile.h"
#include "FormPreview.h"
#include "ModalRecorder.h"
#include "VbControls.h"
#include "WholeFormWindow.h"

#include "Clipboard.h"
#include "Failure.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// Read without text mode, so line ends are compared as they stand in the file. A file that does
// not open gives an empty array.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A copy of the sample project in a fresh folder, the settings kept there too.
struct Sample {
    QTemporaryDir dir;

    Sample() {
        for (const QString& name : QDir(QStringLiteral(FENWOLD_EXAMPLES_DIR)).entryList(QDir::Files))
            QFile::copy(QStringLiteral(FENWOLD_EXAMPLES_DIR "/") + name, dir.filePath(name));
        // Must run before a window is made, since it holds only for QSettings objects made later.
        // It keeps the tests away from the user's own settings and from each other's.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
    }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
};

// A name that is not found gives 0, the index of the first object, so the tests pass only names
// that the form has.
size_t objectNamed(const WholeFormModel& model, const QString& name) {
    for (size_t i = 0; i < model.layout().objects.size(); ++i)
        if (model.layout().objects[i].row.OBJNAME == name)
            return i;
    return 0;
}

} // namespace

class TestWholeFormWindow : public QObject {
    Q_OBJECT

private slots:
    // Text left by an earlier test could otherwise pass for a copy just made.
    void init() { ClearClipboard(); }

    void opensWithTheInferredPlanAndTitle() {
        Sample sample;
        WholeFormWindow window;
        QVERIFY(window.openForm(sample.path("frmMain.frm")));
        QCOMPARE(window.windowTitle(), QStringLiteral("frmMain  フォーム全体の Form_Resize"));
        QVERIFY(!window.model().embedded());
        const size_t memo = objectNamed(window.model(), QStringLiteral("txtMemo"));
        QCOMPARE(window.rowOf(memo)->checkState(WholeFormWindow::columnOf(ResizeRule::KeepWidthGap)), Qt::Checked);
        // The text box gives its lines back with \n alone, while the model keeps the \r\n of a
        // form file.
        QCOMPARE(window.procedure->toPlainText(), QString(window.model().procedureText()).replace("\r\n", "\n"));
        QVERIFY(window.procedure->isReadOnly());
    }

    // Unchecking a rule changes the procedure's text and where the preview draws the control.
    void aCheckBoxChangesTheTextAndTheDrawnGeometry() {
        Sample sample;
        WholeFormWindow window;
        QVERIFY(window.openForm(sample.path("frmMain.frm")));
        window.show();
        // The form is designed 7215 wide. At 9000 it has grown by 1785, so a control that follows
        // the width is drawn wider than designed; at the design size the two states would look the
        // same.
        window.preview->clientSizeWanted({9000, 7000});
        const size_t memo = objectNamed(window.model(), QStringLiteral("txtMemo"));
        const QRectF before = window.preview->picture()->box(memo);
        const QString textBefore = window.procedure->toPlainText();
        // Changing the item's state from code sends the same itemChanged signal as a click on the
        // box.
        window.rowOf(memo)->setCheckState(WholeFormWindow::columnOf(ResizeRule::KeepWidthGap), Qt::Unchecked);
        QVERIFY(!window.model().plan().has(memo, ResizeRule::KeepWidthGap));
        QVERIFY(window.procedure->toPlainText() != textBefore);
        const QRectF after = window.preview->picture()->box(memo);
        // Only the width rule was taken away, so the height still follows the form and the width
        // falls back to the designed one.
        QCOMPARE(after.height(), before.height());
        QCOMPARE(after.width(), double(window.model().layout().objects[memo].row.OBJWIDTH));
        QVERIFY(before.width() > after.width());
    }

    // A control without a size at run time is a greyed row that says why; a rule VB decides for a control (an
    // aligned bar) has no check box and says why; a plain list may follow all four.
    void aRuleThatCannotBeFollowedCarriesItsReason() {
        Sample sample;
        WholeFormWindow window;
        QVERIFY(window.openForm(sample.path("frmMain.frm")));
        QTreeWidgetItem* timer = window.rowOf(objectNamed(window.model(), QStringLiteral("tmrClock")));
        QVERIFY(!(timer->flags() & Qt::ItemIsEnabled));
        QVERIFY(!timer->toolTip(1).isEmpty());

        QTreeWidgetItem* bar = window.rowOf(objectNamed(window.model(), QStringLiteral("picToolbar")));
        const int width = WholeFormWindow::columnOf(ResizeRule::KeepWidthGap);
        // A cell without a value for the check state role is drawn without a box. An unchecked box
        // would have a valid one.
        QVERIFY(!bar->data(width, Qt::CheckStateRole).isValid());
        QVERIFY2(bar->toolTip(width).contains(QStringLiteral("Align")), qPrintable(bar->toolTip(width)));

        QTreeWidgetItem* list = window.rowOf(objectNamed(window.model(), QStringLiteral("lstName")));
        for (const ResizeRule rule : AllResizeRules) {
            const int column = WholeFormWindow::columnOf(rule);
            QVERIFY(list->data(column, Qt::CheckStateRole).isValid());
            QCOMPARE(list->toolTip(column), QString());
        }
    }

    // A width and a distance from the right edge on one control run it off its owner twice as fast as the form
    // grows: checking the second is refused with why, and the plan keeps the first.
    void aContradictoryRuleIsRefused() {
        Sample sample;
        WholeFormWindow window;
        QVERIFY(window.openForm(sample.path("frmMain.frm")));
        const size_t ok = objectNamed(window.model(), QStringLiteral("cmdOK"));
        // The refusal below rests on the inferred plan already holding this rule.
        QVERIFY(window.model().plan().has(ok, ResizeRule::KeepRightGap));
        // Made before the box is changed, so that the refusal is recorded instead of waiting for
        // someone to close it.
        ModalRecorder modal;
        window.rowOf(ok)->setCheckState(WholeFormWindow::columnOf(ResizeRule::KeepWidthGap), Qt::Checked);
        QCOMPARE(modal.texts().size(), 1);
        QVERIFY2(modal.texts().front().contains(QStringLiteral("一緒に指定できません")),
                 qPrintable(modal.texts().front()));
        QVERIFY(!window.model().plan().has(ok, ResizeRule::KeepWidthGap));
        // The box was checked before the plan refused the rule, so the window has to set it back.
        QCOMPARE(window.rowOf(ok)->checkState(WholeFormWindow::columnOf(ResizeRule::KeepWidthGap)), Qt::Unchecked);
    }

    // The menu of a rule gives a share of the growth: the cell shows it, the procedure takes it, a share that runs
    // the control off its owner with another rule is refused, and the share comes back from a plan file and from
    // the procedure written into the form.
    void aShareOfTheGrowthIsChosenFromTheMenuAndComesBack() {
        Sample sample;
        const QString form = sample.path("frmMain.frm");
        WholeFormWindow window;
        QVERIFY(window.openForm(form));
        const size_t list = objectNamed(window.model(), QStringLiteral("lstName"));
        const int widthColumn = WholeFormWindow::columnOf(ResizeRule::KeepWidthGap);
        // Finds an entry by the plan word in brackets at its end, as the words before it are made
        // for reading. A failed check in here leaves only this lambda, and the test goes on.
        const auto choose = [&](size_t object, ResizeRule rule, const QString& word) {
            QMenu* menu = window.shareMenu(object, rule);
            QVERIFY(menu);
            const QList<QAction*> actions = menu->actions();
            const auto found = std::find_if(actions.begin(), actions.end(),
                                            [&](QAction* a) { return a->text().endsWith(u'(' + word + u')'); });
            QVERIFY2(found != actions.end(), qPrintable(word));
            (*found)->trigger();
            menu->close();
        };
        choose(list, ResizeRule::KeepWidthGap, QStringLiteral("width/2"));
        // The share is kept as two whole numbers, one over two, not as a fraction in floating
        // point.
        QCOMPARE(window.model().plan().share(list, ResizeRule::KeepWidthGap), (GrowthShare{1, 2}));
        QCOMPARE(window.rowOf(list)->checkState(widthColumn), Qt::Checked);
        QCOMPARE(window.rowOf(list)->text(widthColumn), QStringLiteral("1/2"));
        // Half of the growth is added to the designed width of 5160: with W at 8215 the form has
        // grown by 1000 and the list is 500 wider, 5660.
        QVERIFY2(window.procedure->toPlainText().contains(QStringLiteral("lstName.Width = (W - 7215) / 2 + 5160")),
                 qPrintable(window.procedure->toPlainText()));
        // The line breaks on both sides make sure that this is the whole line of the plan.
        QVERIFY(window.model().planText().contains(QStringLiteral("\nlstName width/2\n")));

        const size_t ok = objectNamed(window.model(), QStringLiteral("cmdOK"));
        ModalRecorder modal;
        // The button already takes all of the growth on its right rule, and another half would
        // make 1 1/2, over the limit of 1.
        choose(ok, ResizeRule::KeepWidthGap, QStringLiteral("width/2"));
        QCOMPARE(modal.texts().size(), 1);
        QVERIFY2(modal.texts().front().contains(QStringLiteral("和を 1 以下")), qPrintable(modal.texts().front()));
        QVERIFY(!window.model().plan().has(ok, ResizeRule::KeepWidthGap));
        // The plan word of the right rule's share is left, because the procedure moves the
        // control's Left. With a half here and a half for the width the sum is exactly 1, which is
        // accepted.
        choose(ok, ResizeRule::KeepRightGap, QStringLiteral("left/2"));
        choose(ok, ResizeRule::KeepWidthGap, QStringLiteral("width/2"));
        QCOMPARE(window.model().plan().share(ok, ResizeRule::KeepWidthGap), (GrowthShare{1, 2}));
        // Clicking the box of a share makes it none again.
        window.rowOf(ok)->setCheckState(widthColumn, Qt::Unchecked);
        QVERIFY(!window.model().plan().has(ok, ResizeRule::KeepWidthGap));
        QCOMPARE(window.rowOf(ok)->text(widthColumn), QString());

        // By now the plan holds a half for the list's width and a half for the button's right
        // rule. Both are saved to a file and written into the form, and the two ways back are
        // checked in turn.
        const QString planPath = sample.path("shares.plan");
        modal.saveAnswers = {planPath};
        window.cmdSavePlan->click();
        modal.questionAnswers = {true};
        window.cmdWrite->click();
        WholeFormWindow again;
        QVERIFY(again.openForm(form));
        QVERIFY(again.model().embedded());
        QVERIFY(again.model().plan() == window.model().plan());
        // Going back to the inferred plan makes the window differ from the saved plan, so that
        // opening the file has something to restore.
        again.cmdInferred->click();
        QVERIFY(!(again.model().plan() == window.model().plan()));
        modal.fileAnswers = {planPath};
        again.cmdOpenPlan->click();
        QVERIFY(again.model().plan() == window.model().plan());
        QCOMPARE(again.rowOf(ok)->text(WholeFormWindow::columnOf(ResizeRule::KeepRightGap)), QStringLiteral("1/2"));
        // A share the menu does not offer, from a plan file, shows checked in it.
        QFile odd(sample.path("odd.plan"));
        QVERIFY(odd.open(QIODevice::WriteOnly));
        odd.write("lstName width*3/5\n");
        // Closed so that the line is on disk before the window opens the file.
        odd.close();
        modal.fileAnswers = {odd.fileName()};
        again.cmdOpenPlan->click();
        QMenu* menu = again.shareMenu(list, ResizeRule::KeepWidthGap);
        QVERIFY(menu);
        QStringList checked;
        for (QAction* action : menu->actions())
            if (action->isChecked())
                checked.append(action->text());
        // Exactly one entry is checked: the odd share has an entry of its own and no standard one
        // stays marked.
        QCOMPARE(checked.size(), 1);
        QVERIFY2(checked.front().endsWith(QStringLiteral("(width*3/5)")), qPrintable(checked.front()));
        menu->close();
    }

    // A form read in a code page that does not fit shows the notice fenwold-cli gives; one that fits shows none.
    void aCodePageThatDoesNotFitIsNoticed() {
        Sample sample;
        WholeFormWindow window;
        QVERIFY(window.openForm(sample.path("frmSearch.frm")));
        QVERIFY(window.codePageNotice->isHidden());
        // The same form in the same window, so the notice must come up on a later opening as well.
        // The first one used the default code page.
        QVERIFY(window.openForm(sample.path("frmSearch.frm"), *AnsiCodePage::named(QStringLiteral("UTF-8"))));
        QVERIFY(!window.codePageNotice->isHidden());
        QVERIFY2(window.codePageNotice->text().contains(QStringLiteral("frmSearch.frm")),
                 qPrintable(window.codePageNotice->text()));
    }

    void choosingARowMarksTheControlAndClickingAControlChoosesItsRow() {
        Sample sample;
        WholeFormWindow window;
        QVERIFY(window.openForm(sample.path("frmMain.frm")));
        window.show();
        const size_t ok = objectNamed(window.model(), QStringLiteral("cmdOK"));
        window.tree->setCurrentItem(window.rowOf(ok));
        QCOMPARE(window.preview->marks().selected, std::optional<size_t>(ok));
        const size_t list = objectNamed(window.model(), QStringLiteral("lstName"));
        const QRectF box = window.preview->picture()->box(list);
        // The box is in twips of the form. Scaled to pixels and moved by the client's origin, its
        // centre becomes the point of the preview to click.
        const QPointF at = window.preview->clientOrigin() + box.center() * window.preview->scale();
        QTest::mouseClick(window.preview, Qt::LeftButton, {}, at.toPoint());
        QCOMPARE(WholeFormWindow::objectOf(window.tree->currentItem()), list);
    }

    void copyFillsTheClipboard() {
        Sample sample;
        WholeFormWindow window;
        QVERIFY(window.openForm(sample.path("frmSearch.frm")));
        QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
        window.cmdCopy->click();
        // The clipboard gets the model's text with its \r\n, not the text box's version with \n.
        QCOMPARE(ClipboardText(), window.model().procedureText());
    }

    // Writing asks first through the seam; No leaves the file, Yes writes what apply writes, and the plan comes back.
    void writingGoesThroughTheSeamAndTheEmbeddedPlanComesBack() {
        Sample sample;
        const QString form = sample.path("frmMain.frm");
        // The procedure's header names the file: the twin has the same name in another folder.
        QDir(sample.dir.path()).mkdir(QStringLiteral("twin"));
        const QString twin = sample.path("twin/frmMain.frm");
        QFile::copy(form, twin);
        const QByteArray original = bytesOf(form);
        WholeFormWindow window;
        QVERIFY(window.openForm(form));
        const size_t memo = objectNamed(window.model(), QStringLiteral("txtMemo"));
        // Makes the plan differ from the inferred one, so that what comes back later cannot have
        // been inferred anew.
        window.rowOf(memo)->setCheckState(WholeFormWindow::columnOf(ResizeRule::KeepHeightGap), Qt::Unchecked);
        ModalRecorder modal;
        // The answers are used in order: No for the first click, Yes for the second.
        modal.questionAnswers = {false, true};
        window.cmdWrite->click();
        QCOMPARE(bytesOf(form), original);
        window.cmdWrite->click();
        QCOMPARE(int(modal.questions.size()), 2);
        QVERIFY(modal.questions[0].text.contains(form));
        QVERIFY(modal.questions[0].text.contains(form + QStringLiteral(".bak")));
        // A single message for two clicks: the No was followed by none.
        QCOMPARE(modal.texts(), QStringList{QStringLiteral("%1 に書き込みました").arg(form)});
        ApplyChoices choices;
        choices.planText = window.model().planText();
        // The same plan applied to the twin without a window. Equal bytes show that the window
        // adds nothing of its own to what is written.
        applyFormFile(twin, choices, ApplyMode::Write);
        QCOMPARE(bytesOf(form), bytesOf(twin));
        // The copy holds the form as it was before the first write, not the refused or the new
        // state.
        QCOMPARE(bytesOf(form + QStringLiteral(".bak")), original);

        // A new window has only the file to take the plan from.
        WholeFormWindow again;
        QVERIFY(again.openForm(form));
        QVERIFY(again.model().embedded());
        QCOMPARE(again.model().plan().rules, window.model().plan().rules);
        QCOMPARE(again.rowOf(memo)->checkState(WholeFormWindow::columnOf(ResizeRule::KeepHeightGap)), Qt::Unchecked);
        // The inferred plan has the height rule that was unchecked above, so its box shows that
        // the embedded plan was replaced in the window; the file is not written by this.
        again.cmdInferred->click();
        QCOMPARE(again.rowOf(memo)->checkState(WholeFormWindow::columnOf(ResizeRule::KeepHeightGap)), Qt::Checked);
        // A later write keeps no new copy: the question says the one from before the first write is there.
        const QByteArray written = bytesOf(form);
        // Both queued answers are used up, and a question without one leaves the file alone, as
        // the bytes compared below show.
        again.cmdWrite->click();
        QCOMPARE(int(modal.questions.size()), 3);
        QCOMPARE(
            modal.questions[2].text,
            QStringLiteral("%1 に Form_Resize を書き込みます。Fenwold が最初に書き込む前のファイルは %2 にあります。"
                           "よろしいですか?")
                .arg(form, form + QStringLiteral(".bak")));
        QCOMPARE(bytesOf(form), written);
    }

    // A procedure someone else wrote, or one Fenwold wrote and a person edited: the question says which, names its
    // line and the file that will keep it; No leaves the form, Yes replaces it and says where the old one is kept,
    // which holds every byte of it. Once Fenwold has written, FORM.frm.bak holds the form from before that.
    void aPersonsProcedureIsReplacedOnlyWhenAsked_data() {
        QTest::addColumn<bool>("writtenFirst");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("keptIn");
        QTest::newRow("someone else's") << false
                                        << "%1 行目からの Form_Resize は Fenwold が書いたものではありません。置き換え"
                                           "ますか? 置き換える前の %2 は %3 に残します"
                                        << ".bak";
        // The first write has taken .bak for the form from before it, so the procedure replaced
        // now goes into a numbered copy.
        QTest::newRow("edited since Fenwold wrote it")
            << true
            << "%1 行目からの Form_Resize は Fenwold が書いた後で変更されています。置き換えますか? 置き換える前の %2 "
               "は %3 に残します"
            << ".~1~";
    }

    void aPersonsProcedureIsReplacedOnlyWhenAsked() {
        QFETCH(bool, writtenFirst);
        QFETCH(QString, question);
        QFETCH(QString, keptIn);
        Sample sample;
        const QString form = sample.path("frmSearch.frm");
        // Makes the procedure one that Fenwold wrote, with default choices, before the line added
        // below changes it.
        if (writtenFirst)
            applyFormFile(form, {}, ApplyMode::Write);
        QByteArray bytes = bytesOf(form);
        const qsizetype sub = bytes.indexOf("Private Sub Form_Resize()");
        QVERIFY(sub > 0);
        // Puts the new line right after the Sub line: the search starts at the procedure, and + 2
        // steps over the \r\n found. Beep is then the mark by which the old procedure is told from
        // the new one.
        bytes.insert(bytes.indexOf("\r\n", sub) + 2, "    Beep\r\n");
        QFile file(form);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const int line = int(bytes.left(sub).count('\n')) + 1;
        WholeFormWindow window;
        QVERIFY(window.openForm(form));
        ModalRecorder modal;
        modal.questionAnswers = {false, true};
        window.cmdWrite->click();
        QCOMPARE(bytesOf(form), bytes);
        // A refused question ends without any message.
        QVERIFY(modal.messages.empty());
        window.cmdWrite->click();
        QCOMPARE(int(modal.questions.size()), 2);
        const QString kept = form + keptIn;
        // The line number fills %1 first, then the two paths go in together, so a percent sign in
        // the first path is not taken for a place of the second.
        QCOMPARE(modal.questions[0].text, question.arg(line).arg(form, kept));
        QCOMPARE(
            modal.texts(),
            QStringList{
                QStringLiteral("%1 に書き込みました。置き換えたプロシージャは %2 に残しています").arg(form, kept)});
        // The copy is the form at the moment of the question, with the added line still in it.
        QCOMPARE(bytesOf(kept), bytes);
        QVERIFY(!bytesOf(form).contains("Beep"));
    }

    // Nothing to write, or nothing new: said at once, with no question first.
    void nothingToWriteAsksNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("writeFirst");
        QTest::addColumn<QString>("message");
        QTest::newRow("a form that keeps its size") << "frmAbout.frm" << false << "書き込むものはありません";
        QTest::newRow("a form that holds the procedure already") << "frmMain.frm" << true << "はすでにこの";
    }

    void nothingToWriteAsksNothing() {
        QFETCH(QString, name);
        QFETCH(bool, writeFirst);
        QFETCH(QString, message);
        Sample sample;
        const QString form = sample.dir.filePath(name);
        // Writes the procedure of the inferred plan, the one the window starts from too, so the
        // click has nothing new to bring.
        if (writeFirst)
            applyFormFile(form, {}, ApplyMode::Write);
        const QByteArray before = bytesOf(form);
        WholeFormWindow window;
        QVERIFY(window.openForm(form));
        ModalRecorder modal;
        // If a question did come, this Yes would let the write go on, and the comparison of the
        // bytes would show it as well.
        modal.questionAnswers = {true};
        window.cmdWrite->click();
        QVERIFY(modal.questions.empty());
        QCOMPARE(int(modal.messages.size()), 1);
        QVERIFY2(modal.messages[0].text.contains(message), qPrintable(modal.messages[0].text));
        QCOMPARE(bytesOf(form), before);
    }

    // A failed write shows its description first and its number apart, as a line's number may begin the text.
    void aFailedWriteShowsTheNumberApart() {
        Sample sample;
        const QString form = sample.path("frmSearch.frm");
        WholeFormWindow window;
        QVERIFY(window.openForm(form));
        const QByteArray before = bytesOf(form);
        // Opened while still writable and locked afterwards, so that only the write can fail.
        QVERIFY(QFile::setPermissions(form, QFile::ReadOwner));
        ModalRecorder modal;
        modal.questionAnswers = {true};
        window.cmdWrite->click();
        // Given back before the checks, because a failed check leaves the function at once.
        QFile::setPermissions(form, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(int(modal.messages.size()), 1);
        QCOMPARE(modal.messages[0].icon, MessageIcon::Exclamation);
        // The text begins with the description, which names the file, and the number stands alone
        // in the last paragraph.
        QVERIFY2(modal.messages[0].text.startsWith(QStringLiteral("%1 は読み取り専用です").arg(form)) &&
                     modal.messages[0].text.endsWith(QStringLiteral("\n\nエラー番号: 70")),
                 qPrintable(modal.messages[0].text));
        QCOMPARE(bytesOf(form), before);
    }

    void aFailingFormShowsItsFailure_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("number");
        // Empty content means that no file is made at all. The space after the number keeps a
        // longer number that begins with the same digits from matching.
        QTest::newRow("missing") << QByteArray() << "53 ";
        QTest::newRow("a project file") << QByteArray("Type=Exe\r\nForm=a.frm\r\n") << "321 ";
    }

    void aFailingFormShowsItsFailure() {
        QFETCH(QByteArray, content);
        QFETCH(QString, number);
        Sample sample;
        const QString path = sample.path("broken.frm");
        if (!content.isEmpty()) {
            // The file is closed at the end of this block, so its content is on disk before the
            // window opens it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        ModalRecorder modal;
        WholeFormWindow window;
        QVERIFY(!window.openForm(path));
        QCOMPARE(int(modal.messages.size()), 1);
        QVERIFY2(modal.messages[0].text.startsWith(number), qPrintable(modal.messages[0].text));
    }

    void thePlanIsSavedAndOpened() {
        Sample sample;
        WholeFormWindow window;
        QVERIFY(window.openForm(sample.path("frmMain.frm")));
        const QString planPath = sample.path("main.plan");
        ModalRecorder modal;
        modal.saveAnswers = {planPath};
        window.cmdSavePlan->click();
        // The file holds the plan text exactly, in UTF-8 and with its line ends unchanged.
        QCOMPARE(QString::fromUtf8(bytesOf(planPath)), window.model().planText());
        const size_t memo = objectNamed(window.model(), QStringLiteral("txtMemo"));
        // Moves the plan away from the saved one, so that the rule can only come back from the
        // file.
        window.rowOf(memo)->setCheckState(WholeFormWindow::columnOf(ResizeRule::KeepWidthGap), Qt::Unchecked);
        modal.fileAnswers = {planPath};
        window.cmdOpenPlan->click();
        QVERIFY(window.model().plan().has(memo, ResizeRule::KeepWidthGap));
        QVERIFY(modal.messages.empty());
    }

    void theSizeAndSplittersAreKept() {
        Sample sample;
        QList<int> sizes;
        {
            WholeFormWindow window;
            QVERIFY(window.openForm(sample.path("frmMain.frm")));
            window.show();
            window.resize(900, 640);
            window.planSplitter->setSizes({200, 600});
            // Read back, because the splitter fits the sizes asked for to the room it has.
            sizes = window.planSplitter->sizes();
            // Closed and then destroyed at the end of the block, so the second window can know the
            // sizes only from the settings.
            window.close();
        }
        // No form is opened here: the size and the splitters come back without one.
        WholeFormWindow window;
        window.show();
        QCOMPARE(window.size(), QSize(900, 640));
        QCOMPARE(window.planSplitter->sizes(), sizes);
    }

    void escCloses() {
        Sample sample;
        WholeFormWindow window;
        QVERIFY(window.openForm(sample.path("frmAbout.frm")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Sent to the tree and not to the window, as the key must work while a child has the
        // focus.
        QTest::keyClick(window.tree, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    // The list's context menu, by right click or Shift+F10, opens the window for the chosen form.
    void formListContextMenuOpensTheWindow() {
        Sample sample;
        Module1 selection;
        // Form1 is built from the selection and Form2, so it is declared last and destroyed before
        // them.
        Form2 form2(selection, sample.path("db.mdb"));
        Form1 form1(selection, form2, sample.path("db.mdb"));
        form1.runLoad();
        form1.show();
        ModalRecorder modal;
        QStringList entries;
        modal.onMessage = nullptr;
        // Answers each menu with its first entry and keeps the entries it was shown, so that no
        // real menu opens and waits.
        ModalSeam::onPopupMenu = [&](const QStringList& shown) {
            entries = shown;
            return std::optional<int>(0);
        };
        form1.ListProjectForms(sample.path("AddressBook.vbp"));
        QCOMPARE(form1.lstForms->lineCount(), 4);
        emit form1.lstForms->customContextMenuRequested(QPoint(4, 4));
        // No row is chosen yet and the click does not land on a form, so no window is made.
        QVERIFY(!form1.wholeFormWindow());
        form1.lstForms->setCurrentRow(2);
        QTest::keyClick(form1.lstForms, Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(entries.size(), 1);
        QVERIFY(form1.wholeFormWindow());
        QCOMPARE(form1.wholeFormWindow()->model().path(), form1.lstForms->lineText(2));
        QVERIFY(form1.wholeFormWindow()->isVisible());
        form1.lstForms->setCurrentRow(1);
        // The row was changed first, and now the window must hold the form of row 1 instead of row
        // 2.
        emit form1.lstForms->customContextMenuRequested(QPoint(4, 4));
        QCOMPARE(form1.wholeFormWindow()->model().path(), form1.lstForms->lineText(1));
        form1.wholeFormWindow()->close();
        QVERIFY(modal.messages.empty());
    }
};

QTEST_MAIN(TestWholeFormWindow)
#include "tst_wholeformwindow.moc"
