/*
 * Runs resize procedures through runProcedure and checks where the controls end up or which
 * failure is thrown. The first table goes the whole way from form and plan through writeProcedure
 * to the interpreter, so a fault in either the writer or the interpreter shows there. The second
 * table feeds handwritten statements to the interpreter to reach errors. Two more tests cover
 * letter case and coordinates at the ends of the 32-bit range, where sums no longer fit in an int.
 */
#include "LayoutFixtures.h"

#include "Procedure.h"
#include "RunProcedure.h"
#include "Failure.h"

#include <QTest>

// The procedure's interpreter: where a written procedure places the controls, and the faults of a text.
class TestProcedureRun : public QObject {
    Q_OBJECT
private slots:
    void runs_data();
    void runs();
    void runFailures_data();
    void runFailures();
    void namesInAnyLetterCase();
    void geometryAtTheLimitsOfALongRuns();
};

// width and height are the client size for the run, and geometry is left, top, width, height in
// twips. The designs are 6000 by 4000.
void TestProcedureRun::runs_data() {
    QTest::addColumn<QStringList>("form");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QList<int>>("geometry");
    const QStringList corner = button("cmdOK", 4800, 3400, 1095, 495);
    QTest::newRow("the design size keeps the design geometry")
        << formWith(corner) << "cmdOK right bottom" << 6000 << 4000 << "cmdOK" << QList<int>{4800, 3400, 1095, 495};
    // The gaps are 6000 - 4800 = 1200 and 4000 - 3400 = 600, so the corner lands at 9000 - 1200 =
    // 7800 and 5000 - 600 = 4400.
    QTest::newRow("a larger form moves the corner button with the corner")
        << formWith(corner) << "cmdOK right bottom" << 9000 << 5000 << "cmdOK" << QList<int>{7800, 4400, 1095, 495};
    QTest::newRow("a label in another letter case names the same control, as in VB")
        << formWith(corner) << "CMDok right bottom" << 9000 << 5000 << "cmdOK" << QList<int>{7800, 4400, 1095, 495};
    QTest::newRow("an object the plan does not name stays where it is")
        << formWith(corner) << "" << 9000 << 5000 << "cmdOK" << QList<int>{4800, 3400, 1095, 495};
    // The height is 5010 and not 5000 because a pixel form has whole pixels: at 15 twips each,
    // 5010 is 334 pixels. The top becomes 5010 - 600 = 4410.
    QTest::newRow("a pixel form gives the same twips") << formWith(corner, PixelForm) << "cmdOK right bottom" << 9000
                                                       << 5010 << "cmdOK" << QList<int>{7800, 4410, 1095, 495};
    // Needs the frame's new size before the child is placed. The frame becomes 7000 - 240 = 6760
    // wide, and the button, 5760 - 4500 = 1260 from its right edge, goes to 5500. Down, 5000 - 240
    // - 760 = 4000.
    QTest::newRow("a child follows its owner after the owner grew")
        << formWith(frame("fra", 120, 120, 5760, 3760, button("cmdIn", 4500, 3000, 900, 495)))
        << "fra width height\ncmdIn right bottom" << 7000 << 5000 << "cmdIn" << QList<int>{5500, 4000, 900, 495};
    QTest::newRow("a frame's child on a pixel form follows in twips")
        << formWith(frame("fra", 120, 120, 5760, 3760, button("cmdIn", 4500, 3000, 900, 495)), PixelForm)
        << "fra width height\ncmdIn right bottom" << 7500 << 4500 << "cmdIn" << QList<int>{6000, 3500, 900, 495};
    // The box grows by 1500 and 600 twips, which are 100 and 40 whole pixels, so the child moves
    // by just as much: 4500 to 6000 and 3000 to 3600.
    QTest::newRow("a pixel picture box passes its growth on to its children")
        << formWith(control("VB.PictureBox", "pic", 0, 0, 6000, 4000,
                            QStringList{"ScaleHeight = 266", "ScaleMode = 3  'Pixel", "ScaleWidth = 400"} +
                                button("cmdIn", 4500, 3000, 900, 495)))
        << "pic width height\ncmdIn right bottom" << 7500 << 4600 << "cmdIn" << QList<int>{6000, 3600, 900, 495};
    const QStringList pixelPicture =
        control("VB.PictureBox", "pic", 0, 0, 6000, 4000,
                QStringList{"ScaleHeight = 266", "ScaleMode = 3  'Pixel", "ScaleWidth = 400"} +
                    button("cmdIn", 4500, 3000, 900, 495));
    QTest::newRow("a pixel picture box on a pixel form is printed in the file's twips")
        << formWith(pixelPicture, PixelForm) << "pic width height\ncmdIn right bottom" << 7500 << 4605 << "pic"
        << QList<int>{0, 0, 7500, 4605};
    // The box grows by 4605 - 4000 = 605 twips and the child's top goes from 3000 to 3605. Form
    // and box both count in pixels here, while the result is still given in twips.
    QTest::newRow("the children of a pixel picture box on a pixel form are printed in twips")
        << formWith(pixelPicture, PixelForm) << "pic width height\ncmdIn right bottom" << 7500 << 4605 << "cmdIn"
        << QList<int>{6000, 3605, 900, 495};
    const QStringList bottomBar =
        control("VB.PictureBox", "picStatus", 0, 3500, 6000, 500,
                QStringList{"Align = 2  'Align Bottom", "ScaleHeight = 500", "ScaleWidth = 6000"} +
                    button("cmdStop", 4800, 60, 1095, 375));
    // The plan is empty, so the move comes from the bar's alignment: its top is 5000 - 500 = 4500
    // and its width that of the form.
    QTest::newRow("a bar at the bottom keeps to the bottom edge as wide as the form")
        << formWith(bottomBar) << "" << 9000 << 5000 << "picStatus" << QList<int>{0, 4500, 9000, 500};
    // 9000 - 1200 = 7800. The top stays 60 because it is measured inside the bar, which itself
    // moved down.
    QTest::newRow("a control on the bar keeps its distance from the bar's right end")
        << formWith(bottomBar) << "cmdStop right" << 9000 << 5000 << "cmdStop" << QList<int>{7800, 60, 1095, 375};
    // The tab control becomes 7000 wide, and 7000 - 76200 = -69200 is still far to the left, so
    // the control stays hidden with its page.
    QTest::newRow("a control on a hidden tab page stays on that page")
        << formWith(control("TabDlg.SSTab", "tabPages", 0, 0, 6000, 4000, button("cmdHidden", -70200, 3400, 1095, 495)))
        << "tabPages width height\ncmdHidden right" << 7000 << 4000 << "cmdHidden"
        << QList<int>{-69200, 3400, 1095, 495};
}

