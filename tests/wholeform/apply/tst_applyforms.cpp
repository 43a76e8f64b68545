/*
 * Runs applyToBytes over form files held as byte arrays and judges the outcome by reading the
 * result back. A test typically builds form text from control() and formWith(), encodes it with
 * formBytes, calls applied(), and then reads the new bytes with codeSectionOf, procedureOf or
 * startingPlan. Expected procedures are not typed out: they are rendered again by
 * procedureWithPlan from a layout and a plan, so a change in the generated wording moves both
 * sides together. Several tests apply again to their own output and expect ApplyState::Current,
 * which shows that the written procedure is recognised and stable. Description and Dialog are
 * constant forms shared by the tests and are never changed.
 */
#include "ApplyFixtures.h"
#include "Corpus.h"
#include "LayoutFixtures.h"

#include "CodeSection.h"
#include "StartingPlan.h"
#include "Failure.h"
#include "ApplyToBytes.h"
#include "PlanFile.h"
#include "ProcedureNotes.h"
#include "ProcedureWithPlan.h"

#include <QFile>
#include <QStringDecoder>
#include <QTest>

// The procedure written into the form's bytes: where it goes, what stays, the plan it carries, and what is
// refused. In memory; tst_applyfiles writes files.
class TestApplyForms : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds the rows for a slot by its name plus "_data", so the two have to be renamed
    // together, or the test runs without its rows and QFETCH fails.
    void corpusForms_data();
    void corpusForms();
    void placement_data();
    void placement();
    void subLineSpellings_data();
    void subLineSpellings();
    void noAttributeLinesIsAFailure();
    void editedProcedureIsRefused_data();
    void editedProcedureIsRefused();
    void designChangeKeepsTheUsersChoices();
    void planLinesGroupTheControls_data();
    void planLinesGroupTheControls();
    void manyControlsFewPlanLines();
    void editedPlanLinesAreFollowed_data();
    void editedPlanLinesAreFollowed();
    void firstFormatRead_data();
    void firstFormatRead();
};

namespace {

// A form without code, ending in its Attribute line, so its line count tells where code begins. It
// is built during static initialisation, which is harmless across source files because the bodies
// of formWith and control read no file-level object.
const QStringList Description = formWith(control("VB.ListBox", "lst", 120, 120, 5760, 3000) +
                                         control("VB.CommandButton", "cmdOK", 4800, 3360, 1095, 495));

// Item i of the code becomes line Description.size() + 1 + i of the file, counted from 1; the
// checks on refusal texts depend on that.
QStringList withCode(const QStringList& code) {
    return Description + code;
}

// The display name is fixed here, so a test that needs another one calls applyToBytes itself. With
// the plan left unset, the tests expect the plan that startingPlan finds; a set plan is text in
// planText's format.
AppliedBytes applied(const QByteArray& bytes, bool replace = false, const std::optional<QString>& plan = {}) {
    ApplyChoices choices;
    choices.replace = replace;
    choices.planText = plan;
    return applyToBytes(bytes, QStringLiteral("Form1.frm"), choices);
}

// Decodes with the same code page that layoutOf encodes with. Positions in the decoded string are
// not byte offsets, since a Japanese character can take two bytes, so procedure spans are applied
// to the QByteArray and never to this text.
QString text(const QByteArray& bytes) {
    return QStringDecoder("windows-31j").decode(bytes);
}

// The code section of the form read from those very bytes.
CodeSection codeSectionOf(const QByteArray& bytes, const QString& name, const QString& displayName = "Form1.frm") {
    // The layout is read afresh from the same array because the span found is used as byte offsets
    // into it; offsets from before an apply need not fit the bytes after it.
    return findCodeSection(bytes, readFormLayout(bytes, displayName), name);
}

// Looks for Form_Resize only, while corpusForms asks resizeProcedureName, since there the name
// depends on the form. The result is empty when the section has no such procedure; callers that
// dereference it at once pass forms known to contain one.
std::optional<ResizeProcedureSpan> procedureOf(const QByteArray& bytes, const QString& displayName = "Form1.frm") {
    return codeSectionOf(bytes, QStringLiteral("Form_Resize"), displayName).procedure;
}

// The procedure's plan lines, without their indent.
QStringList planLines(const QString& procedure) {
    // Accepts a whole form as well as a single procedure, but the text has to use CR LF, as a bare
    // LF would not separate lines. The prefix matches both the grouped format ("' Plan, right:
    // lst") and the first one ("' Plan: lst height"), in exactly this letter case.
    QStringList lines;
    for (const QString& line : procedure.split(QStringLiteral("\r\n")))
        if (line.trimmed().startsWith(QStringLiteral("' Plan")))
            lines.append(line.trimmed());
    return lines;
}

} // namespace

