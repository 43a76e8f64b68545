/*
 * Checks how readPlanText takes a written plan. A faulty plan must end in a Failure whose
 * description opens with the place, that is the plan or its file and the line, followed by the
 * fault. A plan with a byte order mark, CRLF ends, a blank line and mixed spacing must give the
 * same rules as one plainly typed. Both tests build a FormLayout first, as the plan's labels are
 * looked up on it.
 */
#include "LayoutFixtures.h"

#include "PlanFile.h"
#include "Failure.h"

#include <QTest>

// The plan as a user writes it: its words, its faults, its text from other editors.
class TestPlanFile : public QObject {
    Q_OBJECT
private slots:
    void planFileErrors_data();
    void planFileErrors();
    void planFileFromAWindowsEditor();
};

void TestPlanFile::planFileErrors_data() {
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("message");
    QTest::newRow("a label the form does not have") << "lst width\ncmdNone right"
                                                    << "2 行目: フォームにないラベルです: cmdNone";
    QTest::newRow("lines ended by a lone CR, counted as the form's") << "lst width\rcmdNone right\r"
                                                                     << "2 行目: フォームにないラベルです: cmdNone";
    QTest::newRow("a word that names no rule") << "lst wide"
                                               << "1 行目: 不明な RULE です: wide";
    QTest::newRow("a rule whose property the object lacks")
        << "\n' a comment\nmnuFile width"
        << "3 行目: mnuFile は width に従えません: VB.Menu には実行時に Width がありません";
    // Unlike the menu's row, this one gives no reason after the fault: the test compares
    // beginnings, so a row may leave out the tail of a message.
    QTest::newRow("a timer cannot take a width") << "tmr width"
                                                 << "1 行目: tmr は width に従えません";
    QTest::newRow("a control saved without a size is invisible at run time, whatever its type")
        << "rpt height"
        << "1 行目: rpt は height に従えません: Crystal.CrystalReport には実行時に Height がありません";
    QTest::newRow("an object named twice") << "lst width\nlst height"
                                           << "2 行目: lst は既に前の行にあります";
    QTest::newRow("the form itself") << "Form1 width"
                                     << "1 行目: フォームにないラベルです: Form1";
    QTest::newRow("width and right on one control") << "cmdOK width right"
                                                    << "1 行目: cmdOK には width と right を一緒に指定できません";
    QTest::newRow("bottom and height, the other way round")
        << "lst\ncmdOK bottom height"
        << "2 行目: cmdOK には bottom と height を一緒に指定できません";
}

void TestPlanFile::planFileErrors() {
    QFETCH(QString, plan);
    QFETCH(QString, message);
    const FormLayout layout = layoutOf(
        formWith(control("VB.Menu", "mnuFile", 0, 0, 0, 0) + button("lst", 120, 120, 5760, 1000) +
                 control("VB.Timer", "tmr", 0, 0, 0, 0) + InvisibleReport + button("cmdOK", 4800, 3400, 1095, 495)));
    // Each plan is read twice, without and with a file name, because the opening of the
    // description differs between the two.
    for (const QString& fileName : {QString(), QStringLiteral("my.plan")}) {
        try {
            readPlanText(plan, layout, fileName);
            QFAIL("the plan was read");
        } catch (const Failure& failure) {
            QCOMPARE(failure.number(), int(Failure::InvalidFileFormat));
            const QString where =
                fileName.isEmpty() ? QStringLiteral("プランの ") : QStringLiteral("プラン ファイル my.plan の ");
            QVERIFY2(failure.description().startsWith(where + message), qPrintable(failure.description()));
        }
    }
}

void TestPlanFile::planFileFromAWindowsEditor() {
    const FormLayout layout =
        layoutOf(formWith(button("lst", 120, 120, 5760, 1000) + button("cmdOK", 4800, 3400, 1095, 495)));
    // The mark at the start must not become part of the first label, or lst would not be found on
    // the form.
    const Plan plan = readPlanText(QStringLiteral("\uFEFFlst width\r\n\r\ncmdOK  right\tbottom\r\n"), layout);
    QCOMPARE(wordsOf(plan, objectLabelled(layout, "lst")), QStringLiteral("width"));
    QCOMPARE(wordsOf(plan, objectLabelled(layout, "cmdOK")), QStringLiteral("right bottom"));
}

QTEST_GUILESS_MAIN(TestPlanFile)
#include "tst_planfile.moc"