void TestProcedureRun::runs() {
    QFETCH(QStringList, form);
    QFETCH(QString, plan);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, label);
    QFETCH(QList<int>, geometry);
    const FormLayout layout = layoutOf(form);
    const std::vector<Placement> placements =
        runProcedure(writeProcedure(layout, planOf(layout, plan)), layout, ClientSize{width, height});
    const auto found = std::find_if(placements.begin(), placements.end(),
                                    [&](const Placement& p) { return codeName(layout, p.object) == label; });
    // Must come before found is used; QVERIFY leaves the function when the label matches no
    // placement.
    QVERIFY(found != placements.end());
    // The outer parentheses keep the macro from splitting its argument at the commas of the list.
    QCOMPARE((QList<int>{int(found->left), int(found->top), int(found->width), int(found->height)}), geometry);
}

void TestProcedureRun::runFailures_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("where");
    QTest::newRow("a statement outside the subset") << "lst.Left = 0 Then" << ProcedureFailure::TextError << "2 行目";
    QTest::newRow("a variable never declared") << "W = Me.ScaleWidth" << ProcedureFailure::TextError << "W";
    // Move has four arguments at most: left, top, width and height.
    QTest::newRow("a Move with five values") << "lst.Move 0, 0, 0, 0, 0" << ProcedureFailure::TextError << "Move";
    QTest::newRow("a Move to a negative height")
        << "lst.Move 0, 0, 100, -1" << ProcedureFailure::InvalidValue << "Height";
    QTest::newRow("a Move of an object without a size") << "tmr.Move 0, 0" << ProcedureFailure::NotSupported << "tmr";
    QTest::newRow("a character outside the subset")
        << "lst.Width = Me.ScaleWidth & 1" << ProcedureFailure::TextError << "2 行目";
    QTest::newRow("a name the form does not have")
        << "cmdNone.Left = 0" << ProcedureFailure::ObjectRequired << "cmdNone";
    QTest::newRow("a property the object does not have")
        << "tmr.Width = 100" << ProcedureFailure::NotSupported << "tmr";
    QTest::newRow("a property Screen does not have")
        << "lst.Width = Screen.Width" << ProcedureFailure::NotSupported << "Screen";
    QTest::newRow("a property of Screen read of the form")
        << "lst.Width = Me.TwipsPerPixelX" << ProcedureFailure::NotSupported << "Me";
    QTest::newRow("an assignment of what is only read") << "lst.ScaleWidth = 0" << ProcedureFailure::TextError << "X1";
    // The run has a client width of 6000, so the value is 6000 - 99999 = -93999.
    QTest::newRow("a negative width") << "lst.Width = Me.ScaleWidth - 99999" << ProcedureFailure::InvalidValue
                                      << "Width";
    QTest::newRow("an owner resized after its child")
        << "cmdIn.Left = fra.Width - 100\r\n    fra.Width = Me.ScaleWidth - 10" << ProcedureFailure::OwnerAfterChild
        << "3 行目";
    QTest::newRow("a division by zero") << "lst.Width = Me.ScaleWidth / 0" << ProcedureFailure::DivisionByZero
                                        << "2 行目";
    QTest::newRow("a second procedure after End Sub")
        << "End Sub\r\nPrivate Sub Form_Load()" << ProcedureFailure::TextError << "End Sub";
    // Statements run as they are parsed; a fault of the text further down still comes first.
    QTest::newRow("a division by zero before a statement outside the subset")
        << "lst.Width = Me.ScaleWidth / 0\r\n    lst.Left = 0 Then" << ProcedureFailure::TextError << "3 行目";
    // The client width of 6000 is below 99999, so the procedure ends at once, and the unknown name
    // further down is still reported.
    QTest::newRow("a name the form does not have after an Exit Sub that ran")
        << "If Me.ScaleWidth < 99999 Then Exit Sub\r\n    cmdNone.Left = 0" << ProcedureFailure::ObjectRequired
        << "cmdNone";
}