// Every corpus form that imports: the same rows after, one resize procedure that is the one procedure writes in
// the file's code page and line ends, every other byte kept, and a second apply that changes nothing.
void TestApplyForms::corpusForms_data() {
    FENWOLD_REQUIRE_CORPUS();
    QTest::addColumn<QString>("path");
    // Rows are named by the path below the corpus directory. The + 1 drops the separator too, so
    // corpusDir() has to come without a trailing one or the first letter of the name is lost.
    for (const QString& path : corpusFiles(QStringLiteral(".frm")))
        QTest::newRow(qPrintable(path.sliced(corpusDir().size() + 1))) << path;
}

// The old code section is taken before the apply and the new one after it; the checks then compare
// the procedure itself, the bytes before it and the bytes after it separately, so a failure shows
// which part moved.
void TestApplyForms::corpusForms() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    // Declared outside the try block because the rows are compared again after the apply. QSKIP
    // ends only the current data row, so a form that does not import does not stop the others.
    std::vector<ObjectRow> rows;
    try {
        rows = importedRows(before);
    } catch (const Failure&) {
        QSKIP("the form does not import");
    }
    const FormLayout layout = readFormLayout(before, QStringLiteral("Form1.frm"));
    const QString name = resizeProcedureName(layout);
    const CodeSection old = findCodeSection(before, layout, name);
    // A form's own Form_Resize is replaced here only to check the bytes around it.
    const AppliedBytes result = applied(before, true);
    // With nothing to do there is no written procedure to look for, so the checks below would not
    // apply.
    if (result.outcome.state == ApplyState::NothingToDo)
        return;
    QCOMPARE(int(result.outcome.state), int(ApplyState::Changes));
    const QByteArray& after = result.bytes;
    QVERIFY(importedRows(after) == rows);
    // A replaced procedure leaves the count as it was, an added one raises it by one: 1 stays 1, 0
    // becomes 1. A second declaration left behind would show here.
    QCOMPARE(procedureCount(text(after), name), procedureCount(text(before), name) + (old.procedure ? 0 : 1));
    const CodeSection now = codeSectionOf(after, name);
    QVERIFY(now.procedure);
    // startingPlan is given the old procedure, so a plan already carried by the form is expected
    // to survive. encodedProcedure gets the old section, because the new text must follow the
    // conventions of the file as it was.
    QByteArray expected = encodedProcedure(procedureWithPlan(layout, startingPlan(layout, old.procedure).plan), old);
    // The span is half open, from begin up to but not including end, so the difference is the
    // length in bytes.
    const QByteArray written = after.sliced(now.procedure->begin, now.procedure->end - now.procedure->begin);
    // The expected text ends with a line end, but a procedure that closes a file without one is
    // written without one too. The cut is as long as the file's own line end, for instance 2 bytes
    // for CR LF.
    if (!written.endsWith('\n'))
        expected.chop(old.lineEnd.size());
    QCOMPARE(written, expected);
    QCOMPARE(now.lineEnd, old.lineEnd);
    // On replacement, the text up to the old begin and from the old end on must be identical. The
    // two ends are different offsets, since the new procedure can be longer or shorter than the
    // old one.
    if (old.procedure) {
        QCOMPARE(after.first(now.procedure->begin), before.first(old.procedure->begin));
        QCOMPARE(after.sliced(now.procedure->end), before.sliced(old.procedure->end));
    } else {
        // When the procedure is added, the old file must be a prefix of the new one. A last line
        // that had no line end has to be given one first, or the new text would run on from it.
        QVERIFY(after.startsWith(before.endsWith('\n') ? before : before + old.lineEnd));
    }
    // Applied without replace on purpose: the result must be recognised as the tool's own
    // procedure, not refused as somebody else's, as well as be up to date.
    QCOMPARE(int(applied(after).outcome.state), int(ApplyState::Current));
}

