#include "ApplyFixtures.h"
#include "Corpus.h"
#include "LayoutFixtures.h"

#include "CodeSection.h"
#include "EmbeddedPlan.h"
#include "Failure.h"
#include "FormApply.h"
#include "PlanFile.h"

#include <QFile>
#include <QStringDecoder>
#include <QTest>

// The procedure written into the form's bytes: where it goes, what stays, the plan it carries, and what is
// refused. In memory; tst_applyfiles writes files.
class TestApplyForms : public QObject {
    Q_OBJECT
private slots:
    void corpusForms_data();
    void corpusForms();
    void placement_data();
    void placement();
    void noAttributeLinesIsAFailure();
    void editedProcedureIsRefused_data();
    void editedProcedureIsRefused();
    void designChangeKeepsTheUsersChoices();
};

namespace {

const QStringList Description = formWith(control("VB.ListBox", "lst", 120, 120, 5760, 3000) +
                                         control("VB.CommandButton", "cmdOK", 4800, 3360, 1095, 495));

QStringList withCode(const QStringList& code) {
    return Description + code;
}

AppliedForm applied(const QByteArray& bytes, bool replace = false, const std::optional<QString>& plan = {}) {
    ApplyChoices choices;
    choices.replace = replace;
    choices.planText = plan;
    return applyToBytes(bytes, QStringLiteral("Form1.frm"), choices);
}

QString text(const QByteArray& bytes) {
    return QStringDecoder("windows-31j").decode(bytes);
}

} // namespace

// Every corpus form that imports: the same rows after, one resize procedure that is the one procedure writes in
// the file's code page and line ends, every other byte kept, and a second apply that changes nothing.
void TestApplyForms::corpusForms_data() {
    FENWOLD_REQUIRE_CORPUS();
    QTest::addColumn<QString>("path");
    for (const QString& path : corpusFiles(QStringLiteral(".frm")))
        QTest::newRow(qPrintable(path.sliced(corpusDir().size() + 1))) << path;
}

void TestApplyForms::corpusForms() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    std::vector<ObjectRow> rows;
    try {
        rows = importedRows(before);
    } catch (const Failure&) {
        QSKIP("the form does not import");
    }
    const FormLayout layout = readFormLayout(before, QStringLiteral("Form1.frm"));
    const QString name = resizeProcedureName(layout);
    const CodeSection old = findCodeSection(before, QStringLiteral("Form1.frm"), {}, name);
    // A form's own Form_Resize is replaced here only to check the bytes around it.
    const AppliedForm result = applied(before, true);
    if (result.state == ApplyState::NothingToDo)
        return;
    QCOMPARE(int(result.state), int(ApplyState::Changes));
    const QByteArray& after = result.bytes;
    QVERIFY(importedRows(after) == rows);
    QCOMPARE(procedureCount(text(after), name), procedureCount(text(before), name) + (old.procedure ? 0 : 1));
    const CodeSection now = findCodeSection(after, QStringLiteral("Form1.frm"), {}, name);
    QVERIFY(now.procedure);
    QByteArray expected = encodedProcedure(procedureWithPlan(layout, startingPlan(layout, old.procedure).plan), old);
    const QByteArray written = after.sliced(now.procedure->begin, now.procedure->end - now.procedure->begin);
    if (!written.endsWith('\n'))
        expected.chop(old.lineEnd.size());
    QCOMPARE(written, expected);
    QCOMPARE(now.lineEnd, old.lineEnd);
    if (old.procedure) {
        QCOMPARE(after.first(now.procedure->begin), before.first(old.procedure->begin));
        QCOMPARE(after.sliced(now.procedure->end), before.sliced(old.procedure->end));
    } else {
        QVERIFY(after.startsWith(before.endsWith('\n') ? before : before + old.lineEnd));
    }
    QCOMPARE(int(applied(after).state), int(ApplyState::Current));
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
    const QStringList click{"Private Sub cmdOK_Click()", "    Unload Me", "End Sub"};
    QTest::newRow("none: after the last line, one blank line between")
        << (QStringList{"Option Explicit", ""} + click) << QByteArray("\r\n") << true << false << changes
        << (QStringList{"Option Explicit", ""} + click + QStringList{"", "@"});
    QTest::newRow("none and only Attribute lines: right after them")
        << QStringList{} << QByteArray("\r\n") << true << false << changes << QStringList{"@"};
    QTest::newRow("an empty one kept ready for pasting: filled in its place")
        << (QStringList{"Private Sub Form_Resize()", "", "End Sub", ""} + click) << QByteArray("\r\n") << true << false
        << changes << (QStringList{"@", ""} + click);
    QTest::newRow("VB's other spellings, a comment after the parentheses")
        << QStringList{"sub form_resize ( )   ' later", "    ' to do", "END  SUB ' done"} << QByteArray("\r\n") << true
        << false << changes << QStringList{"@"};
    QTest::newRow("LF only: the procedure in LF too")
        << (QStringList{"Option Explicit", ""} + click) << QByteArray("\n") << true << false << changes
        << (QStringList{"Option Explicit", ""} + click + QStringList{"", "@"});
    QTest::newRow("no line end after the last line: none after the procedure")
        << (QStringList{"Public Sub Form_Resize()", "End Sub"}) << QByteArray("\r\n") << false << false << changes
        << QStringList{"@"};
    QTest::newRow("somebody's own: refused")
        << QStringList{"Private Sub Form_Resize()", "    lst.Width = Me.ScaleWidth - 240", "End Sub"}
        << QByteArray("\r\n") << true << false << refused << QStringList{};
    QTest::newRow("somebody's own with --replace: replaced")
        << (QStringList{"Private Sub Form_Resize()", "    lst.Width = Me.ScaleWidth - 240", "End Sub"} + click)
        << QByteArray("\r\n") << true << true << changes << (QStringList{"@"} + click);
}