void TestProcedureRun::runFailures() {
    QFETCH(QString, body);
    QFETCH(int, number);
    QFETCH(QString, where);
    // Holds what the bodies refer to: lst as an ordinary control, tmr as an object without a size,
    // and cmdIn inside fra for the order of owner and child.
    const FormLayout layout =
        layoutOf(formWith(button("lst", 120, 120, 5760, 1000) + control("VB.Timer", "tmr", 0, 0, 0, 0) +
                          frame("fra", 0, 2000, 3000, 1000, button("cmdIn", 100, 100, 500, 300))));
    const QString text = QStringLiteral("Private Sub Form_Resize()\r\n    ") + body + QStringLiteral("\r\nEnd Sub\r\n");
    try {
        runProcedure(text, layout, ClientSize{6000, 4000});
        // Reached when runProcedure threw nothing; without it, a body that is wrongly accepted
        // would pass the row.
        QFAIL("the run succeeded");
    } catch (const Failure& failure) {
        QCOMPARE(failure.number(), number);
        QVERIFY2(failure.description().contains(where), qPrintable(failure.description()));
    }
}

// VB names ignore letter case: the run finds a control however the text spells it, as the plan file does.
void TestProcedureRun::namesInAnyLetterCase() {
    const FormLayout layout = layoutOf(formWith(button("lst", 120, 120, 5760, 1000)));
    const std::vector<Placement> placed =
        runProcedure(QStringLiteral("Private Sub Form_Resize()\r\n    LST.Left = 500\r\nEnd Sub\r\n"), layout,
                     ClientSize{6000, 4000});
    // Placements refer to objects by their index in the layout, so the match does not depend on
    // how the text spells the name.
    const size_t lst = objectLabelled(layout, "lst");
    const auto found = std::find_if(placed.begin(), placed.end(), [&](const Placement& p) { return p.object == lst; });
    QVERIFY(found != placed.end());
    QCOMPARE(found->left, 500);
}

// Positions and gaps must be computed in more than 32 bits. The smallest int is written as
// -2147483647 - 1 because 2147483648 alone does not fit an int.
void TestProcedureRun::geometryAtTheLimitsOfALongRuns() {
    QStringList form =
        formWith(control("VB.PictureBox", "pic", -2147483647 - 1, 0, 2147483647, 2147483647,
                         QStringList{"ScaleHeight = 2147483647", "ScaleMode = 3  'Pixel", "ScaleWidth = 2147483647"} +
                             button("cmd", -2147483647 - 1, 0, 2147483647, 100) +
                             button("cmdR", -2147483647 - 1, 0, 2147483647, 100)),
                 PixelForm);
    // Element 6 is the form's ClientWidth line.
    form.replace(6, QStringLiteral("   ClientWidth = 2147483647"));
    const FormLayout layout = layoutOf(form);
    const QString procedure =
        writeProcedure(layout, planOf(layout, "pic width height\ncmd width bottom\ncmdR right bottom"));
    // At 15 twips to the pixel the box is 2147483647 * 15 = 32212254705 twips wide inside; less
    // the width of cmd, 2147483647, that leaves 30064771058.
    QVERIFY2(procedure.contains(QStringLiteral(", pic.ScaleWidth - 30064771058 / Screen.TwipsPerPixelX\r\n")),
             qPrintable(procedure));
    // Here the left edge of -2147483648 is subtracted, which adds to the gap: 32212254705 +
    // 2147483648 = 34359738353.
    QVERIFY2(procedure.contains(QStringLiteral("Then cmdR.Move pic.ScaleWidth - 34359738353 / Screen.TwipsPerPixelX")),
             qPrintable(procedure));
    // The last width is three times the largest int. The check is that the run ends without a
    // failure and gives three placements; the positions are not compared.
    for (const ClientSize client : {ClientSize{2147483647, 4000}, ClientSize{0, 0}, ClientSize{6442450941, 12000}})
        QCOMPARE(runProcedure(procedure, layout, client).size(), size_t(3));
}

QTEST_GUILESS_MAIN(TestProcedureRun)
#include "tst_procedurerun.moc"