// Where the procedure goes in code of each kind, and what counts as somebody's own.
void TestApplyForms::placement_data() {
    QTest::addColumn<QStringList>("code");
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<bool>("finalLineEnd");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<int>("state");
    // The code after the apply, with the procedure standing as "@".
    QTest::addColumn<QStringList>("expected");
    const int changes = int(ApplyState::Changes), refused = int(ApplyState::Refused);
    // An unrelated procedure placed around the resize procedure to show that neighbouring code is
    // carried over unchanged.
    const QStringList click{"Private Sub cmdOK_Click()", "    Unload Me", "End Sub"};
    // The empty item before "@" is the blank line that separates the added procedure from the code
    // above it. In the next row there is no code above, so no blank line is expected.
    QTest::newRow("none: after the last line, one blank line between")
        << (QStringList{"Option Explicit", ""} + click) << QByteArray("\r\n") << true << false << changes
        << (QStringList{"Option Explicit", ""} + click + QStringList{"", "@"});
    QTest::newRow("none and only Attribute lines: right after them")
        << QStringList{} << QByteArray("\r\n") << true << false << changes << QStringList{"@"};
    // An empty body counts as nobody's work, so no replace is needed. The blank line and the click
    // handler after it must stay where they are.
    QTest::newRow("an empty one kept ready for pasting: filled in its place")
        << (QStringList{"Private Sub Form_Resize()", "", "End Sub", ""} + click) << QByteArray("\r\n") << true << false
        << changes << (QStringList{"@", ""} + click);
    // Recognition has to ignore letter case, extra blanks and trailing comments, and a body
    // holding only a comment still counts as empty.
    QTest::newRow("VB's other spellings, a comment after the parentheses")
        << QStringList{"sub form_resize ( )   ' later", "    ' to do", "END  SUB ' done"} << QByteArray("\r\n") << true
        << false << changes << QStringList{"@"};
    QTest::newRow("LF only: the procedure in LF too")
        << (QStringList{"Option Explicit", ""} + click) << QByteArray("\n") << true << false << changes
        << (QStringList{"Option Explicit", ""} + click + QStringList{"", "@"});
    QTest::newRow("CR only: the procedure in CR too")
        << (QStringList{"Option Explicit", ""} + click) << QByteArray("\r") << true << false << changes
        << (QStringList{"Option Explicit", ""} + click + QStringList{"", "@"});
    QTest::newRow("no line end after the last line: none after the procedure")
        << (QStringList{"Public Sub Form_Resize()", "End Sub"}) << QByteArray("\r\n") << false << false << changes
        << QStringList{"@"};
    // The expected code stays empty because placement returns after checking the refusal and never
    // looks for "@".
    QTest::newRow("somebody's own: refused")
        << QStringList{"Private Sub Form_Resize()", "    lst.Width = Me.ScaleWidth - 240", "End Sub"}
        << QByteArray("\r\n") << true << false << refused << QStringList{};
    QTest::newRow("somebody's own with --replace: replaced")
        << (QStringList{"Private Sub Form_Resize()", "    lst.Width = Me.ScaleWidth - 240", "End Sub"} + click)
        << QByteArray("\r\n") << true << true << changes << (QStringList{"@"} + click);
}

// Builds the form twice, once with the row's code and once with the rendered procedure in place of
// "@", using the same line end and final line end, and compares the whole files. Anything changed
// outside the procedure therefore fails too.
void TestApplyForms::placement() {
    QFETCH(QStringList, code);
    QFETCH(QByteArray, lineEnd);
    QFETCH(bool, finalLineEnd);
    QFETCH(bool, replace);
    QFETCH(int, state);
    QFETCH(QStringList, expected);
    const QByteArray before = formBytes(withCode(code), lineEnd, finalLineEnd);
    const AppliedBytes result = applied(before, replace);
    QCOMPARE(int(result.outcome.state), state);
    if (result.outcome.state == ApplyState::Refused) {
        // In the refused row the Sub line is the first line of code, so the refusal must open with
        // the number that follows the description's last line.
        QVERIFY2(result.outcome.refusal.startsWith(QString::number(Description.size() + 1)),
                 qPrintable(result.outcome.refusal));
        return;
    }
    const FormLayout layout = readFormLayout(before, QStringLiteral("Form1.frm"));
    // No procedure is handed to startingPlan, even where the row has one, because none of the rows
    // carries a plan; the inferred plan is the right one throughout.
    QString procedure = procedureWithPlan(layout, startingPlan(layout, std::nullopt).plan);
    // The rendered text ends with CR LF, two characters. They are dropped because formBytes puts
    // the line end after the list item itself; otherwise a blank line would appear.
    procedure.chop(2);
    // The whole procedure stands as one list item, so formBytes cannot change the line ends inside
    // it. They are turned into the row's line end here, after the chop, which counts on CR LF.
    procedure.replace(QStringLiteral("\r\n"), QString::fromLatin1(lineEnd));
    const qsizetype at = expected.indexOf(QStringLiteral("@"));
    expected[at] = procedure;
    QCOMPARE(text(result.bytes), text(formBytes(withCode(expected), lineEnd, finalLineEnd)));
}

