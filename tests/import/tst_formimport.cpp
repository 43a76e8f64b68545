/*
 * Imports small and large form files into a fresh SQLite database and compares the stored rows,
 * the labels and the failure with what is expected. A case builds its lines, formBytes or a raw
 * byte string turns them into a file, importBytes writes and imports it, and the Outcome holds
 * what came back while the rows are read from the database itself. Failing cases first put
 * previousRows into the table, so that a lost or half-replaced table shows. For large forms and
 * unusable databases the expected failure comes from failureInTurn, a plain sequential import run
 * on the same file and database after the real one.
 */
#include "FormImport.h"

#include "Corpus.h"
#include "TestDatabase.h"

#include "Failure.h"
#include "FormObjects.h"
#include "ItemReader.h"
#include "ObjectTable.h"
#include "NoneMark.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <optional>

using Rows = std::vector<ObjectRow>;
// addColumn and QFETCH carry their values through Qt's metatype system, which has to know Rows
// before the expected column of mendedForms can use it.
Q_DECLARE_METATYPE(Rows)

// Form files through ImportFormFile into a database made from the schema: the rows stored, the
// labels handed out, and what a failure leaves behind.
class TestFormImport : public QObject {
    Q_OBJECT
private slots:
    void workedExample();
    // Qt Test runs each private slot as a test and takes a slot with the suffix _data as the table
    // for the test of the same name. Renaming one of a pair without the other breaks that link.
    void mendedForms_data();
    void mendedForms();
    void failures_data();
    void failures();
    void failuresFarIn_data();
    void failuresFarIn();
    void databaseFailuresFirst_data();
    void databaseFailuresFirst();
    void otherCodePages_data();
    void otherCodePages();
    void deepNesting();
    void manyObjects();
    void charactersBeyondTheBasicPlane();
    void corpus_data();
    void corpus();
};

