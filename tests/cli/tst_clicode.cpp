#include "CliRun.h"
#include "Corpus.h"
#include "DemoForm.h"
#include "ModalRecorder.h"
#include "TestDatabase.h"

#include "Failure.h"
#include "FormImport.h"
#include "Form2.h"
#include "Form2Window.h"
#include "Module1.h"
#include "NoneMark.h"
#include "ObjectLabel.h"
#include "VbControls.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <climits>

// fenwold-cli code against the dialog itself: the same database, the same label, the same buttons clicked in
// a fresh Form2 give the same Text1, and what makes the dialog complain makes the tool fail.
class TestCliCode : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { importDemoForm(m_database); }
    void cleanup() { QCOMPARE(QApplication::topLevelWidgets().size(), 0); }
    void agreesWithTheDialog_data();
    void agreesWithTheDialog();
    void failures_data();
    void failures();
    void refusals_data();
    void refusals();
    void overflowFailsAsTheButtonDoes();
    void corpusObjectsAgreeWithTheDialog();

private:
    // The demo form imported by the program's own import.
    TestDatabase m_database;
};

namespace {

ResizeRule ruleOf(const QString& word) {
    if (word == QLatin1String("width"))
        return ResizeRule::KeepWidthGap;
    if (word == QLatin1String("height"))
        return ResizeRule::KeepHeightGap;
    if (word == QLatin1String("right"))
        return ResizeRule::KeepRightGap;
    return ResizeRule::KeepBottomGap;
}

struct DialogRun {
    QString text1;
    QStringList messages;
};

// What OpenResizeDialog and the clicks leave: the label split into a new selection, a new Form2 shown, the
// buttons of the rules clicked in order, Text1 read before the dialog closes.
DialogRun clickInFreshDialog(const QString& databasePath, const QString& label, const QStringList& rules) {
    Module1 selection;
    SplitObjectLabel(label, selection);
    Form2 form2(selection, databasePath);
    ModalRecorder recorder;
    DialogRun run;
    recorder.onModalWindow = [&](QWidget* window) {
        auto* form = qobject_cast<Form2Window*>(window);
        QVERIFY(form);
        for (const QString& rule : rules)
            form->ruleButton(ruleOf(rule))->click();
        run.text1 = form->Text1->text();
    };
    form2.Show();
    run.messages = recorder.texts();
    return run;
}

QStringList codeArguments(const QString& databasePath, const QString& label, const QStringList& rules) {
    return QStringList{QStringLiteral("--db"), databasePath, QStringLiteral("code"), label} + rules;
}

QString text1(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n"));
}

const QStringList AllRules{"width", "height", "right", "bottom"};

} // namespace

void TestCliCode::agreesWithTheDialog_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("rules");
    QTest::addColumn<QString>("text");
    QTest::newRow("width on cmdP keeps 210 to the form's outer width")
        << "cmdP" << QStringList{"width"} << text1({"'cmdP移動", "   cmdP.Width = Form1.Width - 210"});
    QTest::newRow("width then height on lstObj: the comment and two lines")
        << "lstObj" << QStringList{"width", "height"}
        << text1({"'lstObj移動", "   lstObj.Width = Form1.Width - 270", "   lstObj.Height = Form1.Height - 4365"});
    QTest::newRow("right on lstObj") << "lstObj" << QStringList{"right"}
                                     << text1({"'lstObj移動", "   lstObj.Left = Form1.Width - 6525"});
    QTest::newRow("bottom on cmdE") << "cmdE" << QStringList{"bottom"}
                                    << text1({"'cmdE移動", "   cmdE.Top = Form1.Height - 885"});
    QTest::newRow("a rule twice writes its line twice and the comment once")
        << "cmdE" << QStringList{"bottom", "width", "bottom"}
        << text1({"'cmdE移動", "   cmdE.Top = Form1.Height - 885", "   cmdE.Width = Form1.Width - 210",
                  "   cmdE.Top = Form1.Height - 885"});
    QTest::newRow("every rule on an object inside a control-array frame names the frame with its index")
        << "Picture1(3)" << AllRules
        << text1({"'Picture1(3)移動", "   Picture1(3).Width = Frame2(7).Width - 120",
                  "   Picture1(3).Height = Frame2(7).Height - 1200", "   Picture1(3).Left = Frame2(7).Width - 1155",
                  "   Picture1(3).Top = Frame2(7).Height - 315"});
    QTest::newRow("the control-array frame itself on the form")
        << "Frame2(7)" << QStringList{"width", "right"}
        << text1(
               {"'Frame2(7)移動", "   Frame2(7).Width = Form1.Width - 5370", "   Frame2(7).Left = Form1.Width - 4785"});
}

