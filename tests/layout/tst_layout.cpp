/*
 * Checks the chain from a form's text to the moved controls: layoutOf parses the lines, inferPlan
 * or planOf gives each object its rules, writeProcedure turns them into a Resize procedure, and
 * runProcedure executes that text for a client size. Each stage has its own table of cases, so a
 * failure points at one stage. A plan and a layout belong together, since rules are looked up by
 * the object's index in layout.objects. Rows are built from the small helpers below, in twips on a
 * form of 6000 x 4000 unless a case changes it.
 */
#include "LayoutFixtures.h"

#include "InferPlan.h"
#include "PlanFile.h"
#include "Procedure.h"
#include "ResizeRule.h"
#include "RunProcedure.h"

#include "CodePageText.h"
#include "Failure.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QRegularExpression>
#include <QTest>

// Small forms through the plan, the procedure writer and the procedure's interpreter.
class TestLayout : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls a slot ending in _data first and then runs its partner once for each row,
    // where QFETCH reads the columns by name.
    void inferredRules_data();
    void inferredRules();
    void layoutClasses_data();
    void layoutClasses();
    void samplePlans_data();
    void samplePlans();
    void procedureLines_data();
    void procedureLines();
    void procedureShape();
    void procedureTextIsWritableInTheFormsCodePage();
    void runs_data();
    void runs();
    void runFailures_data();
    void runFailures();
    void namesInAnyLetterCase();
    void planFileErrors_data();
    void planFileErrors();
    void planFileFromAWindowsEditor();
    void belowTheLeastSizeTheLayoutIsThatOfTheLeastSize();
    void geometryAtTheLimitsOfALongRuns();
    void charactersTheCodePageWrites_data();
    void charactersTheCodePageWrites();
};

namespace {

// The words of the object's rules in the order of `code`.
QString wordsOf(const Plan& plan, size_t object) {
    // An object without rules gives an empty string. The order is that of RuleTable and not of the
    // plan text, so expected values must be spelled "width bottom" or "right bottom".
    QStringList words;
    for (const RuleFacts& word : RuleTable)
        if (plan.has(object, word.rule))
            words.append(QLatin1String(word.word));
    return words.join(u' ');
}

// The lines in inside land within the control's block, so they may be properties such as "Index =
// 0", whole child controls, or both joined with +.
QStringList button(const QString& name, int left, int top, int width, int height, const QStringList& inside = {}) {
    return control(QStringLiteral("VB.CommandButton"), name, left, top, width, height, inside);
}

QStringList text(const QString& name, int left, int top, int width, int height, const QStringList& inside = {}) {
    return control(QStringLiteral("VB.TextBox"), name, left, top, width, height, inside);
}

QStringList frame(const QString& name, int left, int top, int width, int height, const QStringList& inside) {
    return control(QStringLiteral("VB.Frame"), name, left, top, width, height, inside);
}

// A third-party control that VB saves with its place only, as it does for every control invisible at run time.
const QStringList InvisibleReport{"Begin Crystal.CrystalReport rpt", "   Left = 5000", "   Top = 3000", "End"};

// 400 pixels of 15 twips are the usual 6000 twips, but 266 pixels are only 3990. The design height
// of 4000 is no whole number of pixels.
const QStringList PixelForm{"ScaleHeight = 266", "ScaleMode = 3  'Pixel", "ScaleWidth = 400"};

} // namespace