namespace {

// The expected type in every form row built here, whatever the form is called: OldForm, frmSplash
// and frmBar use it too.
const QString Form1Type = QStringLiteral("VB.Form");

// The text of a form file: the lines with CR LF after each, in CP932.
QByteArray formBytes(const QStringList& lines) {
    QStringEncoder encoder("windows-31j");
    // join puts CR LF only between lines, so the last one is added by hand. An empty list
    // therefore gives a file of one blank line, two bytes long, not a file of no bytes.
    return encoder.encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// Form1 with the client area 3195 x 4680 at 60, 345 on lines 1 to 6, the body lines from line 7 on,
// then the form's End and its first Attribute line.
QStringList standardForm(const QStringList& body) {
    return QStringList{"Begin VB.Form Form1", "   Caption = \"Main\"", "   ClientHeight = 3195",
                       "   ClientLeft = 60",  "   ClientTop = 345",    "   ClientWidth = 4680"} +
           body + QStringList{"End", "Attribute VB_Name = \"Form1\""};
}

// The last four numbers of makeRow are height, left, top and width, in that order. For a form they
// come from the Client values, so 3195, 60, 345, 4680 is ClientHeight, ClientLeft, ClientTop,
// ClientWidth.
ObjectRow standardFormRow() {
    return makeRow("Form1", NoneMark, 0, Form1Type, NoneMark, NoneMark, "Main", 3195, 60, 345, 4680);
}

// An object directly on Form1.
ObjectRow onForm(const QString& name, const QString& type, const QString& caption, int height, int left, int top,
                 int width) {
    // Fixes level 1, owner Form1 and no index on either side. Controls that are nested deeper or
    // belong to a control array need makeRow instead.
    return makeRow(name, NoneMark, 1, type, "Form1", NoneMark, caption, height, left, top, width);
}

// What a previous import left in the table; a failing import must leave exactly this.
Rows previousRows() {
    // The second row has an index, an owner and four different numbers, so a column that was not
    // kept or was swapped shows in the comparison.
    return {makeRow("OldForm", NoneMark, 0, Form1Type, NoneMark, NoneMark, "", 100, 0, 0, 200),
            makeRow("cmdOld", "2", 1, "VB.CommandButton", "OldForm", NoneMark, "Old", 10, 20, 30, 40)};
}

// An empty failure means that the import returned normally. The labels are kept in either case, so
// a label handed out before a failure is visible to the tests that expect none.
struct Outcome {
    std::optional<Failure> failure;
    QStringList labels;
};

Outcome importFile(const QString& formPath, const QString& databasePath) {
    // Declared outside the try block, so labels collected before an exception survive it.
    Outcome outcome;
    try {
        ImportFormFile(formPath, databasePath, [&](const QString& label) { outcome.labels.append(label); });
    } catch (const Failure& failure) {
        // Only Failure is caught. An exception of another type leaves this function and the test
        // with it, and is not mistaken for an expected failure.
        outcome.failure = failure;
    }
    return outcome;
}

// Writes the bytes as Form1.frm beside the database and imports it.
Outcome importBytes(const TestDatabase& db, const QByteArray& bytes) {
    // The name is fixed because the expected failure texts contain Form1.frm, and because the
    // tests that call failureInTurn build this same path again to read the file a second time.
    const QString path = QDir(db.dir()).filePath(QStringLiteral("Form1.frm"));
    QFile file(path);
    // QVERIFY cannot be used here, as it returns without a value and this function must return an
    // Outcome. qFatal ends the whole run, so no test goes on with a file that is absent or cut
    // short.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the form file");
    // Closing flushes QFile's buffer. Without it the import could open the file before the last
    // bytes are in it.
    file.close();
    return importFile(path, db.path());
}

// Gives an empty string on success, so comparing it with QString() both checks for success and
// prints the failure's text when there is one.
QString failureText(const Outcome& outcome) {
    return outcome.failure ? outcome.failure->reportText() : QString();
}

// The objects of a form file counted from its lines alone: the lines that begin with "Begin " outside
// property blocks, before the first line that begins with "Attribute".
int objectBlockCount(const QByteArray& bytes) {
    // Serves corpus as a count that does not depend on the reader under test. It looks only at how
    // each line starts and does not check that the blocks are closed.
    int count = 0;
    int propertyDepth = 0;
    // Splitting at LF leaves a CR at the end of each line, and trimmed removes it together with
    // the indentation, so startsWith sees the keyword first.
    for (QByteArray line : bytes.split('\n')) {
        line = line.trimmed();
        // Tested before the property depth, so an Attribute line stops the count even inside an
        // open property block, as the failures case for that situation also expects of the import.
        if (line.startsWith("Attribute"))
            break;
        // A depth and not a flag, because property blocks nest: ColumnHeader(1) inside
        // ColumnHeaders takes it to 2, and the first EndProperty brings it back only to 1. The
        // blank in "Begin " keeps BeginProperty from counting as an object.
        if (line.startsWith("BeginProperty"))
            ++propertyDepth;
        else if (line.startsWith("EndProperty"))
            --propertyDepth;
        else if (propertyDepth == 0 && line.startsWith("Begin "))
            ++count;
    }
    return count;
}

} // namespace

// A form in the layout of a real file, with padded names, a trailing comment after a value, three
// levels of nesting and program code after the Attribute line. The table starts with previousRows,
// so the exact row count also shows that a successful import replaces the old rows and does not
// add to them. The Caption assignment in Form_Load must not reach the form's row, which keeps
// "Main".
void TestFormImport::workedExample() {
    TestDatabase db;
    db.setRows(previousRows());
    const QStringList lines{"Begin VB.Form Form1",
                            "   Caption         =   \"Main\"",
                            "   ClientHeight    =   3195",
                            "   ClientLeft      =   60",
                            "   ClientTop       =   345",
                            "   ClientWidth     =   4680",
                            "   LinkTopic       =   \"Form1\"",
                            "   ScaleHeight     =   3195",
                            "   ScaleWidth      =   4680",
                            "   StartUpPosition =   3  'Windows の既定値",
                            "   Begin VB.Frame Frame1",
                            "      Caption         =   \"Options\"",
                            "      Height          =   1815",
                            "      Index           =   0",
                            "      Left            =   60",
                            "      TabIndex        =   0",
                            "      Top             =   60",
                            "      Width           =   4155",
                            "      Begin VB.Frame Frame2",
                            "         Height          =   1035",
                            "         Index           =   0",
                            "         Left            =   120",
                            "         TabIndex        =   1",
                            "         Top             =   240",
                            "         Width           =   1275",
                            "         Begin VB.PictureBox Picture1",
                            "            Height          =   255",
                            "            Index           =   0",
                            "            Left            =   120",
                            "            TabIndex        =   3",
                            "            Top             =   300",
                            "            Width           =   1035",
                            "         End",
                            "      End",
                            "   End",
                            "End",
                            "Attribute VB_Name = \"Form1\"",
                            "Option Explicit",
                            "Private Sub Form_Load()",
                            "    Caption = \"Top\"",
                            "End Sub"};
    const Outcome outcome = importBytes(db, formBytes(lines));
    QCOMPARE(failureText(outcome), QString());
    // Level and owner follow the nesting: Picture1 lies in Frame2, which lies in Frame1, which
    // lies on Form1, so it gets level 3 and owner Frame2 with that frame's index "0". Frame2 has
    // no Caption line and gets NoneMark.
    const Rows expected{
        standardFormRow(),
        makeRow("Frame1", "0", 1, "VB.Frame", "Form1", NoneMark, "Options", 1815, 60, 60, 4155),
        makeRow("Frame2", "0", 2, "VB.Frame", "Frame1", "0", NoneMark, 1035, 120, 240, 1275),
        makeRow("Picture1", "0", 3, "VB.PictureBox", "Frame2", "0", NoneMark, 255, 120, 300, 1035),
    };
    const Rows stored = db.rows();
    // The sizes come first because a failed QCOMPARE returns from the test, which keeps the loop
    // from indexing past the end of stored.
    QCOMPARE(stored.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        QCOMPARE(stored[i], expected[i]);
    // The labels come in file order, and the index is added in parentheses only where the object
    // has one: Form1 stays bare, Frame1 becomes Frame1(0).
    QCOMPARE(outcome.labels, QStringList({"Form1", "Frame1(0)", "Frame2(0)", "Picture1(0)"}));
}

void TestFormImport::mendedForms_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<Rows>("expected");

    QTest::newRow("a form alone gives its own row") << standardForm({}) << Rows{standardFormRow()};

    // BeginProperty and EndProperty start like Begin and End but must not change the nesting. Both
    // controls after the block are expected at level 1 with owner Form1, and the block itself
    // gives no row.
    QTest::newRow("a Font block on the form leaves its controls on the form")
        << standardForm({"BeginProperty Font",
                         "   Name = \"ＭＳ Ｐゴシック\"",
                         "   Size = 9",
                         "   Charset = 128",
                         "EndProperty",
                         "LinkTopic = \"Form1\"",
                         "Begin VB.CommandButton cmdOK",
                         "   Caption = \"OK\"",
                         "   Height = 375",
                         "   Left = 120",
                         "   TabIndex = 0",
                         "   Top = 240",
                         "   Width = 1215",
                         "End",
                         "Begin VB.Label Label1",
                         "   Caption = \"名前\"",
                         "   Height = 255",
                         "   Left = 120",
                         "   Top = 720",
                         "   Width = 975",
                         "End"})
        << Rows{standardFormRow(), onForm("cmdOK", "VB.CommandButton", "OK", 375, 120, 240, 1215),
                onForm("Label1", "VB.Label", "名前", 255, 120, 720, 975)};

    // Left, Top and Width stand after the block and still belong to Text1. The numbers of Text2
    // are each 10 higher, so a value that lands on the wrong control is noticed.
    QTest::newRow("a Font block on a control keeps the values after it")
        << standardForm({"Begin VB.TextBox Text1", "   Height = 300",
                         "   BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}", "      Name = \"Arial\"",
                         "      Size = 9.75", "   EndProperty", "   Left = 100", "   TabIndex = 1", "   Top = 200",
                         "   Width = 2000", "End", "Begin VB.TextBox Text2", "   Height = 310", "   Left = 110",
                         "   Top = 210", "   Width = 2010", "End"})
        << Rows{standardFormRow(), onForm("Text1", "VB.TextBox", NoneMark, 300, 100, 200, 2000),
                onForm("Text2", "VB.TextBox", NoneMark, 310, 110, 210, 2010)};

    // Property blocks two deep. The widths 1500 and 2500 belong to the columns, so the ListView
    // keeps 4000, and cmdGo after them is back on the form at level 1.
    QTest::newRow("ColumnHeader blocks keep the ListView's own width")
        << standardForm({"Begin MSComctlLib.ListView ListView1",
                         "   Height = 2000",
                         "   Left = 0",
                         "   Top = 0",
                         "   Width = 4000",
                         "   BeginProperty ColumnHeaders {BDD1F052-858B-11D1-B16A-00C0F0283628}",
                         "      NumItems = 2",
                         "      BeginProperty ColumnHeader(1) {BDD1F052-858B-11D1-B16A-00C0F0283628}",
                         "         Text = \"Name\"",
                         "         Object.Width = 1500",
                         "      EndProperty",
                         "      BeginProperty ColumnHeader(2) {BDD1F052-858B-11D1-B16A-00C0F0283628}",
                         "         SubItemIndex = 1",
                         "         Object.Width = 2500",
                         "      EndProperty",
                         "   EndProperty",
                         "End",
                         "Begin VB.CommandButton cmdGo",
                         "   Height = 375",
                         "   Left = 10",
                         "   Top = 2100",
                         "   Width = 900",
                         "End"})
        << Rows{standardFormRow(), onForm("ListView1", "MSComctlLib.ListView", NoneMark, 2000, 0, 0, 4000),
                onForm("cmdGo", "VB.CommandButton", NoneMark, 375, 10, 2100, 900)};

    // The grid's caption stays "Orders" although "Name" comes later inside Column00. Left, Top and
    // Width do not occur, and missing numbers are stored as 0.
    QTest::newRow("captions in a grid's column blocks leave the grid's caption")
        << standardForm({"Begin MSDataGridLib.DataGrid DataGrid1", "   Caption = \"Orders\"", "   Height = 2000",
                         "   BeginProperty Column00", "      DataField = \"\"", "      Caption = \"Name\"",
                         "      BeginProperty DataFormat {6D835690-900B-11D0-9484-00A0C91110ED}", "         Type = 0",
                         "      EndProperty", "   EndProperty", "End"})
        << Rows{standardFormRow(), onForm("DataGrid1", "MSDataGridLib.DataGrid", "Orders", 2000, 0, 0, 0)};

    // The second button's numbers are each one higher than the first's. If the name cmdEnd or the
    // caption "End" closed the object early, the following values would be missing from its row.
    QTest::newRow("a button named cmdEnd and a caption End keep their object open")
        << standardForm({"Begin VB.CommandButton cmdEnd", "   Caption = \"End\"", "   Height = 375", "   Left = 3360",
                         "   Top = 2640", "   Width = 1215", "End", "Begin VB.CommandButton cmdNext", "   Height = 376",
                         "   Left = 3361", "   Top = 2641", "   Width = 1216", "End"})
        << Rows{standardFormRow(), onForm("cmdEnd", "VB.CommandButton", "End", 375, 3360, 2640, 1215),
                onForm("cmdNext", "VB.CommandButton", NoneMark, 376, 3361, 2641, 1216)};

    // The keyword Top occurs in the object's name and its caption, and Left in a tool tip. Only
    // the item names may set values, so left is 120 and top is 130.
    QTest::newRow("a label named lblTop whose texts hold keywords")
        << standardForm({"Begin VB.Label lblTop", "   Caption = \"Top\"", "   Height = 255", "   Left = 120",
                         "   ToolTipText = \"Left to right\"", "   Top = 130", "   Width = 1000", "End"})
        << Rows{standardFormRow(), onForm("lblTop", "VB.Label", "Top", 255, 120, 130, 1000)};

    // If the blanks hid the End, Label1 would stay open and Label2 would come out at level 2 with
    // owner Label1, not at level 1 on the form.
    QTest::newRow("an End with blanks and tabs after it still ends its object")
        << standardForm(
               {"Begin VB.Label Label1", "   Height = 1", "End \t ", "Begin VB.Label Label2", "   Height = 2", "End\t"})
        << Rows{standardFormRow(), onForm("Label1", "VB.Label", NoneMark, 1, 0, 0, 0),
                onForm("Label2", "VB.Label", NoneMark, 2, 0, 0, 0)};

    QTest::newRow("captions that hold Begin or End open and close nothing")
        << standardForm({"Begin VB.Label Label1", "   Caption = \"Begin here\"", "   Height = 1", "End",
                         "Begin VB.Label Label2", "   Caption = \"End\"", "   Height = 2", "End"})
        << Rows{standardFormRow(), onForm("Label1", "VB.Label", "Begin here", 1, 0, 0, 0),
                onForm("Label2", "VB.Label", "End", 2, 0, 0, 0)};

    // These lines stop at the form's End with no Attribute line after it, so this case also shows
    // that the end of the file may close the description once every object is closed.
    QTest::newRow("commas in captions stay in them")
        << QStringList{"Begin VB.Form Form1",
                       "   Caption = \"Main, 2\"",
                       "   ClientHeight = 3195",
                       "   ClientLeft = 60",
                       "   ClientTop = 345",
                       "   ClientWidth = 4680",
                       "   Begin VB.CommandButton cmdGo",
                       "      Caption = \"Yes, go on\"",
                       "      Height = 375",
                       "   End",
                       "End"}
        << Rows{makeRow("Form1", NoneMark, 0, Form1Type, NoneMark, NoneMark, "Main, 2", 3195, 60, 345, 4680),
                onForm("cmdGo", "VB.CommandButton", "Yes, go on", 375, 0, 0, 0)};

    // Without the C++ escapes the line reads Caption = "Say ""Hi"", then go", and the stored
    // caption is Say "Hi", then go. The comma after the inner quotes must not end the text.
    QTest::newRow("doubled quotes in a caption stand for one")
        << standardForm({"Begin VB.Label Label1", "   Caption = \"Say \"\"Hi\"\", then go\"", "End"})
        << Rows{standardFormRow(), onForm("Label1", "VB.Label", "Say \"Hi\", then go", 0, 0, 0, 0)};

    // Several names here merely end in Height, Left, Top or Width. DrawWidth = 3 comes after Width
    // = 2000, so matching on the ending would overwrite 2000 with 3; ScaleHeight = 940 would do
    // the same to 1000.
    QTest::newRow("Scale and border values leave a picture box's and a shape's size")
        << standardForm({"Begin VB.PictureBox Picture1", "   Align = 1  'Align Top", "   Height = 1000", "   Left = 0",
                         "   ScaleHeight = 940", "   ScaleLeft = 10", "   ScaleTop = 5", "   ScaleWidth = 1940",
                         "   Top = 0", "   Width = 2000", "   DrawWidth = 3", "   Begin VB.Shape Shape1",
                         "      BorderWidth = 2", "      Height = 500", "      Left = 100", "      Top = 100",
                         "      Width = 700", "   End", "End"})
        << Rows{standardFormRow(), onForm("Picture1", "VB.PictureBox", NoneMark, 1000, 0, 0, 2000),
                makeRow("Shape1", NoneMark, 2, "VB.Shape", "Picture1", NoneMark, NoneMark, 500, 100, 100, 700)};

    // A timer has no Height or Width line, so both are stored as 0. The 3195 and 4680 of the Scale
    // lines just before it must not carry over.
    QTest::newRow("the form's Scale values give its first control no size")
        << standardForm({"ScaleHeight = 3195", "ScaleWidth = 4680", "Begin VB.Timer Timer1", "   Interval = 100",
                         "   Left = 120", "   Top = 130", "End"})
        << Rows{standardFormRow(), onForm("Timer1", "VB.Timer", NoneMark, 0, 120, 130, 0)};

    // A value of 0 counts as present, so the header check has to ask whether ClientLeft and
    // ClientTop were read, not whether they differ from 0. A form without a Caption gets an empty
    // text, while a control without one gets NoneMark.
    QTest::newRow("a borderless form with ClientLeft and ClientTop 0")
        << QStringList{"Begin VB.Form frmSplash",
                       "   BorderStyle = 0  'なし",
                       "   ClientHeight = 3000",
                       "   ClientLeft = 0",
                       "   ClientTop = 0",
                       "   ClientWidth = 4000",
                       "   Begin VB.Image Image1",
                       "      Height = 10",
                       "   End",
                       "End"}
        << Rows{makeRow("frmSplash", NoneMark, 0, Form1Type, NoneMark, NoneMark, "", 3000, 0, 0, 4000),
                makeRow("Image1", NoneMark, 1, "VB.Image", "frmSplash", NoneMark, NoneMark, 10, 0, 0, 0)};

    QTest::newRow("a borderless form with a negative ClientTop")
        << QStringList{"Begin VB.Form frmBar", "   ClientHeight = 500", "   ClientLeft = 0",
                       "   ClientTop = -105",  "   ClientWidth = 9000", "End"}
        << Rows{makeRow("frmBar", NoneMark, 0, Form1Type, NoneMark, NoneMark, "", 500, 0, -105, 9000)};

    // Index stands after Caption and still reaches the row as "2". The owner index is NoneMark
    // because mnuFile itself has no Index line.
    QTest::newRow("nested menus take their levels and captions")
        << standardForm({"Begin VB.Menu mnuFile", "   Caption = \"ファイル(&F)\"", "   Begin VB.Menu mnuFileExit",
                         "      Caption = \"終了(&X)\"", "      Index = 2", "   End", "End"})
        << Rows{standardFormRow(), onForm("mnuFile", "VB.Menu", "ファイル(&F)", 0, 0, 0, 0),
                makeRow("mnuFileExit", "2", 2, "VB.Menu", "mnuFile", NoneMark, "終了(&X)", 0, 0, 0, 0)};
}

// Starts from a database without rows of its own, so the stored rows are exactly those of the
// form. The labels are only counted here, one for each row; their text is checked in
// workedExample.
void TestFormImport::mendedForms() {
    QFETCH(QStringList, lines);
    QFETCH(Rows, expected);
    TestDatabase db;
    const Outcome outcome = importBytes(db, formBytes(lines));
    QCOMPARE(failureText(outcome), QString());
    const Rows stored = db.rows();
    QCOMPARE(stored.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        QCOMPARE(stored[i], expected[i]);
    QCOMPARE(outcome.labels.size(), qsizetype(expected.size()));
}

void TestFormImport::failures_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("number");
    // Searched for inside the description, not compared with all of it, so a case may give only
    // the part that matters to it, often the line number and the quoted item.
    QTest::addColumn<QString>("place");

    QTest::newRow("a header without ClientTop ends with the file")
        << QStringList{"Begin VB.Form Form1",
                       "ClientHeight = 3195",
                       "ClientLeft = 60",
                       "ClientWidth = 4680",
                       "Begin VB.CommandButton cmdOK",
                       "End",
                       "End",
                       "Attribute VB_Name = \"Form1\""}
        << int(Failure::InputPastEnd) << "(フォームのヘッダーに ClientTop がありません): Form1.frm 8 行目";
    // The file holds a single CR LF. It counts as a form that ended too early, not as a file of
    // the wrong format, and the message lists all five missing header items.
    QTest::newRow("an empty file lacks the whole header")
        << QStringList{} << int(Failure::InputPastEnd)
        << "(フォームのヘッダーに Begin, ClientHeight, ClientLeft, ClientTop, ClientWidth がありません): Form1.frm";
    QTest::newRow("a client value that is no number")
        << QStringList{"Begin VB.Form Form1", "ClientHeight = 3195", "ClientLeft = x"} << int(Failure::TypeMismatch)
        << ": Form1.frm 3 行目 \"ClientLeft = x\"";
    QTest::newRow("a height that is no number")
        << standardForm({"Begin VB.CommandButton cmdOK", "End", "Begin VB.Label Label1", "   Height = abc", "End"})
        << int(Failure::TypeMismatch) << "型が一致しません: Form1.frm 10 行目 \"Height = abc\"";
    // 99999999999 is a valid number but exceeds 2147483647, the largest signed 32-bit value, so it
    // gives Overflow where the letters abc give TypeMismatch.
    QTest::newRow("a height beyond 32 bits")
        << standardForm({"Begin VB.CommandButton cmdOK", "   Height = 99999999999", "End"}) << int(Failure::Overflow)
        << "オーバーフローしました: Form1.frm 8 行目 \"Height = 99999999999\"";
    // The value is one lone quote character. The message puts quotes around the item as well,
    // which is why the expected text ends in two.
    QTest::newRow("a caption item too short")
        << standardForm({"Begin VB.CommandButton cmdOK", "End", "Begin VB.Label Label1", "   Caption = \"", "End"})
        << int(Failure::InvalidArgument) << ": Form1.frm 10 行目 \"Caption = \"\"";
    QTest::newRow("a Begin without a name") << standardForm({"Begin VB.CommandButton cmdOK", "End", "Begin VB.Label"})
                                            << int(Failure::InvalidArgument) << ": Form1.frm 9 行目 \"Begin VB.Label\"";
    QTest::newRow("one End too many between two controls")
        << standardForm({"Begin VB.CommandButton cmdOK", "End", "End", "Begin VB.Label Label1", "End"})
        << int(Failure::SubscriptOutOfRange) << ": Form1.frm 10 行目 \"Begin VB.Label Label1\"";
    QTest::newRow("one End too many after the form's End")
        << standardForm({"Begin VB.CommandButton cmdOK", "End", "End"}) << int(Failure::SubscriptOutOfRange)
        << ": Form1.frm 10 行目 \"End\"";
    // Only the six header lines, leaving the form open, so that the cases below decide whether and
    // where it is closed.
    const QStringList header = standardForm({}).mid(0, 6);
    QTest::newRow("a file cut inside a control names that control and its Begin line")
        << header + QStringList{"Begin VB.Frame Frame1", "   Begin VB.CommandButton cmdOK", "      Caption = \"OK\""}
        << int(Failure::InputPastEnd)
        << "Form1.frm の 8 行目の Begin VB.CommandButton cmdOK に対応する End がありません";
    QTest::newRow("a file cut before the form's End names the form")
        << header + QStringList{"Begin VB.Frame Frame1", "End"} << int(Failure::InputPastEnd)
        << "Form1.frm の 1 行目の Begin VB.Form Form1 に対応する End がありません";
    QTest::newRow("Attribute items inside an open control end the description too early")
        << header + QStringList{"Begin VB.Label Label1", "Attribute VB_Name = \"Form1\"", "End", "End"}
        << int(Failure::InputPastEnd) << "7 行目の Begin VB.Label Label1 に対応する End がありません";
    QTest::newRow("an Attribute item inside a property block ends the description too")
        << header + QStringList{"Begin VB.Label Label1",
                                "BeginProperty Font",
                                "Attribute VB_Name = \"Form1\"",
                                "EndProperty",
                                "End",
                                "End"}
        << int(Failure::InputPastEnd) << "7 行目の Begin VB.Label Label1 に対応する End がありません";
    // Both cases here give InvalidFileFormat and differ only in the text: a project file is named
    // as such, other text is merely said to be no form file.
    QTest::newRow("a project file is no form file")
        << QStringList{"Type=Exe", "Form=Form1.frm", "Startup=\"Form1\""} << int(Failure::InvalidFileFormat)
        << "Form1.frm は VB のプロジェクトファイルで、フォームファイル (.frm) ではありません";
    QTest::newRow("a text file that begins otherwise is no form file")
        << QStringList{"Attribute VB_Name = \"Module1\"", "Option Explicit"} << int(Failure::InvalidFileFormat)
        << "Form1.frm は VB のフォームファイル (.frm) ではありません";
}

void TestFormImport::failures() {
    QFETCH(QStringList, lines);
    QFETCH(int, number);
    QFETCH(QString, place);
    TestDatabase db;
    db.setRows(previousRows());
    const Outcome outcome = importBytes(db, formBytes(lines));
    // Returns from the test if the import succeeded, so the optional is not dereferenced while
    // empty.
    QVERIFY(outcome.failure);
    QCOMPARE(outcome.failure->number(), number);
    QVERIFY2(outcome.failure->description().contains(place), qPrintable(outcome.failure->description()));
    // Clearing the table is part of an import, so this holds only if a failure undoes that step
    // too.
    QCOMPARE(db.rows(), previousRows());
    QCOMPARE(outcome.labels, QStringList());
}

// Controls on the form with an End each; the one called bad, if any, in place at.
QStringList manyControls(int count, int at = -1, const QStringList& bad = {}) {
    QStringList body;
    for (int i = 0; i < count; ++i) {
        if (i == at)
            body << bad;
        else
            body << QStringLiteral("Begin VB.Label L%1").arg(i) << QStringLiteral("Top = %1").arg(i)
                 << QStringLiteral("End");
    }
    return body;
}

// The failure of reading and inserting one row after the other on one thread, in one transaction.
std::optional<Failure> failureInTurn(const QString& formPath, const QString& databasePath) {
    try {
        // The order fixes which failure comes first: the database is opened and cleared before
        // ReadFormObjects reads the objects, so an unusable database is told ahead of a bad line.
        // The transaction is declared after the table and so is destroyed before it. Nothing
        // commits it, and failuresFarIn checks the previous rows after this has run.
        ItemReader reader(formPath);
        ObjectTable table(databasePath);
        Transaction transaction(table);
        table.ClearObjects();
        ReadFormObjects(reader, [&table](const ObjectRow& row) { table.InsertObject(row); });
    } catch (const Failure& failure) {
        return failure;
    }
    return std::nullopt;
}

void TestFormImport::failuresFarIn_data() {
    QTest::addColumn<QStringList>("lines");
    // An empty name means that no row is refused and the failure must come from the form's text.
    QTest::addColumn<QString>("refusedName");

    QTest::newRow("a bad number after many batches of rows")
        << standardForm(manyControls(5000, 4000, {"Begin VB.Label Bad", "   Height = abc", "End"})) << QString();
    // The 9000 lines of controls are complete, but the form's End is missing, so the failure can
    // be known only after the last row has been read.
    QTest::newRow("a file cut after many rows") << standardForm({}).mid(0, 6) + manyControls(3000) << QString();
    QTest::newRow("a failure in the header, before any row")
        << QStringList{"Begin VB.Form Form1", "ClientLeft = x"} << QString();
    QTest::newRow("the form's own row refused") << standardForm(manyControls(3000)) << QStringLiteral("Form1");
    // L1500 is the 1502nd row, after the form and L0 to L1499, and 18499 more controls follow it
    // in the file. The import must stop reading and still report the refusal.
    QTest::newRow("a row refused while the reader is batches ahead")
        << standardForm(manyControls(20000)) << QStringLiteral("L1500");
    QTest::newRow("the last row refused") << standardForm(manyControls(3000)) << QStringLiteral("L2999");
}

// Far into a large form, where the reading runs ahead of the inserts: the very failure of reading
// and inserting in turn, the previous rows kept, nothing listed.
void TestFormImport::failuresFarIn() {
    QFETCH(QStringList, lines);
    QFETCH(QString, refusedName);
    TestDatabase db;
    db.setRows(previousRows());
    // The trigger is created after the previous rows are stored and stays in the database, so both
    // the import and failureInTurn run into it. In SQLite, ABORT undoes only the refused INSERT
    // and leaves the transaction open, so the earlier deletes and inserts are still pending and
    // have to be rolled back.
    if (!refusedName.isEmpty())
        db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON OBJTBL WHEN NEW.OBJNAME = '%1' "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                    .arg(refusedName));
    const Outcome outcome = importBytes(db, formBytes(lines));
    QVERIFY(outcome.failure);
    // Runs second, on the file that importBytes wrote and on the same database. The comparison is
    // fair only because the failed import has left the table unchanged.
    const std::optional<Failure> expected =
        failureInTurn(QDir(db.dir()).filePath(QStringLiteral("Form1.frm")), db.path());
    QVERIFY(expected);
    QCOMPARE(outcome.failure->number(), expected->number());
    QCOMPARE(outcome.failure->description(), expected->description());
    if (!refusedName.isEmpty())
        QVERIFY2(outcome.failure->description().contains(QStringLiteral("refused")),
                 qPrintable(outcome.failure->description()));
    // Checked after both imports, so it covers the rollback of each.
    QCOMPARE(db.rows(), previousRows());
    QCOMPARE(outcome.labels, QStringList());
}

void TestFormImport::databaseFailuresFirst_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("tableDropped");
    // Its second line fails at once, which gives the form's failure every chance to arrive before
    // the database's.
    const QStringList badHeader{"Begin VB.Form Form1", "ClientLeft = x"};
    QTest::newRow("a missing database and a form that fails at once") << badHeader << false;
    QTest::newRow("a database without OBJTBL and a form that fails at once") << badHeader << true;
    QTest::newRow("a database without OBJTBL and a large form") << standardForm(manyControls(3000)) << true;
}