// Every declaration VB accepts is found, so that no second one is ever added; a form that declares the procedure
// twice, or would, is refused with both lines, --replace or not.
void TestApplyForms::subLineSpellings_data() {
    QTest::addColumn<QStringList>("code");
    // "state" is the outcome without replace and "replaced" the outcome with it. Where both are
    // refused, the trouble is a double declaration, which overwriting one procedure would not
    // settle.
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("replaced");
    // The lines the refusal names, counted from the first line of code.
    QTest::addColumn<QList<int>>("lines");
    const int changes = int(ApplyState::Changes), refused = int(ApplyState::Refused);
    QTest::newRow("a statement after a colon on the Sub line")
        << QStringList{"Private Sub Form_Resize(): Me.Caption = \"x\"", "End Sub"} << refused << changes
        << QList<int>{0};
    QTest::newRow("only a colon and a comment after it")
        << QStringList{"Private Sub Form_Resize(): ' later", "End Sub"} << changes << changes << QList<int>{};
    QTest::newRow("a line continuation inside the declaration")
        << QStringList{"Private Sub _", "    Form_Resize()", "    lst.Width = 1", "End Sub"} << refused << changes
        << QList<int>{0};
    QTest::newRow("Sub after a line continuation")
        << QStringList{"Private _", "Sub Form_Resize()", "    lst.Width = 1", "End Sub"} << refused << changes
        << QList<int>{0};
    QTest::newRow("a continuation after a tab, blanks after it")
        << QStringList{"Private Sub\t_  ", "Form_Resize()", "    lst.Width = 1", "End Sub"} << refused << changes
        << QList<int>{0};
    // A continuation needs a blank before the underscore. Were "x_" taken for one, the Sub line
    // would be joined to the variable's declaration and the empty procedure missed.
    QTest::newRow("an underscore ending a word continues nothing")
        << QStringList{"Public x_", "Private Sub Form_Resize()", "End Sub"} << changes << changes << QList<int>{};
    QTest::newRow("Static, and Rem after it")
        << QStringList{"Private Static Sub Form_Resize() Rem later", "End Sub"} << changes << changes << QList<int>{};
    QTest::newRow("no parentheses") << QStringList{"Sub Form_Resize", "", "End Sub"} << changes << changes
                                    << QList<int>{};
    QTest::newRow("the whole procedure on its Sub line")
        << QStringList{"Option Explicit", "Private Sub Form_Resize(): Beep: End Sub"} << refused << changes
        << QList<int>{1};
    QTest::newRow("a statement before End Sub on its line")
        << QStringList{"Private Sub Form_Resize()", "Beep: End Sub"} << refused << changes << QList<int>{0};
    QTest::newRow("declared twice") << QStringList{"Private Sub Form_Resize()", "End Sub", "",
                                                   "Public Sub Form_Resize()", "End Sub"}
                                    << refused << refused << QList<int>{0, 3};
    QTest::newRow("a declaration it cannot take for the procedure, and the one it would add")
        << QStringList{"Private Sub Form_Resize(ByVal x As Integer)", "End Sub"} << refused << refused
        << QList<int>{0, 3};
}

void TestApplyForms::subLineSpellings() {
    QFETCH(QStringList, code);
    QFETCH(int, state);
    QFETCH(int, replaced);
    QFETCH(QList<int>, lines);
    const QByteArray before = formBytes(withCode(code));
    // File line numbers count from 1, so this is the number of the first code line, to which the
    // row's offsets are added.
    const int first = int(Description.size()) + 1;
    // Both runs start from the same bytes, so the run with replace does not build on the result of
    // the one without.
    for (const bool replace : {false, true}) {
        const AppliedBytes result = applied(before, replace);
        QCOMPARE(int(result.outcome.state), replace ? replaced : state);
        if (result.outcome.state == ApplyState::Refused) {
            // The refusal is in Japanese and puts 行目 ("line") after each number. If the first code
            // line is 25, offsets 0 and 3 are looked for as "25 行目" and "28 行目".
            for (const int line : lines)
                QVERIFY2(result.outcome.refusal.contains(QString::number(first + line) + QStringLiteral(" 行目")),
                         qPrintable(result.outcome.refusal));
            continue;
        }
        // A spelling that was overlooked would leave the old declaration beside the new one,
        // giving two here. The second apply runs without replace in both rounds, as the written
        // procedure must pass as the tool's own.
        const CodeSection after = codeSectionOf(result.bytes, "Form_Resize");
        QCOMPARE(after.declarationLines.size(), size_t(1));
        QCOMPARE(int(applied(result.bytes).outcome.state), int(ApplyState::Current));
    }
}

// The Attribute line closes the description, so without it there is no place where code is known
// to begin. That is reported by throwing, not by a Refused outcome.
void TestApplyForms::noAttributeLinesIsAFailure() {
    QStringList lines = withCode({"Private Sub Form_Resize()", "End Sub"});
    // removeAll compares whole items, so the string has to match the line formWith writes exactly;
    // if it removed nothing, the apply would succeed and reach QFAIL.
    lines.removeAll(QStringLiteral("Attribute VB_Name = \"Form1\""));
    try {
        applied(formBytes(lines));
        QFAIL("applied without a code section");
    } catch (const Failure& failure) {
        QCOMPARE(failure.number(), int(Failure::InvalidFileFormat));
    }
}