void TestLayout::inferredRules_data() {
    QTest::addColumn<QStringList>("form");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("words");
    // Form1 is 6000 x 4000: near an edge is within a tenth of the owner (600 across, 400 down), most is 60 %.
    QTest::newRow("a list spanning the width to near the right edge keeps its width gap, and fills down")
        << formWith(control("VB.ListBox", "lst", 120, 120, 5760, 1000)) << "lst"
        << "width height";
    // The right edge is at 4800 + 1095 = 5895 and the bottom at 3400 + 495 = 3895, so both gaps
    // are 105. Many later cases reuse this button and change one thing around it.
    QTest::newRow("a button in the bottom right corner keeps both distances")
        << formWith(button("cmdOK", 4800, 3400, 1095, 495)) << "cmdOK"
        << "right bottom";
    QTest::newRow("a grid filling the form keeps both gaps")
        << formWith(control("MSFlexGridLib.MSFlexGrid", "grd", 120, 120, 5760, 3760)) << "grd"
        << "width height";
    QTest::newRow("a label in the top left corner stays fixed") << formWith(button("lbl", 120, 120, 1000, 255)) << "lbl"
                                                                << "";
    // It ends at 4000, which leaves 2000 to the right edge where 600 is the limit.
    QTest::newRow("a button in the right half but far from the edge stays fixed")
        << formWith(button("cmd", 3000, 120, 1000, 255)) << "cmd"
        << "";
    // It ends at 5500, only 500 from the edge, but starts at 2500, left of the middle at 3000. Its
    // width of 3000 is half the form, short of the 60 % that counts as most.
    QTest::newRow("a button near the edge starting in the left half stays fixed")
        << formWith(button("cmd", 2500, 120, 3000, 255)) << "cmd"
        << "";
    // The frame ends at 6030 and 4030, 30 beyond the form each way. A negative gap this small must
    // not count as lying outside.
    QTest::newRow("a frame overhanging the edges a little still follows them")
        << formWith(control("VB.Frame", "fra", 0, 3500, 6030, 530)) << "fra"
        << "width bottom";
    // It runs from 5000 to 7000. Starting inside the form is what sets it apart from the next
    // case, which starts at 6100.
    QTest::newRow("a control that starts inside and overhangs the right edge keeps its distance from it")
        << formWith(button("cmd", 5000, 120, 2000, 255)) << "cmd"
        << "right";
    QTest::newRow("a control beyond the right edge stays fixed")
        << formWith(button("cmd", 6100, 120, 2000, 255)) << "cmd"
        << "";
    // Nearness is measured against the frame here: the button ends at 5400 of 5760 and at 3595 of
    // 3760.
    QTest::newRow("a control inside a frame that follows the form follows the frame's edges")
        << formWith(frame("fra", 120, 120, 5760, 3760, button("cmdIn", 4500, 3100, 900, 495))) << "cmdIn"
        << "right bottom";
    // The button ends 100 and 105 short of the frame's edges, near enough by itself. Those edges
    // do not move, so there is nothing to follow.
    QTest::newRow("a control inside a frame that keeps its size stays fixed")
        << formWith(frame("fra", 120, 120, 2500, 1500, button("cmdIn", 1500, 900, 900, 495))) << "cmdIn"
        << "";
    QTest::newRow("a control inside a frame that only widens follows its right edge only")
        << formWith(frame("fra", 120, 120, 5760, 1500, button("cmdIn", 4500, 900, 900, 495))) << "cmdIn"
        << "right";
    // cmdOK ends at 4695, which is 1305 from the form's edge and too far alone. Cancel starts 105
    // further on and does follow the edge, so the rule passes on to cmdOK.
    QTest::newRow("OK beside Cancel in the corner follows the right edge through it")
        << formWith(button("cmdOK", 3600, 3400, 1095, 495) + button("cmdCancel", 4800, 3400, 1095, 495)) << "cmdOK"
        << "right bottom";
    // The space between the two is 4800 - 4295 = 505, against 105 in the case before.
    QTest::newRow("a button too far from its right-hand neighbour stays across")
        << formWith(button("cmdOK", 3200, 3400, 1095, 495) + button("cmdCancel", 4800, 3400, 1095, 495)) << "cmdOK"
        << "bottom";
    // cmdOK covers 2400 to 2895 and Cancel starts at 3400, so they share no height and are not
    // neighbours.
    QTest::newRow("a button left of a neighbour in another row stays")
        << formWith(button("cmdOK", 3600, 2400, 1095, 495) + button("cmdCancel", 4800, 3400, 1095, 495)) << "cmdOK"
        << "";
    // The buttons cover 1200 to 2700, 2800 to 4300 and 4400 to 5900. cmdC alone would follow the
    // right edge, but the row starts at 1200, inside the first quarter of 1500, and moving only
    // its end would tear it apart.
    const QStringList longRow = button("cmdA", 1200, 3400, 1500, 495) + button("cmdB", 2800, 3400, 1500, 495) +
                                button("cmdC", 4400, 3400, 1500, 495);
    QTest::newRow("a row of buttons that starts in the near quarter stays as a whole") << formWith(longRow) << "cmdC"
                                                                                       << "bottom";
    // Five shapes of 600 stand 100 apart from 400 to 3800. The last one is 200 from the bottom,
    // yet following it alone would open a hole in the column.
    QTest::newRow("a column of lamps down to the bottom edge stays as a whole")
        << formWith(control("VB.Shape", "shp", 120, 400, 300, 600, {"Index = 0"}) +
                    control("VB.Shape", "shp", 120, 1100, 300, 600, {"Index = 1"}) +
                    control("VB.Shape", "shp", 120, 1800, 300, 600, {"Index = 2"}) +
                    control("VB.Shape", "shp", 120, 2500, 300, 600, {"Index = 3"}) +
                    control("VB.Shape", "shp", 120, 3200, 300, 600, {"Index = 4"}))
        << "shp(4)"
        << "";
    // The text ends at 4695, 105 before the button. The button moves right as the form grows, and
    // the text takes up the room that opens.
    QTest::newRow("a text before a button at the right edge widens up to it")
        << formWith(text("txtFind", 1440, 150, 3255, 315) + button("cmdFind", 4800, 120, 1095, 375)) << "txtFind"
        << "width";
    // The text ends 100 before cmdA, the first button of longRow. That row stays across, so
    // widening the text would push it over cmdA.
    QTest::newRow("a text before buttons that stay keeps its width")
        << formWith(text("txtFind", 120, 3400, 980, 315) + longRow) << "txtFind"
        << "bottom";
    // Same places as the text before the button at the right edge. Only the type differs, since a
    // caption gains nothing from more width.
    QTest::newRow("a label before a button at the right edge stays")
        << formWith(control("VB.Label", "lblFind", 1440, 150, 3255, 315) + button("cmdFind", 4800, 120, 1095, 375))
        << "lblFind"
        << "";
    // The rule travels through two neighbours: cmdGo ends 120 from the edge, txtCode ends 80
    // before cmdGo, and lblCode ends 100 before txtCode.
    QTest::newRow("a label before a field that moves moves with it")
        << formWith(control("VB.Label", "lblCode", 3100, 150, 1000, 315) + text("txtCode", 4200, 120, 600, 315) +
                    button("cmdGo", 4880, 120, 1000, 315))
        << "lblCode"
        << "right";
    QTest::newRow("a label alone at the right edge stays")
        << formWith(control("VB.Label", "lblVer", 4800, 120, 1095, 255)) << "lblVer"
        << "";
    // The list ends at 4320 and 3120, far outside the near limits of 600 and 400. It still covers
    // 70 % of the width and 75 % of the height, above the 60 % mark.
    QTest::newRow("a list at the margin spanning most of the form fills it, however far it ends")
        << formWith(control("VB.ListBox", "lstAll", 120, 120, 4200, 3000)) << "lstAll"
        << "width height";
    // The text ends 160 from the frame's right edge and 345 from its bottom, both within a tenth.
    // The type makes the difference, not the distance.
    QTest::newRow("a field inside a frame that grows stays, where a button would move")
        << formWith(frame("fra", 120, 120, 5760, 3760, text("txtIn", 3000, 3100, 2600, 315))) << "txtIn"
        << "";
    // The text ends at 3220, 180 above the button that follows the bottom. Growing by as much as
    // the button moves keeps that space.
    QTest::newRow("a multi-line text above the bottom buttons grows down to them")
        << formWith(text("txtMemo", 120, 1720, 5760, 1500, {"MultiLine = -1  'True"}) +
                    button("cmdOK", 4800, 3400, 1095, 495))
        << "txtMemo"
        << "width height";
    // Same geometry without the MultiLine property, where more height would show no more text.
    QTest::newRow("a one-line text above the bottom buttons keeps its height")
        << formWith(text("txtName", 120, 1720, 5760, 1500) + button("cmdOK", 4800, 3400, 1095, 495)) << "txtName"
        << "width";
    QTest::newRow("a wide label above the bottom buttons keeps its height")
        << formWith(control("VB.Label", "lblNote", 120, 1720, 5760, 1500) + button("cmdOK", 4800, 3400, 1095, 495))
        << "lblNote"
        << "width";
    // txtTop ends at 1120 and txtLow starts at 1300. If both grew, the upper one would run over
    // the lower one, so only one object in a stack may take the extra height.
    QTest::newRow("of two texts above the bottom buttons only the lower grows")
        << formWith(text("txtTop", 120, 120, 5760, 1000, {"MultiLine = -1  'True"}) +
                    text("txtLow", 120, 1300, 5760, 1500, {"MultiLine = -1  'True"}) +
                    button("cmdOK", 4800, 3000, 1095, 495))
        << "txtTop"
        << "width";
    // The list is 3000 wide, only half the form, so it widens because of the buttons: it ends at
    // 4620, 180 before them.
    QTest::newRow("a list left of a column of buttons at the right edge widens up to them")
        << formWith(control("VB.ListBox", "lst", 1620, 120, 3000, 3760) + button("cmdAdd", 4800, 120, 1095, 495))
        << "lst"
        << "width height";
    // The button ends at 3495, 505 above the form's bottom and so not near it. The bar begins 105
    // below the button and moves with the bottom.
    QTest::newRow("a button above a status bar aligned at the bottom follows the bottom through it")
        << formWith(control("VB.PictureBox", "picStatus", 0, 3600, 6000, 400, {"Align = 2  'Align Bottom"}) +
                    button("cmdOK", 4800, 3000, 1095, 495))
        << "cmdOK"
        << "right bottom";
    // VB keeps the controls of a hidden tab page 75000 twips to the left, so cmdHidden belongs at
    // -70200 + 75000 = 4800. There it would be cmdShown's neighbour, 105 away, but the two are
    // never shown together.
    QTest::newRow("a control on the shown tab page does not follow through one on a hidden page")
        << formWith(control("TabDlg.SSTab", "tabPages", 0, 0, 6000, 4000,
                            button("cmdShown", 3600, 3400, 1095, 495) + button("cmdHidden", -70200, 3400, 1095, 495)))
        << "cmdShown"
        << "bottom";
    // The button is in the usual corner. It is the form that rules out a resize, by its border and
    // its missing maximize button.
    QTest::newRow("nothing follows a fixed dialog")
        << formWith(button("cmdOK", 4800, 3400, 1095, 495), {"BorderStyle = 3  'Fixed Dialog", "MaxButton = 0   'False",
                                                             "ScaleHeight = 4000", "ScaleWidth = 6000"})
        << "cmdOK"
        << "";
    QTest::newRow("nothing follows a form without a border")
        << formWith(button("cmdOK", 4800, 3400, 1095, 495), {"BorderStyle = 0  'None", "ScaleWidth = 6000"}) << "cmdOK"
        << "";
    // No MaxButton line is given, and VB leaves out a property that has its default, which is
    // True.
    QTest::newRow("a fixed single form with a maximize button changes size")
        << formWith(button("cmdOK", 4800, 3400, 1095, 495), {"BorderStyle = 1  'Fixed Single", "ScaleWidth = 6000"})
        << "cmdOK"
        << "right bottom";
    // Same border and buttons as the fixed dialog above. Opening maximized gives the form another
    // size than the design, so Resize has work to do.
    QTest::newRow("a fixed dialog that opens maximized changes size")
        << formWith(button("cmdOK", 4800, 3400, 1095, 495),
                    {"BorderStyle = 3  'Fixed Dialog", "MaxButton = 0   'False", "WindowState = 2  'Maximized"})
        << "cmdOK"
        << "right bottom";
    QTest::newRow("a fixed MDI child may be maximized by its parent")
        << formWith(button("cmdOK", 4800, 3400, 1095, 495),
                    {"BorderStyle = 3  'Fixed Dialog", "MaxButton = 0   'False", "MDIChild = -1  'True"})
        << "cmdOK"
        << "right bottom";
    QTest::newRow("a control array element is planned under its label")
        << formWith(button("cmdAct", 4800, 3400, 1095, 495, {"Index = 3"})) << "cmdAct(3)"
        << "right bottom";
    // The timer's stored place is near the corner, but it is not drawn at run time and so gets no
    // rule.
    QTest::newRow("a timer has no size to plan") << formWith(control("VB.Timer", "tmr", 5500, 3500, 0, 0)) << "tmr"
                                                 << "";
    // VB itself moves an aligned box to its edge and stretches it. A rule would compete with that.
    QTest::newRow("an aligned picture box is sized by VB")
        << formWith(control("VB.PictureBox", "picBar", 0, 3500, 6000, 500, {"Align = 2  'Align Bottom"})) << "picBar"
        << "";
    // The text ends at 4620, 180 before the button, and the button ends 105 from the bar's end.
    // Two cases read this one bar, each for another of its controls.
    const QStringList topBar = control("VB.PictureBox", "picBar", 0, 0, 6000, 500,
                                       QStringList{"Align = 1  'Align Top", "ScaleHeight = 500", "ScaleWidth = 6000"} +
                                           text("txtUrl", 120, 60, 4500, 315) + button("cmdGo", 4800, 60, 1095, 375));
    QTest::newRow("a button at the end of a top bar keeps its distance from the bar's right end")
        << formWith(topBar) << "cmdGo"
        << "right";
    QTest::newRow("a field before it on the bar grows up to it") << formWith(topBar) << "txtUrl"
                                                                 << "width";
    // The button ends 5 above the bar's lower edge, but the bar keeps its height of 500 and moves
    // as a whole, taking the button down with it.
    QTest::newRow("a control on a bottom bar follows it across, not down")
        << formWith(control("VB.PictureBox", "picBar", 0, 3500, 6000, 500,
                            QStringList{"Align = 2  'Align Bottom", "ScaleHeight = 500", "ScaleWidth = 6000"} +
                                button("cmdBar", 4800, 0, 1095, 495)))
        << "cmdBar"
        << "right";
    // cmdAdd ends at 4000, 100 before Cancel, while cmdHelp ends at 1215, leaving 1285 before
    // cmdAdd. The wide space splits the row, so cmdHelp stays at its end and the other two move.
    const QStringList thirdPartyRow = control("nexIRC.ctlXPButton", "cmdHelp", 120, 3400, 1095, 495) +
                                      control("nexIRC.ctlXPButton", "cmdAdd", 2500, 3400, 1500, 495) +
                                      control("nexIRC.ctlXPButton", "cmdCancel", 4100, 3400, 1780, 495) +
                                      control("VB.ListBox", "lst", 120, 120, 5760, 3100);
    QTest::newRow("a third-party button beside Cancel moves with it, never wider")
        << formWith(thirdPartyRow) << "cmdAdd"
        << "right bottom";
    QTest::newRow("a button at the near end of the row stays there") << formWith(thirdPartyRow) << "cmdHelp"
                                                                     << "bottom";
    // The text ends at 120 + 4515 = 4635 and the list starts at 4620. A neighbour must be found
    // even when the space between is slightly negative.
    QTest::newRow("a field that ends 15 twips into the list beside it grows up to it")
        << formWith(text("txtText", 120, 3500, 4515, 315) + control("VB.ListBox", "lstNames", 4620, 120, 1260, 3700))
        << "txtText"
        << "width bottom";
    // The viewer is 1065 higher than the form. As it starts inside, it still counts as following
    // the bottom, with a negative gap.
    QTest::newRow("a grid that overhangs the bottom edge from inside keeps its height gap")
        << formWith(control("CRVIEWERLibCtl.CRViewer", "crv", 0, 0, 6000, 5065)) << "crv"
        << "width height";
    // cmdA starts at 2993, 7 left of the middle. A strict comparison with 3000 would leave it
    // behind while cmdClose, 107 after it, moves.
    QTest::newRow("a row of buttons a few twips short of the middle moves as a whole")
        << formWith(button("cmdA", 2993, 3400, 1400, 495) + button("cmdClose", 4500, 3400, 1400, 495)) << "cmdA"
        << "right bottom";
    // Each row's field reaches the right edge through the button beside it, but the last row has none.
    QStringList rows;
    // The fields end at 5000, 1000 from the edge, so the third one alone would stay. It takes the
    // rule of its two like neighbours to keep the column straight.
    for (int i = 0; i < 3; ++i)
        rows += text("txtValue", 3500, 120 + 480 * i, 1500, 315, {QStringLiteral("Index = %1").arg(i)});
    rows +=
        button("cmdPick", 5100, 120, 375, 315, {"Index = 0"}) + button("cmdPick", 5100, 600, 375, 315, {"Index = 1"});
    QTest::newRow("a column of like fields moves together") << formWith(rows) << "txtValue(2)"
                                                            << "right";
    // On its own page the button is at 4800, the corner place used above. Judged by the stored
    // -70200 it would look far outside the form.
    QTest::newRow("a control on a hidden tab page is planned where its page shows it")
        << formWith(control("TabDlg.SSTab", "tabPages", 0, 0, 6000, 4000, button("cmdHidden", -70200, 3400, 1095, 495)))
        << "cmdHidden"
        << "right bottom";
    // The picture box counts its contents in a unit of its own, 100 across, so gaps in twips
    // cannot be written for them.
    QTest::newRow("a control of a picture box scaled in user units stays fixed")
        << formWith(control("VB.PictureBox", "pic", 0, 0, 6000, 4000,
                            QStringList{"ScaleHeight = 100", "ScaleMode = 0  'User", "ScaleWidth = 100"} +
                                button("cmdUser", 4800, 3400, 1095, 495)))
        << "cmdUser"
        << "";
    // Neither button has an Index, so the name does not say which one a statement would move.
    QTest::newRow("a control whose name appears twice stays fixed")
        << formWith(button("cmdTwin", 4800, 3400, 1095, 495) + button("cmdTwin", 120, 120, 100, 100)) << "cmdTwin"
        << "";
    // The same clash as before: VB compares names without regard to letter case.
    QTest::newRow("names differing only in letter case are the same name to VB")
        << formWith(button("cmdTwin", 4800, 3400, 1095, 495) + button("CMDTWIN", 120, 120, 100, 100)) << "cmdTwin"
        << "";
    // The procedure reads Screen.TwipsPerPixelX, so a control of that name would make the text
    // ambiguous.
    QTest::newRow("a control named like a word of the procedure stays fixed")
        << formWith(button("Screen", 4800, 3400, 1095, 495)) << "Screen"
        << "";
    QTest::newRow("a tab control named like VB's Tab stays fixed")
        << formWith(control("TabDlg.SSTab", "Tab", 0, 0, 6000, 4000)) << "Tab"
        << "";
    QTest::newRow("a button named like the Line statement, in another letter case, stays fixed")
        << formWith(button("line", 4800, 3400, 1095, 495)) << "line"
        << "";
}

