/*
 * Runs ImportForm against real list boxes and a test database, and checks what it leaves behind.
 * Each test seeds its own database or form file, fills a fresh MainWindow, calls ImportForm once
 * or twice and then compares the recorded messages, lstObj, the rows and the mouse pointer. The
 * ModalRecorder must exist before the call, because it collects the message boxes that the checks
 * read afterwards. Qt Test runs a test once for each row that its _data slot adds.
 */
#include "ImportForm.h"

#include "ModalRecorder.h"
#include "TestDatabase.h"

#include "MousePointer.h"
#include "NoneMark.h"
#include "VbControls.h"
#include "VbWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The import command in a window: what the user sees in lstObj and in message boxes, what stays in
// the table, and that no file stays open.
class TestImportForm : public QObject {
    Q_OBJECT
private slots:
    void noFormChosen_data();
    void noFormChosen();
    void failures_data();
    void failures();
    void importsTwiceAlike();
};

namespace {

// The two lists of Form1 that the command reads and fills.
struct MainWindow {
    VbWindow form1{QStringLiteral("Form1"), QStringLiteral("Form1"), 8000, 6000};
    VbListBox* lstForms = new VbListBox(&form1, QStringLiteral("lstForms"), 0, 0, 4000, 2000);
    VbListBox* lstObj = new VbListBox(&form1, QStringLiteral("lstObj"), 0, 2000, 4000, 2000);
};

// The row already in the table before an import. Comparing db.rows() with it afterwards shows that
// a run which failed or never started left the table as it was.
std::vector<ObjectRow> previousRows() {
    return {makeRow("OldForm", NoneMark, 0, "VB.Form", NoneMark, NoneMark, "", 100, 0, 0, 200)};
}

// Counts the entries Linux keeps for this process's open descriptors. The listing may itself hold
// one open, so only the difference between two calls means anything. QDir::System keeps entries
// such as sockets, whose links lead to no existing path.
qsizetype openFileCount() {
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
        .size();
}

// Stops the whole test run when the file cannot be written in full. The destructor of QFile closes
// the file on return, so the bytes are on disk before the import reads the path.
QString writeFile(const QString& dir, const QString& name, const QByteArray& bytes) {
    const QString path = QDir(dir).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

const QByteArray DemoForm = "Begin VB.Form Form1\r\n   ClientHeight = 3195\r\n   ClientLeft = 60\r\n"
                            "   ClientTop = 345\r\n   ClientWidth = 4680\r\n   Begin VB.ListBox lstObj\r\n"
                            "      Height = 100\r\n      Index = 4\r\n   End\r\n   Begin VB.Label Label1\r\n"
                            "      Height = abc\r\n   End\r\nEnd\r\nAttribute VB_Name = \"Form1\"\r\n";

} // namespace

void TestImportForm::noFormChosen_data() {
    QTest::addColumn<QStringList>("forms");
    QTest::newRow("an empty form list") << QStringList();
    QTest::newRow("a form list with no line chosen") << QStringList{"C:\\p\\Form1.frm"};
}

void TestImportForm::noFormChosen() {
    QFETCH(QStringList, forms);
    TestDatabase db;
    db.setRows(previousRows());
    MainWindow window;
    window.lstForms->appendLines(forms);
    window.lstObj->appendLine(QStringLiteral("oldLabel"));
    ModalRecorder recorder;
    MousePointer pointerDuringMessage = MousePointer::Normal;
    // Reads the pointer at the moment the message is shown. After ImportForm returns it is back to
    // Normal, so a later look could not tell that the hourglass was still up.
    recorder.onMessage = [&](const ShownMessage&) { pointerDuringMessage = mousePointer(&window.form1); };

    ImportForm(window.form1, *window.lstForms, *window.lstObj, db.path());

    QCOMPARE(recorder.texts(), QStringList{"プロジェクトオープン後フォーム一覧よりフォームを選択してください"});
    QCOMPARE(recorder.messages.front().icon, MessageIcon::None);
    QCOMPARE(recorder.messages.front().title, QStringLiteral("Fenwold"));
    QCOMPARE(pointerDuringMessage, MousePointer::Hourglass);
    QCOMPARE(mousePointer(&window.form1), MousePointer::Normal);
    QCOMPARE(window.lstObj->lineCount(), 1);
    QCOMPARE(window.lstObj->lineText(0), QStringLiteral("oldLabel"));
    QCOMPARE(db.rows(), previousRows());
}

void TestImportForm::failures_data() {
    QTest::addColumn<QString>("formName");
    QTest::addColumn<bool>("databaseMissing");
    QTest::addColumn<QString>("reportPart");

    QTest::newRow("a form file that cannot be opened") << "Missing.frm" << false << "Missing.frm";
    QTest::newRow("a missing db.mdb") << "Form1.frm" << true << "db.mdb";
    // The rows inserted before the bad line must be gone again, since failures() expects exactly
    // previousRows() in the table.
    QTest::newRow("a form that fails after an insert")
        << "Form1.frm" << false << "13 型が一致しません: Form1.frm 11 行目 \"Height = abc\"";
}

void TestImportForm::failures() {
    QFETCH(QString, formName);
    QFETCH(bool, databaseMissing);
    QFETCH(QString, reportPart);
    TestDatabase db;
    db.setRows(previousRows());
    writeFile(db.dir(), QStringLiteral("Form1.frm"), DemoForm);
    const QTemporaryDir emptyDir;
    const QString databasePath = databaseMissing ? emptyDir.filePath(QStringLiteral("db.mdb")) : db.path();
    MainWindow window;
    window.lstForms->appendLine(QDir(db.dir()).filePath(formName));
    window.lstForms->setCurrentRow(0);
    window.lstObj->appendLine(QStringLiteral("oldLabel"));
    ModalRecorder recorder;
    const qsizetype filesBefore = openFileCount();

    ImportForm(window.form1, *window.lstForms, *window.lstObj, databasePath);

    QCOMPARE(openFileCount(), filesBefore);
    // The count comes first because front() on an empty vector is undefined, and QCOMPARE leaves
    // the test when it fails.
    QCOMPARE(recorder.messages.size(), size_t(1));
    QCOMPARE(recorder.messages.front().icon, MessageIcon::Exclamation);
    QVERIFY2(recorder.messages.front().text.contains(reportPart), qPrintable(recorder.messages.front().text));
    // A failed import leaves the list empty, whereas a run with no form chosen keeps oldLabel.
    QCOMPARE(window.lstObj->lineCount(), 0);
    QCOMPARE(db.rows(), previousRows());
    // Also proves that opening a missing database does not create the file.
    QCOMPARE(QFile::exists(databasePath), !databaseMissing);
    QCOMPARE(mousePointer(&window.form1), MousePointer::Normal);
    QCOMPARE(window.lstForms->listIndex(), 0);
}

void TestImportForm::importsTwiceAlike() {
    TestDatabase db;
    const QByteArray form = QByteArray(DemoForm).replace("Height = abc", "Height = 200");
    MainWindow window;
    window.lstForms->appendLine(writeFile(db.dir(), QStringLiteral("Form1.frm"), form));
    window.lstForms->setCurrentRow(0);
    ModalRecorder recorder;
    const qsizetype filesBefore = openFileCount();

    ImportForm(window.form1, *window.lstForms, *window.lstObj, db.path());
    const std::vector<ObjectRow> firstRows = db.rows();
    ImportForm(window.form1, *window.lstForms, *window.lstObj, db.path());

    QCOMPARE(recorder.texts(), QStringList());
    QCOMPARE(openFileCount(), filesBefore);
    // Equal rows after the second run show that importing a form again replaces its rows: three
    // remain, not six.
    QCOMPARE(db.rows(), firstRows);
    QCOMPARE(firstRows.size(), size_t(3));
    QCOMPARE(window.lstObj->lineCount(), 3);
    QCOMPARE(window.lstObj->lineText(0), QStringLiteral("Form1"));
    // Label1 comes before lstObj(4) here although the form file has them the other way round.
    QCOMPARE(window.lstObj->lineText(1), QStringLiteral("Label1"));
    QCOMPARE(window.lstObj->lineText(2), QStringLiteral("lstObj(4)"));
    QCOMPARE(window.lstObj->listIndex(), -1);
    QCOMPARE(mousePointer(&window.form1), MousePointer::Normal);
}

QTEST_MAIN(TestImportForm)
#include "tst_importform.moc"