// A procedure Fenwold wrote and a person then changed is refused; letter case, which VB's editor may change, is
// no change, and --replace writes over the rest.
void TestApplyForms::editedProcedureIsRefused_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("state");
    // The 240 is 6000 - 5760, the part of the form's width that lst does not cover, so changing
    // the shared form's sizes also means changing this row.
    QTest::newRow("a statement changed") << "W - 240"
                                         << "W - 300" << int(ApplyState::Refused);
    QTest::newRow("a note of the header changed") << "' Design client area"
                                                  << "' Client area" << int(ApplyState::Refused);
    QTest::newRow("a line added") << "End Sub"
                                  << "    Caption = \"x\"\r\nEnd Sub" << int(ApplyState::Refused);
    // The state is Changes and not Current: the edit is tolerated, but the text still differs from
    // what apply writes, so the usual spelling is put back.
    QTest::newRow("letter case only") << "If W < 240 Then W = 240"
                                      << "if w < 240 then w = 240" << int(ApplyState::Changes);
    QTest::newRow("blank lines and indents") << "    Dim W"
                                             << "\r\n\r\n  Dim W" << int(ApplyState::Changes);
}

void TestApplyForms::editedProcedureIsRefused() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, state);
    const QByteArray written = applied(formBytes(withCode({"Option Explicit"}))).bytes;
    QString edited = text(written);
    // Stops a row whose search text no longer occurs in the generated code; without it indexOf
    // would give -1 and the test would run on a form that was never edited.
    QVERIFY2(edited.contains(from), qPrintable(edited));
    // Only the first occurrence is replaced, so one edit is made even if the text occurs again
    // further down.
    edited.replace(edited.indexOf(from), from.size(), to);
    // The edited text is a complete file with its own line ends, so it is passed as a single item
    // with no line end to add.
    const QByteArray bytes = formBytes({edited}, "", false);
    QCOMPARE(int(applied(bytes).outcome.state), state);
    if (state == int(ApplyState::Refused)) {
        // The wording ("has been changed") sets this refusal apart from others, so a form refused
        // for a different reason does not pass.
        QVERIFY(applied(bytes).outcome.refusal.contains(QStringLiteral("変更されています")));
        QCOMPARE(int(applied(bytes, true).outcome.state), int(ApplyState::Changes));
    }
}

// After the design changes, the plan the procedure carries still holds: a rule the user took away stays away, a
// new control gets inferred rules, and what went away is named.
void TestApplyForms::designChangeKeepsTheUsersChoices() {
    // Moves code written for one design under the description of another, the state a file is in
    // after its controls were edited in VB. The carried plan and the new layout then disagree in
    // three ways: a new control, a missing one and a rule that no longer fits.
    const QStringList code{"Option Explicit"};
    const QStringList before = formWith(control("VB.ListBox", "lst", 120, 120, 5760, 3000) +
                                        control("VB.CommandButton", "cmdOK", 4800, 3360, 1095, 495) +
                                        control("VB.PictureBox", "pic", 0, 0, 6000, 300));
    // The plan is given as text, so lst gets width without height. That choice has to outlive the
    // design change and not be inferred back.
    const QByteArray first = applied(formBytes(before + code), false, QStringLiteral("lst width\npic width\n")).bytes;
    // The description is unchanged by the apply, so its encoded length is where the code starts;
    // the slice holds Option Explicit and the written procedure.
    const QByteArray carried = first.sliced(formBytes(before).size());
    // Align = 1 docks the picture box to the top of the form, where VB sets its width, so its
    // width rule has to go. cmdNew takes the place and size of the removed cmdOK but has another
    // name, so it counts as new.
    const QStringList after = formWith(control("VB.ListBox", "lst", 120, 120, 5760, 3000) +
                                       control("VB.PictureBox", "pic", 0, 0, 6000, 300, {"Align = 1"}) +
                                       control("VB.CommandButton", "cmdNew", 4800, 3360, 1095, 495));
    const QByteArray changed = formBytes(after) + carried;
    const FormLayout layout = readFormLayout(changed, QStringLiteral("Form1.frm"));
    const StartingPlan start = startingPlan(layout, findCodeSection(changed, layout, "Form_Resize").procedure);
    QVERIFY(start.embedded);
    // lst keeps its single rule, pic stays with none, and cmdNew gets what inference gives a
    // button in the lower right corner.
    QCOMPARE(planText(layout, start.plan), QStringLiteral("lst width\npic\ncmdNew right bottom\n"));
    QCOMPARE(start.changes.size(), 3);
    // The changes come in a fixed order: controls added, controls gone, then rules dropped.
    QVERIFY(start.changes[0].endsWith(QStringLiteral(": cmdNew")));
    QVERIFY(start.changes[1].endsWith(QStringLiteral(": cmdOK")));
    QVERIFY(start.changes[2].endsWith(QStringLiteral(": pic width")));
    // No replace is needed although the design changed, because the procedure's own text was not
    // touched.
    const AppliedBytes result = applied(changed);
    QCOMPARE(int(result.outcome.state), int(ApplyState::Changes));
    QCOMPARE(result.outcome.changes, start.changes);
    QCOMPARE(int(applied(result.bytes).outcome.state), int(ApplyState::Current));
}