void TestLayout::inferredRules() {
    QFETCH(QStringList, form);
    QFETCH(QString, label);
    QFETCH(QString, words);
    const FormLayout layout = layoutOf(form);
    const size_t object = objectLabelled(layout, label);
    // The lookup result is tested against the size before it is used as an index, so a label that
    // is not found fails here.
    QVERIFY(object < layout.objects.size());
    QCOMPARE(wordsOf(inferPlan(layout), object), words);
}

void TestLayout::layoutClasses_data() {
    // A label without words means that the control must have no rule. Controls not listed are not
    // checked.
    QTest::addColumn<QStringList>("form");
    // "label words" for the controls the case is about.
    QTest::addColumn<QStringList>("rules");
    const QStringList multiLine{"MultiLine = -1  'True"};
    // The button ends at 2795, 1205 above the bottom, and would not follow it alone. It has to,
    // because the list ending 180 above it grows down.
    QTest::newRow("a list with nothing to its right and below fills the form")
        << formWith(control("VB.ListBox", "lstItems", 120, 120, 3000, 2000) + button("cmdAdd", 120, 2300, 1095, 495))
        << QStringList{"lstItems width height", "cmdAdd bottom"};
    // The text ends 120 from the right edge, where a button would move. No button stands beside
    // the pair, so both stay.
    QTest::newRow("a caption and its field in the far half stay, as no button moves them")
        << formWith(control("VB.Label", "lblMin", 3000, 150, 600, 255) + text("txtMin", 3700, 120, 2180, 315))
        << QStringList{"lblMin", "txtMin"};
    // The text ends at 5380 and lblUnit starts at 5440. Once the text widens, the caption behind
    // it must move by the same amount or be covered.
    QTest::newRow("a caption after a widening field moves with its right edge, one before it stays")
        << formWith(control("VB.Label", "lblQty", 120, 150, 900, 255) + text("txtQty", 1080, 120, 4300, 315) +
                    control("VB.Label", "lblUnit", 5440, 150, 440, 255))
        << QStringList{"lblQty", "txtQty width", "lblUnit right"};
    // The grid ends at 120 + 2015 = 2135 and the memo starts at 2120, so they overlap by 15. They
    // still count as one above the other: the grid grows and the memo moves down.
    QTest::newRow("of a grid and the memo drawn a row into it only one grows down")
        << formWith(control("MSFlexGridLib.MSFlexGrid", "grd", 120, 120, 5760, 2015) +
                    text("txtMemo", 120, 2120, 5760, 1200, multiLine) + button("cmdOK", 4800, 3400, 1095, 495))
        << QStringList{"grd width height", "txtMemo width bottom", "cmdOK right bottom"};
    // MultiLine is set, but a height of 495 holds about one line, so the property alone does not
    // make the box grow down.
    QTest::newRow("a one-line box at the margin spanning the form widens and never grows down")
        << formWith(text("txtLine", 120, 2900, 5760, 495, multiLine) + button("cmdOK", 4800, 3500, 1095, 495))
        << QStringList{"txtLine width bottom"};
    // txtName and lstAll both end at 2400 and neither widens. A wider txtId would run into
    // txtName, which starts 80 after it.
    QTest::newRow("a short field before fields widens no more than they do")
        << formWith(text("txtId", 120, 120, 800, 315) + text("txtName", 1000, 120, 1400, 315) +
                    control("VB.ListBox", "lstAll", 120, 600, 2280, 3280) +
                    text("txtNote", 4000, 120, 1880, 3760, multiLine))
        << QStringList{"txtId", "txtName"};
    // Both boxes have the same top and height and end 120 above the bottom. Only Visible tells
    // them apart.
    QTest::newRow("a hidden icon holder at the bottom gets no rule")
        << formWith(control("VB.PictureBox", "picIcon", 120, 3400, 480, 480, {"Visible = 0  'False"}) +
                    control("VB.PictureBox", "picShown", 720, 3400, 480, 480))
        << QStringList{"picIcon", "picShown bottom"};
    // Being hidden does not rule out a plan here, since the box lies exactly on a shown one and
    // has to cover the same area.
    QTest::newRow("a hidden panel on the place of a shown one follows it")
        << formWith(control("VB.PictureBox", "picShown", 120, 120, 5760, 3760) +
                    control("VB.PictureBox", "picSwap", 120, 120, 5760, 3760, {"Visible = 0  'False"}))
        << QStringList{"picShown width height", "picSwap width height"};
    // The text runs from 4800 to 7800 in a frame 5760 wide, so only 960 of its 3000 are inside.
    QTest::newRow("a control more than half outside its frame gets no rule")
        << formWith(frame("fra", 120, 120, 5760, 3760, text("txtParked", 4800, 240, 3000, 315)))
        << QStringList{"fra width height", "txtParked"};
    // The text ends at 4760 and the clock starts at 4860, 60 short of the bar's end at 5940. The
    // clock moves and the text fills the room before it.
    QTest::newRow("a status bar keeps its text's width gap and its clock's distance from the right")
        << formWith(control("VB.PictureBox", "picStatus", 0, 3600, 6000, 400,
                            QStringList{"Align = 2  'Align Bottom"} +
                                control("VB.Label", "lblStatus", 60, 60, 4700, 255) +
                                control("VB.Label", "lblClock", 4860, 60, 1080, 255)))
        << QStringList{"lblStatus width", "lblClock right"};
    // A shape owns no controls in VB, so both fields belong to the form and only their place ties
    // them to the box. Without a shared rule the box would move away from its contents.
    QTest::newRow("what lies inside a shape moves with it")
        << formWith(control("VB.Shape", "shpBox", 120, 2400, 5760, 1480) +
                    control("VB.Label", "lblUp", 240, 2500, 900, 255) + text("txtUp", 1200, 2480, 1500, 315))
        << QStringList{"shpBox width bottom", "lblUp bottom", "txtUp bottom"};
}