void TestCliCode::agreesWithTheDialog() {
    QFETCH(QString, label);
    QFETCH(QStringList, rules);
    QFETCH(QString, text);
    const CliRun run = runCli(codeArguments(m_database.path(), label, rules));
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.output, text + QStringLiteral("\r\n"));

    const DialogRun dialog = clickInFreshDialog(m_database.path(), label, rules);
    QCOMPARE(dialog.messages, QStringList());
    QCOMPARE(dialog.text1, text);
}

void TestCliCode::failures_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("errors");
    QTest::addColumn<bool>("dialogOpens");
    const QString noRow =
        QStringLiteral("3021 パラメータエラー: オブジェクト %1 はデータベース '%2' の OBJTBL にありません\n");
    QTest::newRow("an object that is not in the table")
        << "cmdX" << noRow.arg(QStringLiteral("cmdX"), m_database.path()) << true;
    QTest::newRow("a control-array member without its index")
        << "Frame2" << noRow.arg(QStringLiteral("Frame2"), m_database.path()) << true;
    QTest::newRow("a member under another index")
        << "Picture1(0)" << noRow.arg(QStringLiteral("Picture1(0)"), m_database.path()) << true;
    QTest::newRow("the form itself, which has no owner to follow") << "Form1" << QString() << true;
    Module1 selection;
    QString unclosed;
    try {
        SplitObjectLabel(QStringLiteral("a(1"), selection);
    } catch (const Failure& failure) {
        unclosed = failure.reportText() + QLatin1Char('\n');
    }
    QTest::newRow("a label whose parenthesis is not closed") << "a(1" << unclosed << false;
}

void TestCliCode::failures() {
    QFETCH(QString, label);
    QFETCH(QString, errors);
    QFETCH(bool, dialogOpens);
    const CliRun run = runCli(codeArguments(m_database.path(), label, {"width"}));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.output, QString());
    if (!dialogOpens) {
        QCOMPARE(run.errors, errors);
        return;
    }
    const DialogRun dialog = clickInFreshDialog(m_database.path(), label, {});
    QCOMPARE(dialog.messages.size(), 1);
    if (errors.isEmpty()) {
        // The dialog's own failure message, as ReportFailure shows it.
        QCOMPARE(run.errors, dialog.messages.first() + QLatin1Char('\n'));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+ ")).match(run.errors).hasMatch());
    } else {
        QCOMPARE(dialog.messages.first(), QStringLiteral("パラメータエラー"));
        QCOMPARE(run.errors, errors);
    }
}

void TestCliCode::refusals_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("rules");
    QTest::addColumn<QString>("errors");
    QTest::addColumn<QString>("dialogText");
    const QString never = QStringLiteral("のコードは、実行すると実行時エラー %1 になるため作成しません\n");
    const QString width = QStringLiteral("「横幅は常に親オブジェクトとの差分を保持する」");
    QTest::newRow("a menu has no width") << "mnuFile" << QStringList{"width"}
                                         << "438 mnuFile (VB.Menu) には実行時の Width プロパティがありません。" +
                                                width + never.arg(438)
                                         << "";
    QTest::newRow("an item of a menu has no top")
        << "mnuOpen" << QStringList{"bottom"}
        << "438 mnuOpen (VB.Menu) には実行時の Top プロパティがありません。「親オブジェクト下端からの位置を保持」" +
               never.arg(438)
        << "";
    QTest::newRow("a timer has no width")
        << "tmrMail" << QStringList{"width"}
        << "438 tmrMail (VB.Timer) には実行時の Width プロパティがありません。" + width + never.arg(438) << "";
    QTest::newRow("a line is refused at its first rule, which would move it")
        << "linSep" << QStringList{"right", "height"}
        << "438 linSep (VB.Line) には実行時の Left プロパティがありません。「親オブジェクト右端からの位置を保持」" +
               never.arg(438)
        << "";
    QTest::newRow("a timer's refused height prints nothing of the line before it")
        << "tmrMail" << QStringList{"right", "height"}
        << "438 tmrMail (VB.Timer) には実行時の Height "
           "プロパティがありません。「高さは常に親オブジェクトとの差分を保持する」" +
               never.arg(438)
        << text1({"'tmrMail移動", "   tmrMail.Left = Form1.Width - 765"});
    QTest::newRow("a common dialog has no width")
        << "dlgOpen" << QStringList{"width"}
        << "438 dlgOpen (MSComDlg.CommonDialog) には実行時の Width プロパティがありません。" + width + never.arg(438)
        << "";
    QTest::newRow("a combo box's height is read-only")
        << "cboKind" << QStringList{"height"}
        << "383 cboKind (VB.ComboBox) の Height "
           "プロパティは実行時には読み取り専用です。「高さは常に親オブジェクトとの差分を保持する」" +
               never.arg(383)
        << "";
    QTest::newRow("the form's own row has no owner to follow")
        << "Form1" << QStringList{"width"}
        << "94 Form1 "
           "はフォーム自身で、フォームには追従する親オブジェクトがありません。フォーム上のコントロールを選んでください"
           "\n"
        << "";
}