// The form is read while the database opens: a database that cannot be used is still the failure told, as when
// the database was opened before any reading.
void TestFormImport::databaseFailuresFirst() {
    QFETCH(QStringList, lines);
    QFETCH(bool, tableDropped);
    TestDatabase db;
    if (tableDropped)
        db.exec(QStringLiteral("DROP TABLE OBJTBL"));
    else
        QVERIFY(QFile::remove(db.path()));
    const Outcome outcome = importBytes(db, formBytes(lines));
    QVERIFY(outcome.failure);
    const std::optional<Failure> expected =
        failureInTurn(QDir(db.dir()).filePath(QStringLiteral("Form1.frm")), db.path());
    QVERIFY(expected);
    // The number is fixed here as well as compared with failureInTurn, so the two agreeing on a
    // wrong failure would not pass.
    QCOMPARE(outcome.failure->number(), tableDropped ? int(Failure::TableNotFound) : int(Failure::FileNotFound));
    QCOMPARE(outcome.failure->number(), expected->number());
    QCOMPARE(outcome.failure->description(), expected->description());
    QCOMPARE(outcome.labels, QStringList());
    // SQLite by default creates a database file that does not exist. This makes sure that neither
    // import left a new, empty one behind.
    QCOMPARE(QFile::exists(db.path()), tableDropped);
}