void TestLayout::layoutClasses() {
    QFETCH(QStringList, form);
    QFETCH(QStringList, rules);
    const FormLayout layout = layoutOf(form);
    const Plan plan = inferPlan(layout);
    QStringList given;
    // Rebuilds each expected line from the plan. The label is the part before the first space, and
    // trimmed() drops the space left over when there are no words.
    for (const QString& rule : rules) {
        const QString label = rule.section(u' ', 0, 0);
        const size_t object = objectLabelled(layout, label);
        QVERIFY2(object < layout.objects.size(), qPrintable(label));
        given.append((label + u' ' + wordsOf(plan, object)).trimmed());
    }
    QCOMPARE(given, rules);
}

void TestLayout::samplePlans_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("rules");
    // What a VB developer would give the sample's forms by hand; every other control stays.
    QTest::newRow("the main form") << "frmMain.frm" << QStringList{"lstName width",      "txtMemo width height",
                                                                   "cmdOK right bottom", "cmdCancel right bottom",
                                                                   "linRule width",      "lblClock bottom"};
    QTest::newRow("the tab dialog") << "frmDetail.frm"
                                    << QStringList{"tabDetail width height", "txtNote width height",
                                                   "fraPhone width height",  "txtPhone(1) width",
                                                   "txtPhone(0) width",      "txtAddress width",
                                                   "txtFullName width",      "txtKana width",
                                                   "cmdOK right bottom",     "cmdCancel right bottom"};
    QTest::newRow("the search form") << "frmSearch.frm"
                                     << QStringList{"lst_結果 width height", "Cmd_閉じる right bottom",
                                                    "Cmd_検索 right", "txt_キーワード width"};
    QTest::newRow("the fixed about box") << "frmAbout.frm" << QStringList{};
}

void TestLayout::samplePlans() {
    QFETCH(QString, form);
    QFETCH(QStringList, rules);
    const FormLayout layout = readFormLayout(QStringLiteral(FENWOLD_EXAMPLES_DIR "/") + form);
    QStringList given;
    // Keeps the lines with at least one rule: a bare label has no space, and comments start with
    // an apostrophe. A rule on a control not listed therefore fails the case too, and so does
    // another order.
    for (const QString& line : planText(layout, inferPlan(layout)).split(u'\n'))
        if (line.contains(u' ') && !line.startsWith(u'\''))
            given.append(line);
    QCOMPARE(given, rules);
}