namespace {

// The combo box at the left and the two buttons at the right share a row below the list box.
// Inference therefore yields three different groups, one of them with two members.
const QStringList Dialog =
    formWith(control("VB.ListBox", "lst", 120, 120, 5760, 3000) + control("VB.ComboBox", "cbo", 120, 3360, 2000, 315) +
             control("VB.CommandButton", "cmdOK", 3600, 3360, 1095, 495) +
             control("VB.CommandButton", "cmdCancel", 4800, 3360, 1095, 495));

// planText without its notes, which name the controls the plan makes overlap.
QString rulesOf(const FormLayout& layout, const Plan& plan) {
    // Splitting "a" followed by a newline gives "a" and an empty item. The empty item is kept, so
    // joining restores the final newline and the result compares with plan text as written in the
    // rows.
    QStringList lines = planText(layout, plan).split(u'\n');
    lines.removeIf([](const QString& line) { return line.startsWith(u'\''); });
    return lines.join(u'\n');
}

} // namespace

// The controls that follow the same rules share a line, the groups in the form's order and the fixed ones last.
void TestApplyForms::planLinesGroupTheControls_data() {
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("inferred") << "lst width height\ncbo bottom\ncmdOK right bottom\ncmdCancel right bottom\n"
                              << QStringList{"' Plan, width height: lst", "' Plan, bottom: cbo",
                                             "' Plan, right bottom: cmdOK cmdCancel"};
    // lst and cmdCancel share a line although cbo and cmdOK lie between them in the form. A
    // control named without rules, like cbo, is a fixed one.
    QTest::newRow("apart in the form, together on the line")
        << "lst right\ncbo\ncmdOK\ncmdCancel right\n"
        << QStringList{"' Plan, right: lst cmdCancel", "' Plan, fixed: cbo cmdOK"};
    QTest::newRow("all fixed") << "" << QStringList{"' Plan, fixed: lst cbo cmdOK cmdCancel"};
}

void TestApplyForms::planLinesGroupTheControls() {
    QFETCH(QString, plan);
    QFETCH(QStringList, expected);
    const FormLayout layout = layoutOf(Dialog);
    QCOMPARE(planLines(procedureWithPlan(layout, planOf(layout, plan))), expected);
}

// Hundreds of controls give a few dozen plan lines: every line as full as the header's width allows, and the plan
// read back as written.
void TestApplyForms::manyControlsFewPlanLines() {
    QStringList body;
    QString written;
    const QStringList rules{"right", "right bottom", "", "width", "bottom"};
    // The buttons form a grid of 20 columns and 15 rows. The last one, i = 299, is at left 120 +
    // 19 * 240 = 4680 and top 120 + 14 * 240 = 3480, still inside the form of 6000 by 4000.
    for (int i = 0; i < 300; ++i) {
        const QString name = QStringLiteral("cmdKey%1").arg(i);
        body += control("VB.CommandButton", name, 120 + i % 20 * 240, 120 + i / 20 * 240, 200, 200);
        // Taking the remainder by 7 and then by 5 makes the rules uneven: i = 5 and 6 fall back to
        // "right" and "right bottom", so neighbours differ and groups have different sizes.
        const QString& words = rules[i % 7 % rules.size()];
        written += name + (words.isEmpty() ? QString() : u' ' + words) + u'\n';
    }
    const QStringList lines = formWith(body);
    const FormLayout layout = layoutOf(lines);
    const Plan plan = planOf(layout, written);
    const QString procedure = procedureWithPlan(layout, plan);
    const QStringList plans = planLines(procedure);
    // 300 / 6 allows 50 lines, an average of six controls on a line, where one line per control
    // would take 300.
    QVERIFY2(plans.size() <= 300 / 6, qPrintable(plans.join(u'\n')));
    for (qsizetype i = 0; i < plans.size(); ++i) {
        QVERIFY2(plans[i].size() <= HeaderLineLength, qPrintable(plans[i]));
        // The text before the colon, such as "' Plan, right bottom", identifies the group. If the
        // next line starts with the same text, the group was wrapped between the two.
        const QString group = plans[i].first(plans[i].indexOf(u':'));
        if (i + 1 < plans.size() && plans[i + 1].startsWith(group + u':')) {
            // Skips the group, the colon and the blank, then takes the first name. Wrapping was
            // right only if that name, with one blank before it, would have pushed this line past
            // the limit.
            const QString next = plans[i + 1].sliced(group.size() + 2).section(u' ', 0, 0);
            QVERIFY2(plans[i].size() + 1 + next.size() > HeaderLineLength, qPrintable(plans[i]));
        }
    }
    // The procedure is put into a form by hand instead of by apply, to check that its own text is
    // enough for it to be recognised and its plan recovered.
    const QByteArray bytes = formBytes(lines + QStringList{procedure});
    QCOMPARE(int(procedureOrigin(procedureOf(bytes)->lines)), int(ProcedureOrigin::Fenwold));
    const StartingPlan start = startingPlan(layout, procedureOf(bytes));
    QCOMPARE(planText(layout, start.plan), planText(layout, plan));
    QVERIFY(start.changes.isEmpty());
}