void TestApplyForms::placement() {
    QFETCH(QStringList, code);
    QFETCH(QByteArray, lineEnd);
    QFETCH(bool, finalLineEnd);
    QFETCH(bool, replace);
    QFETCH(int, state);
    QFETCH(QStringList, expected);
    const QByteArray before = formBytes(withCode(code), lineEnd, finalLineEnd);
    const AppliedForm result = applied(before, replace);
    QCOMPARE(int(result.state), state);
    if (result.state == ApplyState::Refused) {
        QVERIFY2(result.refusal.startsWith(QString::number(Description.size() + 1)), qPrintable(result.refusal));
        return;
    }
    const FormLayout layout = readFormLayout(before, QStringLiteral("Form1.frm"));
    QString procedure = procedureWithPlan(layout, startingPlan(layout, std::nullopt).plan);
    procedure.chop(2);
    if (lineEnd == "\n")
        procedure.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const qsizetype at = expected.indexOf(QStringLiteral("@"));
    expected[at] = procedure;
    QCOMPARE(text(result.bytes), text(formBytes(withCode(expected), lineEnd, finalLineEnd)));
}

void TestApplyForms::noAttributeLinesIsAFailure() {
    QStringList lines = withCode({"Private Sub Form_Resize()", "End Sub"});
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
    QTest::newRow("a statement changed") << "W - 240"
                                         << "W - 300" << int(ApplyState::Refused);
    QTest::newRow("a plan line changed") << "' Plan: lst width height"
                                         << "' Plan: lst width" << int(ApplyState::Refused);
    QTest::newRow("a line added") << "End Sub"
                                  << "    Caption = \"x\"\r\nEnd Sub" << int(ApplyState::Refused);
    QTest::newRow("letter case only") << "If W < 240 Then W = 240"
                                      << "if w < 240 then w = 240" << int(ApplyState::Changes);
}

void TestApplyForms::editedProcedureIsRefused() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, state);
    const QByteArray written = applied(formBytes(withCode({"Option Explicit"}))).bytes;
    QString edited = text(written);
    QVERIFY2(edited.contains(from), qPrintable(edited));
    edited.replace(edited.indexOf(from), from.size(), to);
    const QByteArray bytes = formBytes({edited}, "", false);
    QCOMPARE(int(applied(bytes).state), state);
    if (state == int(ApplyState::Refused)) {
        QVERIFY(applied(bytes).refusal.contains(QStringLiteral("変更されています")));
        QCOMPARE(int(applied(bytes, true).state), int(ApplyState::Changes));
    }
}

// After the design changes, the plan the procedure carries still holds: a rule the user took away stays away, a
// new control gets inferred rules, and what went away is named.
void TestApplyForms::designChangeKeepsTheUsersChoices() {
    const QStringList code{"Option Explicit"};
    const QStringList before = formWith(control("VB.ListBox", "lst", 120, 120, 5760, 3000) +
                                        control("VB.CommandButton", "cmdOK", 4800, 3360, 1095, 495) +
                                        control("VB.PictureBox", "pic", 0, 0, 6000, 300));
    const QByteArray first = applied(formBytes(before + code), false, QStringLiteral("lst width\npic width\n")).bytes;
    const QByteArray carried = first.sliced(formBytes(before).size());
    const QStringList after = formWith(control("VB.ListBox", "lst", 120, 120, 5760, 3000) +
                                       control("VB.PictureBox", "pic", 0, 0, 6000, 300, {"Align = 1"}) +
                                       control("VB.CommandButton", "cmdNew", 4800, 3360, 1095, 495));
    const QByteArray changed = formBytes(after) + carried;
    const FormLayout layout = readFormLayout(changed, QStringLiteral("Form1.frm"));
    const StartingPlan start =
        startingPlan(layout, findCodeSection(changed, QStringLiteral("Form1.frm"), {}, "Form_Resize").procedure);
    QVERIFY(start.embedded);
    QCOMPARE(planText(layout, start.plan), QStringLiteral("lst width\npic\ncmdNew right bottom\n"));
    QCOMPARE(start.changes.size(), 3);
    QVERIFY(start.changes[0].endsWith(QStringLiteral(": cmdNew")));
    QVERIFY(start.changes[1].endsWith(QStringLiteral(": cmdOK")));
    QVERIFY(start.changes[2].endsWith(QStringLiteral(": pic width")));
    const AppliedForm result = applied(changed);
    QCOMPARE(int(result.state), int(ApplyState::Changes));
    QCOMPARE(result.changes, start.changes);
    QCOMPARE(int(applied(result.bytes).state), int(ApplyState::Current));
}

QTEST_GUILESS_MAIN(TestApplyForms)
#include "tst_applyforms.moc"