void TestLayout::procedureLines_data() {
    QTest::addColumn<QStringList>("form");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("line");
    // The gap is the design width less the control's width: 6000 - 5760 = 240.
    QTest::newRow("a width gap on a twips form measures the client area")
        << formWith(button("lst", 120, 120, 5760, 1000)) << "lst width"
        << "lst.Width = W - 240";
    // The number is the distance from the bottom edge to the control's top, 4000 - 3400 = 600, and
    // not the space below the control.
    QTest::newRow("a distance from the bottom edge") << formWith(button("cmd", 120, 3400, 1095, 495)) << "cmd bottom"
                                                     << "cmd.Top = H - 600";
    // The gap is 6000 - 6030 = -30. Writing it after a minus would give "- -30".
    QTest::newRow("an object wider than its owner is written with a plus")
        << formWith(button("fra", 0, 0, 6030, 500)) << "fra width"
        << "fra.Width = W + 30";
    QTest::newRow("a zero gap is written without a subtraction")
        << formWith(button("fra", 0, 0, 6000, 500)) << "fra width"
        << "fra.Width = W";
    QTest::newRow("control array elements and owners carry their index")
        << formWith(frame("fraOpt", 0, 0, 3000, 2000,
                          QStringList{"Index = 2"} + button("cmdAct", 2000, 0, 900, 500, {"Index = 0"})))
        << "cmdAct(0) right"
        << "cmdAct(0).Left = fraOpt(2).Width - 1000";
    // The gap stays in twips and is divided when the procedure runs, because the size of a pixel
    // depends on the screen. At 15 twips to a pixel it is 16.
    QTest::newRow("a pixel form is measured in pixels")
        << formWith(button("lst", 120, 120, 5760, 1000), PixelForm) << "lst width"
        << "lst.Width = W - 240 / Screen.TwipsPerPixelX";
    // A frame has no scale of its own. Its Height is in the form's pixels while its children are
    // placed in twips, so the Height is multiplied before the gap 2000 - 1400 = 600 comes off.
    QTest::newRow("the children of a frame on a pixel form are in twips")
        << formWith(frame("fra", 0, 0, 3000, 2000, button("cmd", 2000, 1400, 900, 495)), PixelForm) << "cmd bottom"
        << "cmd.Top = fra.Height * Screen.TwipsPerPixelY - 600";
    // The gap is taken from the inside of the box: 196 pixels x 15 = 2940, less 2700 leaves 240.
    // The outer width of 3000 would give 300, as in the next case.
    QTest::newRow("a pixel picture box on a twips form measures its children in pixels")
        << formWith(control("VB.PictureBox", "pic", 0, 0, 3000, 2000,
                            QStringList{"ScaleHeight = 130", "ScaleMode = 3  'Pixel", "ScaleWidth = 196"} +
                                button("cmd", 120, 120, 2700, 300)))
        << "cmd width"
        << "cmd.Width = pic.ScaleWidth - 240 / Screen.TwipsPerPixelX";
    QTest::newRow("a picture box without a stored scale is measured by its width")
        << formWith(control("VB.PictureBox", "pic", 0, 0, 3000, 2000, button("cmd", 120, 120, 2700, 300)))
        << "cmd width"
        << "cmd.Width = pic.Width - 300";
    // The gap is 6000 - 4800 = 1200 on the shown page and 75000 more on the hidden one. Left tells
    // the two apart: on a shown page it is never below -1200, while the hidden place starts at
    // -70200.
    QTest::newRow("a control of a tab control keeps to its page, shown or hidden")
        << formWith(control("TabDlg.SSTab", "tabPages", 0, 0, 6000, 4000, button("cmdHidden", -70200, 3400, 1095, 495)))
        << "cmdHidden right"
        << "If cmdHidden.Left < -1215 Then cmdHidden.Left = tabPages.Width - 76200 Else cmdHidden.Left = "
           "tabPages.Width - 1200";
    QTest::newRow("the procedure returns at once while the form is minimized")
        << formWith(button("lst", 120, 120, 5760, 1000)) << "lst width"
        << "If Me.WindowState = vbMinimized Then Exit Sub";
    // lst.Width is W - 240, so any smaller W would ask for a negative width, which VB refuses with
    // an error.
    QTest::newRow("below the least width the form is measured as at that width")
        << formWith(button("lst", 120, 120, 5760, 1000) + button("txt", 120, 1200, 1000, 2600))
        << "lst width\ntxt height"
        << "If W < 240 Then W = 240";
    // The height of txt leaves a gap of 4000 - 2600 = 1400, which becomes the least height.
    QTest::newRow("below the least height the form is measured as at that height")
        << formWith(button("lst", 120, 120, 5760, 1000) + button("txt", 120, 1200, 1000, 2600))
        << "lst width\ntxt height"
        << "If H < 1400 Then H = 1400";
    QTest::newRow("the measures are read once, after the test of the minimized form")
        << formWith(button("lst", 120, 120, 5760, 1000)) << "lst width"
        << "W = Me.ScaleWidth";
    // VB takes w and W as one name, so a variable W would hide the control. The writer picks W1
    // instead.
    QTest::newRow("a local name that a control has is not used")
        << formWith(button("w", 120, 120, 5760, 1000)) << "w width"
        << "w.Width = W1 - 240";
    QTest::newRow("a control that changes in more than one property moves once")
        << formWith(button("cmd", 4800, 3400, 1095, 495)) << "cmd right bottom"
        << "cmd.Move W - 1200, H - 600";
    // The arguments of Move go by position: left, top, width, height. The kept ones are filled
    // with the control's own values to reach the later ones.
    QTest::newRow("a Move names the properties it keeps before one it changes")
        << formWith(button("txt", 120, 120, 5760, 3000)) << "txt width height"
        << "txt.Move txt.Left, txt.Top, W - 240, H - 1000";
    QTest::newRow("a Move stops at the last property it changes")
        << formWith(button("txt", 120, 3400, 4000, 495)) << "txt width bottom"
        << "txt.Move txt.Left, H - 600, W - 2000";
    QTest::newRow("a Move on a hidden tab page keeps to its page")
        << formWith(control("TabDlg.SSTab", "tabPages", 0, 0, 6000, 4000, button("cmdHidden", -70200, 3400, 1095, 495)))
        << "cmdHidden right bottom"
        << "If cmdHidden.Left < -1215 Then cmdHidden.Move tabPages.Width - 76200, tabPages.Height - 600 Else "
           "cmdHidden.Move tabPages.Width - 1200, tabPages.Height - 600";
    // The frame leaves 6000 - 5760 = 240 and the list 5760 - 5000 = 760 within it. Below 240 + 760
    // = 1000 the list's width would turn negative although the frame's would not.
    QTest::newRow("the least size of a chain adds the gaps of every owner")
        << formWith(frame("fra", 120, 120, 5760, 2000, button("lst", 120, 240, 5000, 1000))) << "fra width\nlst width"
        << "If W < 1000 Then W = 1000";
    // linTop is not in the expected comment: a line does have an extent at run time, and the
    // sample plans even give one a width rule.
    QTest::newRow("menus and other objects without a size are named in a comment")
        << formWith(control("VB.Menu", "mnuFile", 0, 0, 0, 0) + control("VB.Line", "linTop", 0, 0, 0, 0) +
                    InvisibleReport + button("lst", 120, 120, 5760, 1000))
        << "lst width"
        << "' No size at run time, left out: mnuFile, rpt";
    QTest::newRow("a control invisible at run time may keep its place") << formWith(InvisibleReport) << "rpt right"
                                                                        << "rpt.Left = W - 1000";
    // The replace calls here and below rely on the second line of formWith being the form's Begin
    // line.
    QStringList mdiForm = formWith(control("VB.PictureBox", "picTool", 0, 0, 6000, 500,
                                           {"Align = 1  'Align Top", "ScaleHeight = 500", "ScaleWidth = 6000"}));
    mdiForm.replace(1, QStringLiteral("Begin VB.MDIForm MDIForm1"));
    // The plan is empty, and the event procedure is written all the same.
    QTest::newRow("an MDI form gets the MDI form's event") << mdiForm << ""
                                                           << "Private Sub MDIForm_Resize()";
    // The bar's inner width is stored as 5940, yet the expected gap is 6000 - 4800 = 1200, taken
    // from the form. VB may size the bar below the least width, while W never goes below it.
    QStringList mdiWithBar =
        formWith(control("VB.PictureBox", "picTool", 0, 0, 6000, 500,
                         QStringList{"Align = 1  'Align Top", "ScaleHeight = 440", "ScaleWidth = 5940"} +
                             button("cmdGo", 4800, 60, 1095, 375)));
    mdiWithBar.replace(1, QStringLiteral("Begin VB.MDIForm MDIForm1"));
    QTest::newRow("a control on an aligned bar follows the form, whose measure is held at the least size")
        << mdiWithBar << "cmdGo right"
        << "cmdGo.Left = W - 1200";
    QTest::newRow("a field on an aligned bar grows with the form")
        << formWith(control("VB.PictureBox", "picTool", 0, 0, 6000, 500,
                            QStringList{"Align = 1  'Align Top", "ScaleHeight = 500", "ScaleWidth = 6000"} +
                                text("txtUrl", 120, 60, 4500, 315)))
        << "txtUrl width"
        << "txtUrl.Width = W - 1500";
    // The 40 menus and the timer make the 41 in the expected comment.
    QStringList menus;
    for (int i = 0; i < 40; ++i)
        menus += control("VB.Menu", QStringLiteral("mnuItem%1").arg(i), 0, 0, 0, 0);
    QTest::newRow("many left out are counted by type, not named")
        << formWith(menus + control("VB.Timer", "tmrTick", 0, 0, 0, 0) + button("lst", 120, 120, 5760, 1000))
        << "lst width"
        << "' No size at run time, left out: 41 (40 VB.Menu, 1 VB.Timer)";
    // The list ends 80 before the button, which has no rule in this plan. The writer keeps to the
    // plan as given and only warns.
    QTest::newRow("a plan that runs a list over the button beside it says so")
        << formWith(control("VB.ListBox", "lst", 120, 120, 3000, 1000) + button("cmdNext", 3200, 120, 1095, 495))
        << "lst width"
        << "' As the form grows, this plan makes these controls overlap: lst/cmdNext";
    QTest::newRow("Japanese names are written as the form spells them")
        << formWith(button("一覧", 120, 120, 5760, 1000)) << "一覧 width"
        << "一覧.Width = W - 240";
}