void TestFormImport::otherCodePages_data() {
    QTest::addColumn<QByteArray>("caption");

    // In CP932 the byte E9 is the first of a two-byte character, and the closing quote follows it
    // directly. A decoder that took the quote as the second byte would leave the caption without
    // an end.
    QTest::newRow("CP1252 with an accent before the closing quote") << QByteArray("Caf\xE9");
    QTest::newRow("CP949 Korean") << QByteArray("\xC7\xD1\xB1\xDB");
    QTest::newRow("GBK Chinese") << QByteArray("\xD6\xD0\xCE\xC4");
}

// Such a form decodes as CP932 into wrong characters and imports all the same, as on a Japanese Windows.
void TestFormImport::otherCodePages() {
    QFETCH(QByteArray, caption);
    TestDatabase db;
    // Joined as raw bytes because formBytes would encode the text as CP932. Both captions hold the
    // same bytes, and a Height line follows the second.
    const QByteArray bytes = "Begin VB.Form Form1\r\nCaption = \"" + caption +
                             "\"\r\nClientHeight = 1\r\nClientLeft = 2\r\nClientTop = 3\r\nClientWidth = 4\r\n"
                             "Begin VB.Label Label1\r\nCaption = \"" +
                             caption + "\"\r\nHeight = 5\r\nEnd\r\nEnd\r\nAttribute VB_Name = \"Form1\"\r\n";
    const Outcome outcome = importBytes(db, bytes);
    QCOMPARE(failureText(outcome), QString());
    const Rows stored = db.rows();
    QCOMPARE(stored.size(), size_t(2));
    // The Height comes after the caption, so a 5 here shows that the doubtful bytes did not
    // disturb the items behind them.
    QCOMPARE(stored[1].OBJHEIGHT, 5);
    // Which wrong characters result is left open. The test asks only that the same bytes decode to
    // the same text in both places.
    QCOMPARE(stored[1].OBJCAPTION, stored[0].OBJCAPTION);
}