// The plan lines are the user's to edit in the VB editor: apply does not refuse, follows them and writes the code
// for them; what no longer fits is dropped and named, a control no line names gets inferred rules.
void TestApplyForms::editedPlanLinesAreFollowed_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("expected");
    // The end of each change comment, in order.
    QTest::addColumn<QStringList>("changes");
    // The added line carries its own CR LF and indent, as it would when typed in the editor;
    // moving a control is no change to report.
    QTest::newRow("a control moved to another group")
        << "' Plan, right bottom: cmdOK cmdCancel"
        << "' Plan, right bottom: cmdOK\r\n    ' Plan, bottom: cmdCancel"
        << "lst width height\ncbo bottom\ncmdOK right bottom\ncmdCancel bottom\n"
        << QStringList{};
    QTest::newRow("a group's rules changed") << "' Plan, width height: lst"
                                             << "' Plan, width: lst"
                                             << "lst width\ncbo bottom\ncmdOK right bottom\ncmdCancel right bottom\n"
                                             << QStringList{};
    QTest::newRow("made fixed") << "' Plan, bottom: cbo"
                                << "' Plan, fixed: cbo"
                                << "lst width height\ncbo\ncmdOK right bottom\ncmdCancel right bottom\n"
                                << QStringList{};
    QTest::newRow("wrapped anew, commas, another letter case")
        << "' Plan, right bottom: cmdOK cmdCancel"
        << "'plan, right bottom: cmdOK,\r\n    ' PLAN,right bottom:cmdCancel"
        << "lst width height\ncbo bottom\ncmdOK right bottom\ncmdCancel right bottom\n"
        << QStringList{};
    // A line with a label followed by its rules is still understood next to grouped lines, so both
    // formats can be mixed in one procedure.
    QTest::newRow("in the first format") << "' Plan, width height: lst"
                                         << "' Plan: lst height"
                                         << "lst height\ncbo bottom\ncmdOK right bottom\ncmdCancel right bottom\n"
                                         << QStringList{};
    // cmdOK is now named by two lines. The upper one counts, giving bottom, and the ignored second
    // mention is reported.
    QTest::newRow("a label copied to another line and left on its own")
        << "' Plan, bottom: cbo"
        << "' Plan, bottom: cbo cmdOK"
        << "lst width height\ncbo bottom\ncmdOK bottom\ncmdCancel right bottom\n"
        << QStringList{": cmdOK"};
    QTest::newRow("a label copied in another letter case")
        << "' Plan, bottom: cbo"
        << "' Plan, bottom: cbo CMDOK"
        << "lst width height\ncbo bottom\ncmdOK bottom\ncmdCancel right bottom\n"
        << QStringList{": cmdOK"};
    // No line names cmdCancel any more, so it is inferred as right bottom and reported as new;
    // cmdCancle is reported as gone; and cbo loses height and ends up fixed. The order is the one
    // seen in designChangeKeepsTheUsersChoices.
    QTest::newRow("a label mistyped, a rule the control cannot follow")
        << "' Plan, bottom: cbo\r\n    ' Plan, right bottom: cmdOK cmdCancel"
        << "' Plan, height: cbo\r\n    ' Plan, right bottom: cmdOK cmdCancle"
        << "lst width height\ncbo\ncmdOK right bottom\ncmdCancel right bottom\n"
        << QStringList{": cmdCancel", ": cmdCancle", ": cbo height"};
}