void TestLayout::procedureLines() {
    QFETCH(QStringList, form);
    QFETCH(QString, plan);
    QFETCH(QString, line);
    const FormLayout layout = layoutOf(form);
    const QString procedure = writeProcedure(layout, planOf(layout, plan));
    const QStringList lines = procedure.split(QStringLiteral("\r\n"));
    // A statement that sets a control is the only one for it: an extra or a second one fails too.
    static const QRegularExpression subjectOf(QStringLiteral("^(?:If\\s+)?([^\\s.']+)\\."));
    // The subject is the name before the first dot, after an optional If: "cmdAct(0)" from
    // "cmdAct(0).Left = ...". Lines such as "If W < 240 Then W = 240", comments and the Sub line
    // give none, and for them it is enough that the line occurs.
    const QString subject = subjectOf.match(line).captured(1);
    if (subject.isEmpty()) {
        QVERIFY2(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.trimmed() == line; }),
                 qPrintable(procedure));
        return;
    }
    QStringList statements;
    for (const QString& l : lines)
        if (const QString t = l.trimmed(); subjectOf.match(t).captured(1) == subject)
            statements.append(t);
    // Compares the whole list, so the control must have exactly this one statement.
    QVERIFY2(statements == QStringList{line}, qPrintable(procedure));
}

void TestLayout::procedureShape() {
    const FormLayout layout =
        layoutOf(formWith(control("VB.Menu", "mnuファイル", 0, 0, 0, 0) + button("lst", 120, 120, 5760, 1000) +
                          button("cmdOK", 4800, 3400, 1095, 495) + button("fra", 0, 0, 6000, 500)));
    const QString procedure = writeProcedure(layout, planOf(layout, "lst width\ncmdOK right bottom\nfra width"));
    QVERIFY(procedure.startsWith(u"Private Sub Form_Resize()\r\n"));
    QVERIFY(procedure.endsWith(u"\r\nEnd Sub\r\n"));
    // Equal counts mean that no line feed stands without its carriage return.
    QCOMPARE(procedure.count(u'\n'), procedure.count(QStringLiteral("\r\n")));
    // The width of fra has a zero gap, the case in which a careless writer would add "- 0".
    QVERIFY(!procedure.contains(QStringLiteral("- -")));
    QVERIFY(!procedure.contains(QStringLiteral("- 0\r")));
    const QStringList lines = procedure.split(QStringLiteral("\r\n"));
    // Both start at -1, so a line that is never found makes one of the two checks at the end fail.
    qsizetype firstAssignment = -1, minimized = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(u'\'')) {
            // Comments are plain ASCII but for the names the form gives.
            const QString withoutNames = QString(line).remove(QStringLiteral("mnuファイル"));
            QVERIFY2(std::all_of(withoutNames.begin(), withoutNames.end(), [](QChar c) { return c.unicode() < 0x80; }),
                     qPrintable(line));
        }
        if (line.startsWith(QStringLiteral("If Me.WindowState")))
            minimized = i;
        if (firstAssignment < 0 && line.contains(QStringLiteral(" = ")) && !line.startsWith(u"If"))
            firstAssignment = i;
    }
    QVERIFY(minimized > 0);
    // The size of a minimized form must not be read, so the early exit has to stand before the
    // first value is assigned.
    QVERIFY(minimized < firstAssignment);
}

void TestLayout::procedureTextIsWritableInTheFormsCodePage() {
    // A byte-order mark lets the file hold a name that CP932, the code page the VB editor would use, cannot.
    const QStringList lines = formWith(button("btn한", 4800, 3400, 1095, 495) + button("cmdOK", 4800, 120, 1095, 495));
    const FormLayout layout = readFormLayout(QByteArray("\xEF\xBB\xBF") + lines.join(QStringLiteral("\r\n")).toUtf8(),
                                             QStringLiteral("frm읽기.frm"));
    // The control's name cannot be written in the code page, so no statement may use it.
    QVERIFY(!layout.objects[objectLabelled(layout, QStringLiteral("btn한"))].nameable);
    const QString procedure = writeProcedure(layout, planOf(layout, "cmdOK right"));
    // Each character that cannot be written becomes one question mark, two of them in the file
    // name.
    QVERIFY2(procedure.contains(QStringLiteral("' Written by Fenwold for Form1 from frm??.frm.\r\n")),
             qPrintable(procedure));
    QVERIFY2(procedure.contains(QStringLiteral("left out: btn?\r\n")), qPrintable(procedure));
    QStringEncoder encoder("windows-31j");
    const QByteArray bytes = encoder.encode(procedure);
    QVERIFY(!encoder.hasError());
    // The round trip shows that the bytes carry the very same text, as encoding without an error
    // might still change a character.
    QCOMPARE(QStringDecoder("windows-31j").decode(bytes), procedure);
}