// Every frame inside the one before: the owners and levels follow the nesting all the way down.
void TestFormImport::deepNesting() {
    constexpr int depth = 10'000;
    QStringList body;
    // All Begin lines come first and all End lines after them, so every frame is still open when
    // the innermost one is read. Height equals the level, which ties each row to its place.
    for (int i = 1; i <= depth; ++i)
        body << QStringLiteral("Begin VB.Frame F%1").arg(i) << QStringLiteral("Height = %1").arg(i);
    for (int i = 0; i < depth; ++i)
        body << QStringLiteral("End");
    TestDatabase db;
    const Outcome outcome = importBytes(db, formBytes(standardForm(body)));
    QCOMPARE(failureText(outcome), QString());
    const Rows stored = db.rows();
    QCOMPARE(stored.size(), size_t(depth + 1));
    // The innermost frame is the last row: level and height 10000, owner F9999. With the form at
    // 0, stored[2] is F2, whose owner is F1.
    QCOMPARE(stored.back(),
             makeRow("F10000", NoneMark, depth, "VB.Frame", "F9999", NoneMark, NoneMark, depth, 0, 0, 0));
    QCOMPARE(stored[2].OWNEROBJ, QStringLiteral("F1"));
}

// Ten thousand controls side by side on the form, a control array among them.
void TestFormImport::manyObjects() {
    constexpr int count = 10'000;
    QStringList body;
    for (int i = 0; i < count; ++i)
        body << QStringLiteral("Begin VB.TextBox Text1") << QStringLiteral("Index = %1").arg(i)
             << QStringLiteral("Left = %1").arg(i) << QStringLiteral("End");
    TestDatabase db;
    const Outcome outcome = importBytes(db, formBytes(standardForm(body)));
    QCOMPARE(failureText(outcome), QString());
    const Rows stored = db.rows();
    QCOMPARE(stored.size(), size_t(count + 1));
    QCOMPARE(stored[count], makeRow("Text1", "9999", 1, "VB.TextBox", "Form1", NoneMark, NoneMark, 0, 9999, 0, 0));
    QCOMPARE(outcome.labels.size(), qsizetype(count + 1));
    QCOMPARE(outcome.labels.first(), QStringLiteral("Form1"));
}