void TestApplyForms::editedPlanLinesAreFollowed() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, expected);
    QFETCH(QStringList, changes);
    QString edited = text(applied(formBytes(Dialog + QStringList{"Option Explicit"})).bytes);
    QVERIFY2(edited.contains(from), qPrintable(edited));
    edited.replace(from, to);
    const QByteArray bytes = formBytes({edited}, "", false);
    // Plan lines lie outside what the check covers in this format, so editing them must not turn
    // the procedure into one edited by hand.
    QCOMPARE(int(procedureOrigin(procedureOf(bytes)->lines)), int(ProcedureOrigin::Fenwold));

    const FormLayout layout = readFormLayout(bytes, QStringLiteral("Form1.frm"));
    const StartingPlan start = startingPlan(layout, procedureOf(bytes));
    QCOMPARE(rulesOf(layout, start.plan), expected);
    QCOMPARE(start.changes.size(), changes.size());
    for (qsizetype i = 0; i < changes.size(); ++i)
        QVERIFY2(start.changes[i].endsWith(changes[i]), qPrintable(start.changes[i]));

    const AppliedBytes result = applied(bytes);
    QCOMPARE(int(result.outcome.state), int(ApplyState::Changes));
    QCOMPARE(result.outcome.changes, start.changes);
    // Following the plan means writing code for it, not just keeping its lines, so the full
    // procedure rendered from the edited plan must be in the result.
    QVERIFY(text(result.bytes).contains(procedureWithPlan(layout, start.plan)));
    QCOMPARE(int(applied(result.bytes).outcome.state), int(ApplyState::Current));
}

// A form written with one plan line per control, its check sum over every other line, as it was written then:
// untouched, it is Fenwold's and keeps its plan (apply writes it anew in today's format); edited, in its code or
// its plan lines, both of which its sum covers, it is refused.
void TestApplyForms::firstFormatRead_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("origin");
    QTest::newRow("as written") << QString() << QString() << int(ProcedureOrigin::Fenwold);
    QTest::newRow("letter case") << "cmdOK.Move"
                                 << "CMDOK.move" << int(ProcedureOrigin::Fenwold);
    QTest::newRow("a code line edited") << "txtNote.Width = W - 225"
                                        << "txtNote.Width = W - 300" << int(ProcedureOrigin::EditedByHand);
    QTest::newRow("a plan line edited") << "' Plan: txtNote width"
                                        << "' Plan: txtNote width height" << int(ProcedureOrigin::EditedByHand);
}

// Recognition is tested on the edited fixture first and apply afterwards, so a wrong origin is
// told apart from a wrong decision by apply.
void TestApplyForms::firstFormatRead() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, origin);
    // The directory macro has to expand to a string literal, since it is joined to the file name
    // at compile time. The fixture is only read; the edits are made in memory.
    QFile file(QStringLiteral(FENWOLD_APPLY_FIXTURES_DIR "/frmNotes.frm"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString edited = text(file.readAll());
    // Makes sure that the fixture still has its old check sum line and the text to edit; a fixture
    // regenerated in the newer format would no longer test this.
    QVERIFY(edited.contains(QStringLiteral("' Check sum: ")) && edited.contains(from));
    edited.replace(from, to);
    const QByteArray bytes = formBytes({edited}, "", false);
    const QString name = QStringLiteral("frmNotes.frm");
    QCOMPARE(int(procedureOrigin(procedureOf(bytes, name)->lines)), origin);
    const AppliedBytes result = applyToBytes(bytes, name, {});
    if (origin == int(ProcedureOrigin::EditedByHand)) {
        QCOMPARE(int(result.outcome.state), int(ApplyState::Refused));
        return;
    }
    const FormLayout layout = readFormLayout(bytes, name);
    const StartingPlan start = startingPlan(layout, procedureOf(bytes, name));
    QVERIFY(start.embedded);
    QVERIFY(start.changes.isEmpty());
    QCOMPARE(planText(layout, start.plan),
             QStringLiteral("txtNote width\ncmdOK right bottom\ncmdCancel right bottom\nlblNote\n"));
    // The plan is unchanged, yet the state is Changes, because the procedure is rewritten with
    // grouped lines. Only the second apply below finds it current.
    QCOMPARE(int(result.outcome.state), int(ApplyState::Changes));
    QCOMPARE(
        planLines(text(result.bytes)),
        QStringList({"' Plan, width: txtNote", "' Plan, right bottom: cmdOK cmdCancel", "' Plan, fixed: lblNote"}));
    QCOMPARE(int(applyToBytes(result.bytes, name, {}).outcome.state), int(ApplyState::Current));
}

// Runs on QCoreApplication, so no display is needed. The moc include that follows is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestApplyForms)
#include "tst_applyforms.moc"