void TestLayout::runs_data() {
    QTest::addColumn<QStringList>("form");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QList<int>>("geometry");
    const QStringList corner = button("cmdOK", 4800, 3400, 1095, 495);
    QTest::newRow("the design size keeps the design geometry")
        << formWith(corner) << "cmdOK right bottom" << 6000 << 4000 << "cmdOK" << QList<int>{4800, 3400, 1095, 495};
    // The gaps 6000 - 4800 = 1200 and 4000 - 3400 = 600 are kept, so the button goes to 9000 -
    // 1200 and 5000 - 600.
    QTest::newRow("a larger form moves the corner button with the corner")
        << formWith(corner) << "cmdOK right bottom" << 9000 << 5000 << "cmdOK" << QList<int>{7800, 4400, 1095, 495};
    QTest::newRow("a label in another letter case names the same control, as in VB")
        << formWith(corner) << "CMDok right bottom" << 9000 << 5000 << "cmdOK" << QList<int>{7800, 4400, 1095, 495};
    QTest::newRow("an object the plan does not name stays where it is")
        << formWith(corner) << "" << 9000 << 5000 << "cmdOK" << QList<int>{4800, 3400, 1095, 495};
    // The height is 5010 rather than 5000 to be a whole number of pixels, 334 x 15. The top is
    // then 5010 - 600 = 4410.
    QTest::newRow("a pixel form gives the same twips") << formWith(corner, PixelForm) << "cmdOK right bottom" << 9000
                                                       << 5010 << "cmdOK" << QList<int>{7800, 4410, 1095, 495};
    // The frame becomes 7000 - 240 = 6760 wide. The button keeps 5760 - 4500 = 1260 from its right
    // edge and lands at 5500; with the old frame width it would stay at 4500.
    QTest::newRow("a child follows its owner after the owner grew")
        << formWith(frame("fra", 120, 120, 5760, 3760, button("cmdIn", 4500, 3000, 900, 495)))
        << "fra width height\ncmdIn right bottom" << 7000 << 5000 << "cmdIn" << QList<int>{5500, 4000, 900, 495};
    QTest::newRow("a frame's child on a pixel form follows in twips")
        << formWith(frame("fra", 120, 120, 5760, 3760, button("cmdIn", 4500, 3000, 900, 495)), PixelForm)
        << "fra width height\ncmdIn right bottom" << 7500 << 4500 << "cmdIn" << QList<int>{6000, 3500, 900, 495};
    QTest::newRow("a pixel picture box passes its growth on to its children")
        << formWith(control("VB.PictureBox", "pic", 0, 0, 6000, 4000,
                            QStringList{"ScaleHeight = 266", "ScaleMode = 3  'Pixel", "ScaleWidth = 400"} +
                                button("cmdIn", 4500, 3000, 900, 495)))
        << "pic width height\ncmdIn right bottom" << 7500 << 4600 << "cmdIn" << QList<int>{6000, 3600, 900, 495};
    // Both the form and the box count in pixels. The two cases below check the box and its child,
    // whose results must come back in twips.
    const QStringList pixelPicture =
        control("VB.PictureBox", "pic", 0, 0, 6000, 4000,
                QStringList{"ScaleHeight = 266", "ScaleMode = 3  'Pixel", "ScaleWidth = 400"} +
                    button("cmdIn", 4500, 3000, 900, 495));
    QTest::newRow("a pixel picture box on a pixel form is printed in the file's twips")
        << formWith(pixelPicture, PixelForm) << "pic width height\ncmdIn right bottom" << 7500 << 4605 << "pic"
        << QList<int>{0, 0, 7500, 4605};
    QTest::newRow("the children of a pixel picture box on a pixel form are printed in twips")
        << formWith(pixelPicture, PixelForm) << "pic width height\ncmdIn right bottom" << 7500 << 4605 << "cmdIn"
        << QList<int>{6000, 3605, 900, 495};
    const QStringList bottomBar =
        control("VB.PictureBox", "picStatus", 0, 3500, 6000, 500,
                QStringList{"Align = 2  'Align Bottom", "ScaleHeight = 500", "ScaleWidth = 6000"} +
                    button("cmdStop", 4800, 60, 1095, 375));
    // The plan is empty, so the bar moves because the interpreter aligns it as VB does: its top is
    // 5000 - 500 = 4500.
    QTest::newRow("a bar at the bottom keeps to the bottom edge as wide as the form")
        << formWith(bottomBar) << "" << 9000 << 5000 << "picStatus" << QList<int>{0, 4500, 9000, 500};
    // The top stays 60 because it counts from the bar, which moves as a whole.
    QTest::newRow("a control on the bar keeps its distance from the bar's right end")
        << formWith(bottomBar) << "cmdStop right" << 9000 << 5000 << "cmdStop" << QList<int>{7800, 60, 1095, 375};
    // The tab control grows by 1000 and the button moves by the same 1000, from -70200 to -69200,
    // so it remains in the hidden range.
    QTest::newRow("a control on a hidden tab page stays on that page")
        << formWith(control("TabDlg.SSTab", "tabPages", 0, 0, 6000, 4000, button("cmdHidden", -70200, 3400, 1095, 495)))
        << "tabPages width height\ncmdHidden right" << 7000 << 4000 << "cmdHidden"
        << QList<int>{-69200, 3400, 1095, 495};
}

void TestLayout::runs() {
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
    QVERIFY(found != placements.end());
    // The extra parentheses are needed: the preprocessor would take the commas inside the braces
    // as separators of macro arguments.
    QCOMPARE((QList<int>{int(found->left), int(found->top), int(found->width), int(found->height)}), geometry);
}

void TestLayout::runFailures_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("where");
    QTest::newRow("a statement outside the subset") << "lst.Left = 0 Then" << ProcedureFailure::TextError << "2 行目";
    QTest::newRow("a variable never declared") << "W = Me.ScaleWidth" << ProcedureFailure::TextError << "W";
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
    // The client is 6000 wide, so the result is -93999.
    QTest::newRow("a negative width") << "lst.Width = Me.ScaleWidth - 99999" << ProcedureFailure::InvalidValue
                                      << "Width";
    QTest::newRow("an owner resized after its child")
        << "cmdIn.Left = fra.Width - 100\r\n    fra.Width = Me.ScaleWidth - 10" << ProcedureFailure::OwnerAfterChild
        << "3 行目";
    QTest::newRow("a division by zero") << "lst.Width = Me.ScaleWidth / 0" << ProcedureFailure::DivisionByZero
                                        << "2 行目";
    // The body closes the procedure itself, and the End Sub that the test appends then closes the
    // second one.
    QTest::newRow("a second procedure after End Sub")
        << "End Sub\r\nPrivate Sub Form_Load()" << ProcedureFailure::TextError << "End Sub";
    // Statements run as they are parsed; a fault of the text further down still comes first.
    QTest::newRow("a division by zero before a statement outside the subset")
        << "lst.Width = Me.ScaleWidth / 0\r\n    lst.Left = 0 Then" << ProcedureFailure::TextError << "3 行目";
    // The condition holds, as 6000 is less than 99999, so the bad line never runs. The name is
    // reported nevertheless.
    QTest::newRow("a name the form does not have after an Exit Sub that ran")
        << "If Me.ScaleWidth < 99999 Then Exit Sub\r\n    cmdNone.Left = 0" << ProcedureFailure::ObjectRequired
        << "cmdNone";
}

void TestLayout::runFailures() {
    QFETCH(QString, body);
    QFETCH(int, number);
    QFETCH(QString, where);
    const FormLayout layout =
        layoutOf(formWith(button("lst", 120, 120, 5760, 1000) + control("VB.Timer", "tmr", 0, 0, 0, 0) +
                          frame("fra", 0, 2000, 3000, 1000, button("cmdIn", 100, 100, 500, 300))));
    // Continuation lines in a body carry their own line break and indent, so each is a full line
    // of the procedure.
    const QString text = QStringLiteral("Private Sub Form_Resize()\r\n    ") + body + QStringLiteral("\r\nEnd Sub\r\n");
    try {
        runProcedure(text, layout, ClientSize{6000, 4000});
        QFAIL("the run succeeded");
    } catch (const Failure& failure) {
        QCOMPARE(failure.number(), number);
        QVERIFY2(failure.description().contains(where), qPrintable(failure.description()));
    }
}

// VB names ignore letter case: the run finds a control however the text spells it, as the plan file does.
void TestLayout::namesInAnyLetterCase() {
    const FormLayout layout = layoutOf(formWith(button("lst", 120, 120, 5760, 1000)));
    const std::vector<Placement> placed =
        runProcedure(QStringLiteral("Private Sub Form_Resize()\r\n    LST.Left = 500\r\nEnd Sub\r\n"), layout,
                     ClientSize{6000, 4000});
    const size_t lst = objectLabelled(layout, "lst");
    const auto found = std::find_if(placed.begin(), placed.end(), [&](const Placement& p) { return p.object == lst; });
    QVERIFY(found != placed.end());
    QCOMPARE(found->left, 500);
}