// A UTF-8 form whose captions need surrogate pairs among many that do not: each row is stored as
// read and in file order, whichever way its texts go to SQLite.
void TestFormImport::charactersBeyondTheBasicPlane() {
    constexpr int count = 1000;
    // U+1F600 takes two UTF-16 code units, and CP932 has no code for it, so this form cannot go
    // through formBytes.
    const QString wide = QStringLiteral("\U0001F600 絵文字");
    QStringList body;
    for (int i = 0; i < count; ++i)
        body << QStringLiteral("Begin VB.Label L%1").arg(i)
             << QStringLiteral("Caption = \"%1\"").arg(i % 300 == 7 ? wide : QStringLiteral("ラベル"))
             << QStringLiteral("Top = %1").arg(i) << QStringLiteral("End");
    TestDatabase db;
    // EF BB BF is the UTF-8 byte order mark. It has to be the very first thing in the file, in
    // front of the form's Begin.
    const Outcome outcome =
        importBytes(db, "\xEF\xBB\xBF" + standardForm(body).join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    QCOMPARE(failureText(outcome), QString());
    const Rows stored = db.rows();
    QCOMPARE(stored.size(), size_t(count + 1));
    // The form is row 0, so control i is row i + 1. Top equals i, which shows a row out of order
    // even where the captions are equal.
    for (int i = 0; i < count; ++i)
        QCOMPARE(stored[i + 1], onForm(QStringLiteral("L%1").arg(i), "VB.Label",
                                       i % 300 == 7 ? wide : QStringLiteral("ラベル"), 0, 0, i, 0));
}

void TestFormImport::corpus_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("failure");
    FENWOLD_REQUIRE_CORPUS();
    // The forms that cannot import, with the failure each rightly gives.
    const std::map<QString, int> failing{
        // Its bytes are all NUL: no form file at all.
        {QStringLiteral("com-suzuki__Yawase/DT041/frmPrintDialog.frm"), int(Failure::InvalidFileFormat)},
    };
    const QDir root(corpusDir());
    for (const QString& path : corpusFiles(QStringLiteral(".frm"))) {
        const QString name = root.relativeFilePath(path);
        const auto known = failing.find(name);
        QTest::newRow(qPrintable(name)) << path << (known == failing.end() ? 0 : known->second);
    }
}