// The tool fails where the dialog refuses, with the dialog's first message, and prints no partial text.
void TestCliCode::refusals() {
    QFETCH(QString, label);
    QFETCH(QStringList, rules);
    QFETCH(QString, errors);
    QFETCH(QString, dialogText);
    TestDatabase database;
    setRefusalForm(database);
    const CliRun run = runCli(codeArguments(database.path(), label, rules));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.output, QString());
    QCOMPARE(run.errors, errors);
    const DialogRun dialog = clickInFreshDialog(database.path(), label, rules);
    QVERIFY(!dialog.messages.isEmpty());
    QCOMPARE(dialog.messages.first() + QLatin1Char('\n'), errors);
    QCOMPARE(dialog.text1, dialogText);
}

void TestCliCode::overflowFailsAsTheButtonDoes() {
    TestDatabase database;
    database.setRows({makeRow("Form1", NoneMark, 0, "VB.Frame", NoneMark, NoneMark, "", 10, 0, 0, INT_MIN),
                      makeRow("cmdA", NoneMark, 1, "VB.CommandButton", "Form1", NoneMark, "A", 10, 0, 0, 1)});
    const CliRun run = runCli(codeArguments(database.path(), "cmdA", {"height", "width"}));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.output, QString());
    const DialogRun dialog = clickInFreshDialog(database.path(), "cmdA", {"width"});
    QCOMPARE(dialog.messages.size(), 1);
    QCOMPARE(run.errors, dialog.messages.first() + QLatin1Char('\n'));
    QVERIFY2(run.errors.startsWith(QStringLiteral("6 ")), qPrintable(run.errors));
}

// Every object of a sample of the corpus forms, all four rules: the tool's text is the dialog's, and where the
// dialog reports a failure the tool fails with that text.
void TestCliCode::corpusObjectsAgreeWithTheDialog() {
    FENWOLD_REQUIRE_CORPUS();
    const QStringList forms = corpusFiles(QStringLiteral(".frm"));
    TestDatabase database;
    int compared = 0, refused = 0;
    for (qsizetype i = 0; i < forms.size(); i += 25) {
        QStringList labels;
        try {
            ImportFormFile(forms[i], database.path(), [&labels](const QString& label) { labels.append(label); });
        } catch (const Failure&) {
            continue;
        }
        for (const QString& label : labels.mid(0, 40)) {
            const CliRun run = runCli(codeArguments(database.path(), label, AllRules));
            const DialogRun dialog = clickInFreshDialog(database.path(), label, AllRules);
            if (run.exitCode == 0) {
                QCOMPARE(dialog.messages, QStringList());
                QCOMPARE(run.output, dialog.text1 + QStringLiteral("\r\n"));

            } else {
                QCOMPARE(run.exitCode, 1);
                QVERIFY2(!dialog.messages.isEmpty(), qPrintable(forms[i] + QLatin1Char(' ') + label));
                QCOMPARE(run.errors, dialog.messages.first() + QLatin1Char('\n'));
                refused += run.errors.startsWith(QLatin1String("438 "));
            }
            ++compared;
        }
    }
    QVERIFY(compared > 100);
    // The sample holds menus and timers, whose refusals must agree too.
    QVERIFY(refused > 0);
}

QTEST_MAIN(TestCliCode)
#include "tst_clicode.moc"