void TestLayout::planFileErrors_data() {
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("message");
    QTest::newRow("a label the form does not have") << "lst width\ncmdNone right"
                                                    << "2 行目: フォームにないラベルです: cmdNone";
    QTest::newRow("a word that names no rule") << "lst wide"
                                               << "1 行目: 不明な RULE です: wide";
    // The empty line and the comment line count too, so the message gives the line number an
    // editor shows.
    QTest::newRow("a rule whose property the object lacks")
        << "\n' a comment\nmnuFile width"
        << "3 行目: mnuFile は width に従えません: VB.Menu には実行時に Width がありません";
    QTest::newRow("a timer cannot take a width") << "tmr width"
                                                 << "1 行目: tmr は width に従えません";
    // The report was saved with Left and Top only. The missing size decides, not the type name, so
    // another type saved this way would be treated alike.
    QTest::newRow("a control saved without a size is invisible at run time, whatever its type")
        << "rpt height"
        << "1 行目: rpt は height に従えません: Crystal.CrystalReport には実行時に Height がありません";
    QTest::newRow("an object named twice") << "lst width\nlst height"
                                           << "2 行目: lst は既に前の行にあります";
    // The form is the owner that the rules refer to, so its own name is no label a plan may use.
    QTest::newRow("the form itself") << "Form1 width"
                                     << "1 行目: フォームにないラベルです: Form1";
    QTest::newRow("width and right on one control") << "cmdOK width right"
                                                    << "1 行目: cmdOK には width と right を一緒に指定できません";
    QTest::newRow("bottom and height, the other way round")
        << "lst\ncmdOK bottom height"
        << "2 行目: cmdOK には bottom と height を一緒に指定できません";
}

void TestLayout::planFileErrors() {
    QFETCH(QString, plan);
    QFETCH(QString, message);
    const FormLayout layout = layoutOf(
        formWith(control("VB.Menu", "mnuFile", 0, 0, 0, 0) + button("lst", 120, 120, 5760, 1000) +
                 control("VB.Timer", "tmr", 0, 0, 0, 0) + InvisibleReport + button("cmdOK", 4800, 3400, 1095, 495)));
    // The text read is the same both times. Only the start of the message differs, depending on
    // whether a file name is known.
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

void TestLayout::planFileFromAWindowsEditor() {
    const FormLayout layout =
        layoutOf(formWith(button("lst", 120, 120, 5760, 1000) + button("cmdOK", 4800, 3400, 1095, 495)));
    // Covers a byte-order mark, CRLF line ends, an empty line, a double space and a tab. If the
    // mark were not skipped, it would become part of the label lst.
    const Plan plan = readPlanText(QStringLiteral("\uFEFFlst width\r\n\r\ncmdOK  right\tbottom\r\n"), layout);
    QCOMPARE(wordsOf(plan, objectLabelled(layout, "lst")), QStringLiteral("width"));
    QCOMPARE(wordsOf(plan, objectLabelled(layout, "cmdOK")), QStringLiteral("right bottom"));
}

void TestLayout::belowTheLeastSizeTheLayoutIsThatOfTheLeastSize() {
    const FormLayout layout =
        layoutOf(formWith(frame("fra", 120, 120, 5760, 3760, button("lst", 120, 240, 5000, 3000)) +
                          button("cmdOK", 4800, 3400, 1095, 495)));
    const Plan plan = planOf(layout, "fra width height\nlst width height\ncmdOK right bottom");
    const QString procedure = writeProcedure(layout, plan);
    const ClientSize least = minimumClient(layout, plan);
    // The frame leaves 240 and the list 760 within it, in both directions. The button's 1200 does
    // not count, because its Left may become negative while a width may not.
    QCOMPARE(least.width, 1000);
    QCOMPARE(least.height, 1000);
    const std::vector<Placement> atLeast = runProcedure(procedure, layout, ClientSize{1000, 1000});
    // Entry 1 is the list: at the least size its width and height have just reached zero.
    QCOMPARE(atLeast[1].width, 0);
    QCOMPARE(atLeast[1].height, 0);
    const std::vector<Placement> large = runProcedure(procedure, layout, ClientSize{18000, 12000});
    // One size is too narrow, one too low and two are both, so each limit is tried alone and
    // together.
    for (const ClientSize client :
         {ClientSize{999, 4000}, ClientSize{6000, 999}, ClientSize{0, 0}, ClientSize{500, 500}}) {
        const std::vector<Placement> atOnce = runProcedure(procedure, layout, client);
        // The size at which the procedure should measure the form: 999 x 4000 becomes 1000 x 4000,
        // so the direction that is large enough is kept.
        const ClientSize held{std::max<int64_t>(client.width, 1000), std::max<int64_t>(client.height, 1000)};
        const std::vector<Placement> asHeld = runProcedure(procedure, layout, held);
        // A fast drag from a large size leaves the layout that the size alone gives.
        const std::vector<Placement> afterLarge = runProcedure(procedure, layout, client, large);
        QCOMPARE(atOnce.size(), asHeld.size());
        for (size_t i = 0; i < atOnce.size(); ++i) {
            const QList<int64_t> expected{asHeld[i].left, asHeld[i].top, asHeld[i].width, asHeld[i].height};
            QCOMPARE((QList<int64_t>{atOnce[i].left, atOnce[i].top, atOnce[i].width, atOnce[i].height}), expected);
            QCOMPARE((QList<int64_t>{afterLarge[i].left, afterLarge[i].top, afterLarge[i].width, afterLarge[i].height}),
                     expected);
        }
    }
}

void TestLayout::geometryAtTheLimitsOfALongRuns() {
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int before
    // the minus is applied.
    QStringList form =
        formWith(control("VB.PictureBox", "pic", -2147483647 - 1, 0, 2147483647, 2147483647,
                         QStringList{"ScaleHeight = 2147483647", "ScaleMode = 3  'Pixel", "ScaleWidth = 2147483647"} +
                             button("cmd", -2147483647 - 1, 0, 2147483647, 100) +
                             button("cmdR", -2147483647 - 1, 0, 2147483647, 100)),
                 PixelForm);
    form.replace(6, QStringLiteral("   ClientWidth = 2147483647"));
    const FormLayout layout = layoutOf(form);
    const QString procedure =
        writeProcedure(layout, planOf(layout, "pic width height\ncmd width bottom\ncmdR right bottom"));
    // The inner width is 2147483647 x 15 = 32212254705 twips, and less the control's 2147483647
    // that leaves 30064771058. Sums like this need 64 bits.
    QVERIFY2(procedure.contains(QStringLiteral(", pic.ScaleWidth - 30064771058 / Screen.TwipsPerPixelX\r\n")),
             qPrintable(procedure));
    // Here Left is -2147483648, so subtracting it adds: 32212254705 + 2147483648 = 34359738353.
    QVERIFY2(procedure.contains(QStringLiteral("Then cmdR.Move pic.ScaleWidth - 34359738353 / Screen.TwipsPerPixelX")),
             qPrintable(procedure));
    // The sizes are the largest int, zero and three times the largest int. The check is that each
    // run ends without a failure and places the three objects.
    for (const ClientSize client : {ClientSize{2147483647, 4000}, ClientSize{0, 0}, ClientSize{6442450941, 12000}})
        QCOMPARE(runProcedure(procedure, layout, client).size(), size_t(3));
}

void TestLayout::charactersTheCodePageWrites_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("codePage");
    QTest::addColumn<QString>("written");
    QTest::newRow("ASCII as it is") << "cmdOK_1" << QByteArray("windows-31j") << "cmdOK_1";
    // An encoder may stay in an error state after one bad character, so the ones after it show
    // that every character is judged afresh.
    QTest::newRow("after a character CP932 lacks, the next ones are still written")
        << "é結果é果" << QByteArray("windows-31j") << "?結果?果";
    QTest::newRow("windows-1252 writes accents, not kanji") << "é結é" << QByteArray("windows-1252") << "é?é";
    // UTF-8 could write the replacement character, but it stands for text already lost in reading,
    // so it counts as not writable.
    QTest::newRow("a character the reading could not decode") << "a\uFFFDb" << QByteArray("UTF-8") << "a?b";
    QTest::newRow("a surrogate pair is one character") << "x\U0001F600y" << QByteArray("windows-31j") << "x?y";
}

void TestLayout::charactersTheCodePageWrites() {
    QFETCH(QString, text);
    QFETCH(QByteArray, codePage);
    QFETCH(QString, written);
    QCOMPARE(asWritableIn(text, codePage), written);
    // The two functions must agree: a text is writable exactly when the replacement leaves it
    // unchanged.
    QCOMPARE(writableIn(text, codePage), text == written);
}

// No window is opened here, so a core application is enough and the tests run without a display.
QTEST_GUILESS_MAIN(TestLayout)
#include "tst_layout.moc"