// Each real form imports, and its rows make a tree that matches the file's own object blocks.
void TestFormImport::corpus() {
    QFETCH(QString, path);
    QFETCH(int, failure);
    TestDatabase db;
    const Outcome outcome = importFile(path, db.path());
    if (failure != 0) {
        QVERIFY(outcome.failure);
        QCOMPARE(outcome.failure->number(), failure);
        // No rows were stored beforehand, so a failed import must leave the table empty.
        QCOMPARE(db.rows(), Rows());
        return;
    }
    QCOMPARE(failureText(outcome), QString());
    const Rows stored = db.rows();
    QVERIFY(!stored.empty());
    QCOMPARE(stored.front().OBJLEVEL, 0);
    // Row 0 is the form, the only row allowed at level 0. Each later row needs an owner among the
    // rows before it, which holds because a Begin line always precedes those nested in it.
    for (size_t i = 1; i < stored.size(); ++i) {
        const ObjectRow& row = stored[i];
        QVERIFY2(row.OBJLEVEL > 0, qPrintable(row.OBJNAME));
        bool ownerFound = false;
        // The owner must agree in name, index and level. A control at level 2 owned by Frame1 with
        // index "0" needs an earlier Frame1 with index "0" at level 1; for an owner without an
        // index, both sides hold NoneMark.
        for (size_t j = 0; j < i && !ownerFound; ++j)
            ownerFound = stored[j].OBJNAME == row.OWNEROBJ && stored[j].OBJINDEX == row.OWNERINDEX &&
                         stored[j].OBJLEVEL == row.OBJLEVEL - 1;
        QVERIFY2(ownerFound, qPrintable(row.OBJNAME + QStringLiteral(" has no stored owner ") + row.OWNEROBJ));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The tree check alone would not notice a missing object that owns nothing. The count taken
    // from the file's own lines does.
    QCOMPARE(int(stored.size()), objectBlockCount(file.readAll()));
    QCOMPARE(outcome.labels.size(), qsizetype(stored.size()));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFormImport)
#include "tst_formimport.moc"
