/*
 * Checks the rules that inferPlan gives to controls, on forms built in the rows and on sample form
 * files, and then how the written procedure behaves below the least client size. The table-driven
 * tests go from form lines or a file to a FormLayout, on to a Plan, and compare its words: width
 * and height keep a gap by resizing, right and bottom keep a distance by moving, and no words
 * means the control stays. The last test states its plan by hand, turns it into a procedure and
 * compares the placements at several client sizes.
 */
#include "LayoutFixtures.h"

#include "InferPlan.h"
#include "MinimumClient.h"
#include "PlanFile.h"
#include "Procedure.h"
#include "RunProcedure.h"

#include <QTest>

// The plan a form is given: the rules inferred for its controls and the least size it holds at.
class TestPlanInference : public QObject {
    Q_OBJECT
private slots:
    void inferredRules_data();
    void inferredRules();
    void layoutClasses_data();
    void layoutClasses();
    void samplePlans_data();
    void samplePlans();
    void belowTheLeastSizeTheLayoutIsThatOfTheLeastSize();
};

// A row gives the form, one label and that control's words joined by a space; an empty string
// expects no rule. The four numbers of a control are left, top, width and height in twips,
// relative to its container.
void TestPlanInference::inferredRules_data() {
    QTest::addColumn<QStringList>("form");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("words");
    // Form1 is 6000 x 4000: near an edge is within a tenth of the owner (600 across, 400 down), most is 60 %.
    QTest::newRow("a list spanning the width to near the right edge keeps its width gap, and fills down")
        << formWith(control("VB.ListBox", "lst", 120, 120, 5760, 1000)) << "lst"
        << "width height";
    // 4800 + 1095 = 5895 and 3400 + 495 = 3895 leave 105 both ways, within 600 and 400. Many later
    // rows reuse this button, so a different result there comes from what else the form holds.
    QTest::newRow("a button in the bottom right corner keeps both distances")
        << formWith(button("cmdOK", 4800, 3400, 1095, 495)) << "cmdOK"
        << "right bottom";
    QTest::newRow("a grid filling the form keeps both gaps")
        << formWith(control("MSFlexGridLib.MSFlexGrid", "grd", 120, 120, 5760, 3760)) << "grd"
        << "width height";
    QTest::newRow("a label in the top left corner stays fixed") << formWith(button("lbl", 120, 120, 1000, 255)) << "lbl"
                                                                << "";
    QTest::newRow("a button in the right half but far from the edge stays fixed")
        << formWith(button("cmd", 3000, 120, 1000, 255)) << "cmd"
        << "";
    // It ends at 5500, near enough, but starts at 2500, left of the middle at 3000, and its width
    // of 3000 is below the 3600 that counts as most of the form.
    QTest::newRow("a button near the edge starting in the left half stays fixed")
        << formWith(button("cmd", 2500, 120, 3000, 255)) << "cmd"
        << "";
    QTest::newRow("a frame overhanging the edges a little still follows them")
        << formWith(control("VB.Frame", "fra", 0, 3500, 6030, 530)) << "fra"
        << "width bottom";
    QTest::newRow("a control that starts inside and overhangs the right edge keeps its distance from it")
        << formWith(button("cmd", 5000, 120, 2000, 255)) << "cmd"
        << "right";
    QTest::newRow("a control beyond the right edge stays fixed")
        << formWith(button("cmd", 6100, 120, 2000, 255)) << "cmd"
        << "";
    // Nearness is measured against the frame: a tenth of it is 576 across and 376 down, and the
    // button leaves 5760 - 5400 = 360 and 3760 - 3595 = 165.
    QTest::newRow("a control inside a frame that follows the form follows the frame's edges")
        << formWith(frame("fra", 120, 120, 5760, 3760, button("cmdIn", 4500, 3100, 900, 495))) << "cmdIn"
        << "right bottom";
    // The button is 100 and 105 from the frame's edges, but the frame ends at 2620 and 1620 on the
    // form and does not grow, so there is no moving edge to follow.
    QTest::newRow("a control inside a frame that keeps its size stays fixed")
        << formWith(frame("fra", 120, 120, 2500, 1500, button("cmdIn", 1500, 900, 900, 495))) << "cmdIn"
        << "";
    QTest::newRow("a control inside a frame that only widens follows its right edge only")
        << formWith(frame("fra", 120, 120, 5760, 1500, button("cmdIn", 4500, 900, 900, 495))) << "cmdIn"
        << "right";
    // OK ends at 4695, 1305 from the form's edge and too far by itself; the 105 to Cancel link it
    // to a button that moves. If OK stayed, Cancel would slide over it as the form narrows.
    QTest::newRow("OK beside Cancel in the corner follows the right edge through it")
        << formWith(button("cmdOK", 3600, 3400, 1095, 495) + button("cmdCancel", 4800, 3400, 1095, 495)) << "cmdOK"
        << "right bottom";
    // Here the gap is 4800 - 4295 = 505, too much to link the two; the bottom rule comes from the
    // button's own distance of 105.
    QTest::newRow("a button too far from its right-hand neighbour stays across")
        << formWith(button("cmdOK", 3200, 3400, 1095, 495) + button("cmdCancel", 4800, 3400, 1095, 495)) << "cmdOK"
        << "bottom";
    QTest::newRow("a button left of a neighbour in another row stays")
        << formWith(button("cmdOK", 3600, 2400, 1095, 495) + button("cmdCancel", 4800, 3400, 1095, 495)) << "cmdOK"
        << "";
    // Gaps of 100 link the three buttons, and cmdA starts at 1200, inside the first quarter, which
    // ends at 1500. cmdC is 100 from the right edge, yet it stays across, since moving part of the
    // row would tear it apart.
    const QStringList longRow = button("cmdA", 1200, 3400, 1500, 495) + button("cmdB", 2800, 3400, 1500, 495) +
                                button("cmdC", 4400, 3400, 1500, 495);
    QTest::newRow("a row of buttons that starts in the near quarter stays as a whole") << formWith(longRow) << "cmdC"
                                                                                       << "bottom";
    // The same holds downwards: the shapes are 600 high and 100 apart and start at 400, in the
    // first quarter of 4000, so the last one stays although it ends at 3800, near the bottom.
    QTest::newRow("a column of lamps down to the bottom edge stays as a whole")
        << formWith(control("VB.Shape", "shp", 120, 400, 300, 600, {"Index = 0"}) +
                    control("VB.Shape", "shp", 120, 1100, 300, 600, {"Index = 1"}) +
                    control("VB.Shape", "shp", 120, 1800, 300, 600, {"Index = 2"}) +
                    control("VB.Shape", "shp", 120, 2500, 300, 600, {"Index = 3"}) +
                    control("VB.Shape", "shp", 120, 3200, 300, 600, {"Index = 4"}))
        << "shp(4)"
        << "";
    // The text ends at 4695, 105 before a button that moves right, so it takes up the new room by
    // widening and keeps that gap.
    QTest::newRow("a text before a button at the right edge widens up to it")
        << formWith(text("txtFind", 1440, 150, 3255, 315) + button("cmdFind", 4800, 120, 1095, 375)) << "txtFind"
        << "width";
    // The gap to cmdA is 100, but longRow stays across, so widening would run the text into it.
    QTest::newRow("a text before buttons that stay keeps its width")
        << formWith(text("txtFind", 120, 3400, 980, 315) + longRow) << "txtFind"
        << "bottom";
    QTest::newRow("a label before a button at the right edge stays")
        << formWith(control("VB.Label", "lblFind", 1440, 150, 3255, 315) + button("cmdFind", 4800, 120, 1095, 375))
        << "lblFind"
        << "";
    // The controls run from 3100 to 4100, 4200 to 4800 and 4880 to 5880. The button is 120 from
    // the edge and moves, the field 80 before it moves along, and the caption 100 before the field
    // follows that.
    QTest::newRow("a label before a field that moves moves with it")
        << formWith(control("VB.Label", "lblCode", 3100, 150, 1000, 315) + text("txtCode", 4200, 120, 600, 315) +
                    button("cmdGo", 4880, 120, 1000, 315))
        << "lblCode"
        << "right";
    QTest::newRow("a label alone at the right edge stays")
        << formWith(control("VB.Label", "lblVer", 4800, 120, 1095, 255)) << "lblVer"
        << "";
    // It ends 1680 from the right and 880 from the bottom, beyond the tenths, so nearness does not
    // decide here: 4200 of 6000 is 70 % and 3000 of 4000 is 75 %, both over 60 %.
    QTest::newRow("a list at the margin spanning most of the form fills it, however far it ends")
        << formWith(control("VB.ListBox", "lstAll", 120, 120, 4200, 3000)) << "lstAll"
        << "width height";
    // The field is 160 and 345 from the frame's edges, within 576 and 376, and still stays: such
    // nearness is enough for a button but not for a field by itself.
    QTest::newRow("a field inside a frame that grows stays, where a button would move")
        << formWith(frame("fra", 120, 120, 5760, 3760, text("txtIn", 3000, 3100, 2600, 315))) << "txtIn"
        << "";
    QTest::newRow("a multi-line text above the bottom buttons grows down to them")
        << formWith(text("txtMemo", 120, 1720, 5760, 1500, {"MultiLine = -1  'True"}) +
                    button("cmdOK", 4800, 3400, 1095, 495))
        << "txtMemo"
        << "width height";
    QTest::newRow("a one-line text above the bottom buttons keeps its height")
        << formWith(text("txtName", 120, 1720, 5760, 1500) + button("cmdOK", 4800, 3400, 1095, 495)) << "txtName"
        << "width";
    QTest::newRow("a wide label above the bottom buttons keeps its height")
        << formWith(control("VB.Label", "lblNote", 120, 1720, 5760, 1500) + button("cmdOK", 4800, 3400, 1095, 495))
        << "lblNote"
        << "width";
    // txtTop ends at 1120 and txtLow starts at 1300. If both took the full growth, the upper would
    // run over the lower, so the height goes to one of them.
    QTest::newRow("of two texts above the bottom buttons only the lower grows")
        << formWith(text("txtTop", 120, 120, 5760, 1000, {"MultiLine = -1  'True"}) +
                    text("txtLow", 120, 1300, 5760, 1500, {"MultiLine = -1  'True"}) +
                    button("cmdOK", 4800, 3000, 1095, 495))
        << "txtTop"
        << "width";
    QTest::newRow("a list left of a column of buttons at the right edge widens up to them")
        << formWith(control("VB.ListBox", "lst", 1620, 120, 3000, 3760) + button("cmdAdd", 4800, 120, 1095, 495))
        << "lst"
        << "width height";
    // The button ends at 3495, 505 from the form's bottom and over the limit of 400, but just 105
    // above the bar, which moves with the bottom edge.
    QTest::newRow("a button above a status bar aligned at the bottom follows the bottom through it")
        << formWith(control("VB.PictureBox", "picStatus", 0, 3600, 6000, 400, {"Align = 2  'Align Bottom"}) +
                    button("cmdOK", 4800, 3000, 1095, 495))
        << "cmdOK"
        << "right bottom";
    // SSTab keeps the controls of a page not shown 75000 to the left, so -70200 stands for 4800.
    // At that place cmdHidden would start 105 after cmdShown and draw it right, as Cancel does OK;
    // being on another page, it must not.
    QTest::newRow("a control on the shown tab page does not follow through one on a hidden page")
        << formWith(control("TabDlg.SSTab", "tabPages", 0, 0, 6000, 4000,
                            button("cmdShown", 3600, 3400, 1095, 495) + button("cmdHidden", -70200, 3400, 1095, 495)))
        << "cmdShown"
        << "bottom";
    // From here to the MDI child the same corner button is used and the form's properties vary, so
    // the result shows whether the form counts as one that can change size. MaxButton is written
    // where it is off; the fixed single form leaves it out and so has the button.
    QTest::newRow("nothing follows a fixed dialog")
        << formWith(button("cmdOK", 4800, 3400, 1095, 495), {"BorderStyle = 3  'Fixed Dialog", "MaxButton = 0   'False",
                                                             "ScaleHeight = 4000", "ScaleWidth = 6000"})
        << "cmdOK"
        << "";
    QTest::newRow("nothing follows a form without a border")
        << formWith(button("cmdOK", 4800, 3400, 1095, 495), {"BorderStyle = 0  'None", "ScaleWidth = 6000"}) << "cmdOK"
        << "";
    QTest::newRow("a fixed single form with a maximize button changes size")
        << formWith(button("cmdOK", 4800, 3400, 1095, 495), {"BorderStyle = 1  'Fixed Single", "ScaleWidth = 6000"})
        << "cmdOK"
        << "right bottom";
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
    QTest::newRow("a timer has no size to plan") << formWith(control("VB.Timer", "tmr", 5500, 3500, 0, 0)) << "tmr"
                                                 << "";
    // By its place the box would get rules, but Align makes VB set its position and width, and a
    // rule would compete with that.
    QTest::newRow("an aligned picture box is sized by VB")
        << formWith(control("VB.PictureBox", "picBar", 0, 3500, 6000, 500, {"Align = 2  'Align Bottom"})) << "picBar"
        << "";
    // The bar's own properties and its child controls go in as one list, since both belong to the
    // body of its block in the form file. On the bar the text ends at 4620, and the button runs
    // from 4800 to 5895.
    const QStringList topBar = control("VB.PictureBox", "picBar", 0, 0, 6000, 500,
                                       QStringList{"Align = 1  'Align Top", "ScaleHeight = 500", "ScaleWidth = 6000"} +
                                           text("txtUrl", 120, 60, 4500, 315) + button("cmdGo", 4800, 60, 1095, 375));
    QTest::newRow("a button at the end of a top bar keeps its distance from the bar's right end")
        << formWith(topBar) << "cmdGo"
        << "right";
    QTest::newRow("a field before it on the bar grows up to it") << formWith(topBar) << "txtUrl"
                                                                 << "width";
    QTest::newRow("a control on a bottom bar follows it across, not down")
        << formWith(control("VB.PictureBox", "picBar", 0, 3500, 6000, 500,
                            QStringList{"Align = 2  'Align Bottom", "ScaleHeight = 500", "ScaleWidth = 6000"} +
                                button("cmdBar", 4800, 0, 1095, 495)))
        << "cmdBar"
        << "right";
    // cmdAdd starts at 2500, left of the middle, and still moves because it ends 100 before
    // cmdCancel. cmdHelp ends at 1215, 1285 before cmdAdd, and is not drawn along.
    const QStringList thirdPartyRow = control("nexIRC.ctlXPButton", "cmdHelp", 120, 3400, 1095, 495) +
                                      control("nexIRC.ctlXPButton", "cmdAdd", 2500, 3400, 1500, 495) +
                                      control("nexIRC.ctlXPButton", "cmdCancel", 4100, 3400, 1780, 495) +
                                      control("VB.ListBox", "lst", 120, 120, 5760, 3100);
    QTest::newRow("a third-party button beside Cancel moves with it, never wider")
        << formWith(thirdPartyRow) << "cmdAdd"
        << "right bottom";
    QTest::newRow("a button at the near end of the row stays there") << formWith(thirdPartyRow) << "cmdHelp"
                                                                     << "bottom";
    // The text ends at 120 + 4515 = 4635 while the list starts at 4620, so a neighbour has to be
    // recognised even when the gap is slightly negative.
    QTest::newRow("a field that ends 15 twips into the list beside it grows up to it")
        << formWith(text("txtText", 120, 3500, 4515, 315) + control("VB.ListBox", "lstNames", 4620, 120, 1260, 3700))
        << "txtText"
        << "width bottom";
    QTest::newRow("a grid that overhangs the bottom edge from inside keeps its height gap")
        << formWith(control("CRVIEWERLibCtl.CRViewer", "crv", 0, 0, 6000, 5065)) << "crv"
        << "width height";
    QTest::newRow("a row of buttons a few twips short of the middle moves as a whole")
        << formWith(button("cmdA", 2993, 3400, 1400, 495) + button("cmdClose", 4500, 3400, 1400, 495)) << "cmdA"
        << "right bottom";
    // Each row's field reaches the right edge through the button beside it, but the last row has none.
    QStringList rows;
    // The tops are 120, 600 and 1080, and the first two fields get a button. The third ends at
    // 5000, 1000 from the edge with nothing beside it, and takes the rule of the others so that
    // the column stays aligned.
    for (int i = 0; i < 3; ++i)
        rows += text("txtValue", 3500, 120 + 480 * i, 1500, 315, {QStringLiteral("Index = %1").arg(i)});
    rows +=
        button("cmdPick", 5100, 120, 375, 315, {"Index = 0"}) + button("cmdPick", 5100, 600, 375, 315, {"Index = 1"});
    QTest::newRow("a column of like fields moves together") << formWith(rows) << "txtValue(2)"
                                                            << "right";
    QTest::newRow("a control on a hidden tab page is planned where its page shows it")
        << formWith(control("TabDlg.SSTab", "tabPages", 0, 0, 6000, 4000, button("cmdHidden", -70200, 3400, 1095, 495)))
        << "cmdHidden"
        << "right bottom";
    // Inside this box positions are in its own units, 100 across, so the button's numbers cannot
    // be measured against the box as twips.
    QTest::newRow("a control of a picture box scaled in user units stays fixed")
        << formWith(control("VB.PictureBox", "pic", 0, 0, 6000, 4000,
                            QStringList{"ScaleHeight = 100", "ScaleMode = 0  'User", "ScaleWidth = 100"} +
                                button("cmdUser", 4800, 3400, 1095, 495)))
        << "cmdUser"
        << "";
    // The first cmdTwin stands where a lone button gets right and bottom; with a second one, the
    // name no longer tells which control a rule is for.
    QTest::newRow("a control whose name appears twice stays fixed")
        << formWith(button("cmdTwin", 4800, 3400, 1095, 495) + button("cmdTwin", 120, 120, 100, 100)) << "cmdTwin"
        << "";
    QTest::newRow("names differing only in letter case are the same name to VB")
        << formWith(button("cmdTwin", 4800, 3400, 1095, 495) + button("CMDTWIN", 120, 120, 100, 100)) << "cmdTwin"
        << "";
    // Here and in the two rows after it the control's place would earn it rules, so the empty
    // result comes from the name. In a form's code a control's name hides a global such as Screen,
    // and VB ignores letter case.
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

// The index is checked before use, so a row with a label the form lacks fails there instead of
// reading past the objects. The words are compared as one string, so their order counts.
void TestPlanInference::inferredRules() {
    QFETCH(QStringList, form);
    QFETCH(QString, label);
    QFETCH(QString, words);
    const FormLayout layout = layoutOf(form);
    const size_t object = objectLabelled(layout, label);
    QVERIFY(object < layout.objects.size());
    QCOMPARE(wordsOf(inferPlan(layout), object), words);
}

// Rows here look at several controls of one form together, since the rule of one depends on those
// of its neighbours. A label with nothing after it expects no rule; controls that a row does not
// list are not checked.
void TestPlanInference::layoutClasses_data() {
    QTest::addColumn<QStringList>("form");
    // "label words" for the controls the case is about.
    QTest::addColumn<QStringList>("rules");
    const QStringList multiLine{"MultiLine = -1  'True"};
    // The list covers half of the form each way, under 60 %, and still fills it, as nothing stands
    // in its way on the right. Below it, cmdAdd is 1205 from the bottom but starts 180 under the
    // list, so it has to move down ahead of the growth.
    QTest::newRow("a list with nothing to its right and below fills the form")
        << formWith(control("VB.ListBox", "lstItems", 120, 120, 3000, 2000) + button("cmdAdd", 120, 2300, 1095, 495))
        << QStringList{"lstItems width height", "cmdAdd bottom"};
    QTest::newRow("a caption and its field in the far half stay, as no button moves them")
        << formWith(control("VB.Label", "lblMin", 3000, 150, 600, 255) + text("txtMin", 3700, 120, 2180, 315))
        << QStringList{"lblMin", "txtMin"};
    // The field runs from 1080 to 5380 and lblUnit starts at 5440. As the field's right edge
    // moves, the caption has to keep its 60 or be covered; lblQty stands before the field's fixed
    // left edge.
    QTest::newRow("a caption after a widening field moves with its right edge, one before it stays")
        << formWith(control("VB.Label", "lblQty", 120, 150, 900, 255) + text("txtQty", 1080, 120, 4300, 315) +
                    control("VB.Label", "lblUnit", 5440, 150, 440, 255))
        << QStringList{"lblQty", "txtQty width", "lblUnit right"};
    // The grid ends at 2135 and the memo starts at 2120, an overlap of 15 that still counts as one
    // above the other. The grid takes the height and the memo moves down.
    QTest::newRow("of a grid and the memo drawn a row into it only one grows down")
        << formWith(control("MSFlexGridLib.MSFlexGrid", "grd", 120, 120, 5760, 2015) +
                    text("txtMemo", 120, 2120, 5760, 1200, multiLine) + button("cmdOK", 4800, 3400, 1095, 495))
        << QStringList{"grd width height", "txtMemo width bottom", "cmdOK right bottom"};
    QTest::newRow("a one-line box at the margin spanning the form widens and never grows down")
        << formWith(text("txtLine", 120, 2900, 5760, 495, multiLine) + button("cmdOK", 4800, 3500, 1095, 495))
        << QStringList{"txtLine width bottom"};
    // txtId ends 80 before txtName, and txtName ends level with the list below it at 2400. As
    // txtName keeps its width, txtId has no room to widen into.
    QTest::newRow("a short field before fields widens no more than they do")
        << formWith(text("txtId", 120, 120, 800, 315) + text("txtName", 1000, 120, 1400, 315) +
                    control("VB.ListBox", "lstAll", 120, 600, 2280, 3280) +
                    text("txtNote", 4000, 120, 1880, 3760, multiLine))
        << QStringList{"txtId", "txtName"};
    QTest::newRow("a hidden icon holder at the bottom gets no rule")
        << formWith(control("VB.PictureBox", "picIcon", 120, 3400, 480, 480, {"Visible = 0  'False"}) +
                    control("VB.PictureBox", "picShown", 720, 3400, 480, 480))
        << QStringList{"picIcon", "picShown bottom"};
    // Both boxes have the same rectangle; with rules of its own, the hidden one would no longer
    // cover that place when it is shown.
    QTest::newRow("a hidden panel on the place of a shown one follows it")
        << formWith(control("VB.PictureBox", "picShown", 120, 120, 5760, 3760) +
                    control("VB.PictureBox", "picSwap", 120, 120, 5760, 3760, {"Visible = 0  'False"}))
        << QStringList{"picShown width height", "picSwap width height"};
    // Of the field's 3000, just 5760 - 4800 = 960 lie inside the frame. The button at 5000 in the
    // table above, 2000 wide, had exactly half inside and kept its distance.
    QTest::newRow("a control more than half outside its frame gets no rule")
        << formWith(frame("fra", 120, 120, 5760, 3760, text("txtParked", 4800, 240, 3000, 315)))
        << QStringList{"fra width height", "txtParked"};
    // On a bar captions do get rules, unlike the caption alone at the form's edge: lblStatus ends
    // at 4760, 100 before the clock, and widens up to it, while the clock ends 60 from the bar's
    // end.
    QTest::newRow("a status bar keeps its text's width gap and its clock's distance from the right")
        << formWith(control("VB.PictureBox", "picStatus", 0, 3600, 6000, 400,
                            QStringList{"Align = 2  'Align Bottom"} +
                                control("VB.Label", "lblStatus", 60, 60, 4700, 255) +
                                control("VB.Label", "lblClock", 4860, 60, 1080, 255)))
        << QStringList{"lblStatus width", "lblClock right"};
    QTest::newRow("what lies inside a shape moves with it")
        << formWith(control("VB.Shape", "shpBox", 120, 2400, 5760, 1480) +
                    control("VB.Label", "lblUp", 240, 2500, 900, 255) + text("txtUp", 1200, 2480, 1500, 315))
        << QStringList{"shpBox width bottom", "lblUp bottom", "txtUp bottom"};
    // A panel: a value box and its Set button, then two rows of bits with their digits above them.
    QStringList bits;
    // The columns start at 4800, 5100, 5400 and 5700. The second row of check boxes takes the
    // indexes 4 to 7, so chkBit(7) stands under chkBit(3), and both end at 5955, close to the
    // form's edge.
    for (int i = 0; i < 4; ++i) {
        const QStringList index{QStringLiteral("Index = %1").arg(i)};
        bits += control("VB.Label", "lblBit", 4800 + 300 * i, 880, 90, 180, index);
        bits += control("VB.CheckBox", "chkBit", 4800 + 300 * i, 1100, 255, 255, index);
        bits +=
            control("VB.CheckBox", "chkBit", 4800 + 300 * i, 1460, 255, 255, {QStringLiteral("Index = %1").arg(4 + i)});
    }
    QTest::newRow("a field before a button that check boxes follow stays short, and the panel stays whole")
        << formWith(text("txtValue", 2400, 1100, 975, 375) + button("cmdSet", 3480, 1000, 1095, 495) + bits)
        << QStringList{"txtValue", "cmdSet", "chkBit(3)", "chkBit(7)", "lblBit(0)", "lblBit(3)"};
    QTest::newRow("a short field after its button stays short before the buttons at the edge")
        << formWith(button("cmdWidth", 1200, 3400, 900, 315) + text("txtWidth", 2130, 3400, 615, 285) +
                    button("cmdSave", 3090, 3400, 1230, 315) + button("cmdSaveAs", 4470, 3400, 1410, 315))
        << QStringList{"txtWidth bottom", "cmdSaveAs bottom"};
    // The caption spans 4400 to 5880, just as cmdYes and cmdNo do together, so it moves as their
    // title. cmdTake ends at 4300, 100 before them, and goes along.
    QTest::newRow("a button followed by a caption over buttons moves with them")
        << formWith(control("VB.ListBox", "lst", 120, 120, 5760, 2700) + button("cmdTake", 3100, 3000, 1200, 900) +
                    control("VB.Label", "lblOk", 4400, 3000, 1480, 300) + button("cmdYes", 4400, 3400, 700, 500) +
                    button("cmdNo", 5180, 3400, 700, 500))
        << QStringList{"cmdTake right bottom", "lblOk right bottom", "cmdNo right bottom"};
    // The caption ends at 1800 and the text starts at 1700, so they overlap by 100. The text's
    // left edge stays with the caption while its right edge keeps the 120 to cmdSend.
    QTest::newRow("a message box drawn near the bar's end widens up to its button and stays by its caption")
        << formWith(control("VB.PictureBox", "picSend", 0, 3600, 6000, 400,
                            QStringList{"Align = 2  'Align Bottom", "ScaleHeight = 400", "ScaleWidth = 6000"} +
                                control("VB.Label", "lblSend", 120, 60, 1680, 255) +
                                text("txtMsg", 1700, 30, 3580, 315) + button("cmdSend", 5400, 30, 480, 330)))
        << QStringList{"lblSend", "txtMsg width", "cmdSend right"};
    // lblHub covers 4000 to 5880, the same span as its two buttons together. lblWait is 3000 wide
    // over a button of 500, so sharing a right end is not enough to be taken as a title.
    QTest::newRow("a title over a pair of buttons moves with them; a line of text over a small button at its end stays")
        << formWith(control("VB.Label", "lblHub", 4000, 2900, 1880, 255) + button("cmdStart", 4000, 3300, 900, 500) +
                    button("cmdStop", 4980, 3300, 900, 500) + control("VB.Label", "lblWait", 2880, 1200, 3000, 300) +
                    button("cmdEx", 5380, 1600, 500, 300))
        << QStringList{"lblHub right bottom", "cmdStop right bottom", "lblWait", "cmdEx right"};
    // Both end at 3585, 175 above the frame's bottom. The lone field in a growing frame in the
    // table above stays; here the button 60 to the right takes the field down with it.
    QTest::newRow("a path box and its Browse button at the bottom of a growing frame move down together")
        << formWith(frame("fra", 120, 120, 5760, 3760,
                          text("txtPath", 120, 3300, 5100, 285) + button("cmdBrowse", 5280, 3300, 375, 285)))
        << QStringList{"fra width height", "txtPath width bottom", "cmdBrowse right bottom"};
    // grdLeft ends at 2820 and grdRight starts at 3300, so the columns share no span across and
    // both grids can grow down without meeting. Widening grdLeft would run it into a grid that
    // stays where it is.
    QTest::newRow("a grid under its title stops short of the column beside it, which grows down, and both stay")
        << formWith(control("VB.Label", "lblRight", 3300, 120, 1200, 255) +
                    control("MSFlexGridLib.MSFlexGrid", "grdRight", 3300, 420, 2580, 600) +
                    control("VB.Label", "lblLeft", 120, 1200, 1200, 255) +
                    control("MSFlexGridLib.MSFlexGrid", "grdLeft", 120, 1500, 2700, 1500))
        << QStringList{"lblRight", "grdRight height", "lblLeft", "grdLeft height"};
    QTest::newRow("the last row of a sheet drawn short of the bottom stays with its section, as no button moves it")
        << formWith(control("VB.Label", "lblSection", 120, 120, 2000, 255) + text("txtFirst", 1200, 480, 1500, 255) +
                    control("VB.Label", "lblLast", 120, 1500, 1000, 255) + text("txtLast", 1200, 1500, 2000, 255))
        << QStringList{"lblSection", "txtFirst", "lblLast", "txtLast width"};
    // A chart 4200 wide: five figures a step of 1050 apart under it, its axis, its unit between two figures, and four
    // grid lines inside it a fifth of it apart.
    QStringList chart, figures;
    // The lines stand at 840, 1680, 2520 and 3360 inside the box, at fifths of its 4200.
    for (int i = 0; i < 4; ++i)
        chart += line("linGrid", 840 * (i + 1), 0, 840 * (i + 1), 3000, {QStringLiteral("Index = %1").arg(i)});
    // At 300 wide the figures have their centres at 1200, 2250, 3300, 4350 and 5400, which are the
    // chart's two ends and its quarters.
    for (int i = 0; i < 5; ++i)
        figures += control("VB.Label", "lblX", 1050 + 1050 * i, 3200, 300, 255, {QStringLiteral("Index = %1").arg(i)});
    // The factor on left is the share of the chart's widening by which the control moves. lblUnit
    // has its centre at 3900, (3900 - 1200) / 4200 = 0.643 of the way, which is given as 13/20. A
    // share of 0 leaves lblX(0) with no word across, and a share of 1 makes lblX(4) follow the
    // right edge.
    QTest::newRow("the figures, axis, unit and grid of a chart keep their places on it as it widens")
        << formWith(control("VB.PictureBox", "picChart", 1200, 120, 4200, 3000, chart) +
                    line("linAxis", 1200, 3135, 5400, 3135) + figures +
                    control("VB.Label", "lblUnit", 3700, 3200, 400, 255))
        << QStringList{"picChart width height",     "linAxis width bottom",     "lblX(0) bottom",
                       "lblX(1) left/4 bottom",     "lblX(2) left/2 bottom",    "lblX(4) right bottom",
                       "lblUnit left*13/20 bottom", "linGrid(0) height left/5", "linGrid(3) height left*4/5"};
    // The figures end at 3455 and the caption starts at 3500. As both follow the bottom, the 45
    // between them remain, and a figure can slide across above the caption without touching it.
    QTest::newRow("a caption under a chart's moving figures keeps its place across: both move down, and never meet")
        << formWith(control("VB.PictureBox", "picChart", 1200, 120, 4200, 3000, chart) + figures +
                    control("VB.Label", "lblNote", 4600, 3500, 1200, 255))
        << QStringList{"lblX(3) left*3/4 bottom", "lblNote bottom"};
    const QStringList hidden{"Visible = 0  'False"};
    // picDialog starts 180 to the right of lstBottom and covers part of fraTop. Counted as a
    // neighbour that stays, it would keep the list from widening. picBusy lies wholly within cmdGo
    // and so takes the button's rule.
    QTest::newRow(
        "a hidden panel drawn over its siblings floats and keeps no distance; one inside a sibling moves with it")
        << formWith(frame("fraTop", 120, 120, 5760, 2200,
                          button("cmdGo", 4800, 1600, 880, 380) +
                              control("VB.PictureBox", "picBusy", 4850, 1650, 700, 250, hidden)) +
                    control("VB.ListBox", "lstBottom", 120, 2500, 3000, 1380) +
                    control("VB.PictureBox", "picDialog", 3300, 1800, 2500, 1500, hidden))
        << QStringList{"fraTop width", "lstBottom width height", "picDialog", "cmdGo right", "picBusy right"};
    // The captions end at 555, 855 and 1155 while the chart starts at 1000, so just the third
    // stands beside it; moving that one alone would break up the column.
    QStringList side;
    for (int i = 0; i < 3; ++i)
        side += control("VB.Label", "lblSide", 4300, 300 + 300 * i, 1500, 255, {QStringLiteral("Index = %1").arg(i)});
    QTest::newRow("a column of captions beside a chart that widens moves as a whole, though only its lowest meets it")
        << formWith(control("VB.PictureBox", "picChart", 120, 1000, 4000, 2880) + side +
                    button("cmdSide", 4300, 2500, 1500, 400))
        << QStringList{"picChart width height", "cmdSide right", "lblSide(0) right", "lblSide(1) right",
                       "lblSide(2) right"};
    // cmdNote ends at 5700, 300 from the edge and near enough to move, but the fields 100 above
    // and 100 below it stay, and it keeps its place between them.
    QTest::newRow("a small button in a column of fields that stay, one just above and one just below, stays with them")
        << formWith(text("txtTop", 4000, 600, 1500, 300) + button("cmdNote", 4700, 1000, 1000, 200) +
                    text("txtLow", 4000, 1300, 1500, 300))
        << QStringList{"txtTop", "cmdNote", "txtLow"};
    // The button ends at 3700, 60 above the frame's bottom, yet it gets no bottom rule: it stands
    // level with optB, 3360 to 3615, which stays, and moving down would part the two.
    QTest::newRow("the button at the bottom of a frame level with its options stays with them")
        << formWith(frame("fraPrint", 120, 120, 5760, 3760,
                          control("VB.OptionButton", "optA", 240, 3000, 1500, 255) +
                              control("VB.OptionButton", "optB", 240, 3360, 1500, 255) +
                              button("cmdPrint", 4500, 3300, 900, 400)))
        << QStringList{"fraPrint width height", "optB", "cmdPrint right"};
    QTest::newRow("the small grids of a sheet in two columns stay as drawn, rather than fill the room beyond them")
        << formWith(control("MSFlexGridLib.MSFlexGrid", "grdA", 3000, 120, 2000, 600, {"Index = 0"}) +
                    control("MSFlexGridLib.MSFlexGrid", "grdA", 3000, 900, 2000, 600, {"Index = 1"}) +
                    control("MSFlexGridLib.MSFlexGrid", "grdB", 120, 2000, 2000, 900, {"Index = 0"}) +
                    control("MSFlexGridLib.MSFlexGrid", "grdB", 120, 3000, 2000, 500, {"Index = 1"}))
        << QStringList{"grdA(1)", "grdB(0) bottom", "grdB(1) bottom"};
    // The same chart with captions only beside it and under it, and ticks down from its axis, the ends on its corners.
    QStringList ticks;
    for (int i = 0; i < 5; ++i)
        ticks += line("linTick", 1200 + 1050 * i, 3120, 1200 + 1050 * i, 3200, {QStringLiteral("Index = %1").arg(i)});
    // lblSide starts 100 to the right of the chart and lblFoot 480 below it. Captions do not hold
    // the chart back; they move ahead of its growth. The ticks at 1200 and 5400 stand on the
    // chart's corners, with shares of 0 and 1.
    QTest::newRow("a chart with only captions beyond it fills the form and pushes them, its corner ticks too")
        << formWith(control("VB.PictureBox", "picChart", 1200, 120, 4200, 3000, chart) + ticks + figures +
                    control("VB.Label", "lblSide", 5500, 1000, 400, 255) +
                    control("VB.Label", "lblFoot", 120, 3600, 5700, 255))
        << QStringList{"picChart width height",    "lblSide right",           "linTick(0) bottom",
                       "linTick(2) left/2 bottom", "linTick(4) right bottom", "lblFoot width bottom"};
    QTest::newRow("a list at the bottom under a panel of fields takes the growth down, the panel keeps its height")
        << formWith(control("VB.PictureBox", "picEntry", 0, 0, 5880, 2600, text("txtName", 1200, 240, 2000, 315)) +
                    control("MSComctlLib.ListView", "lvwItems", 120, 2700, 5760, 1000))
        << QStringList{"picEntry width", "txtName", "lvwItems width height"};
    // txtFind is a sibling of the bar, not its child, but its 3600 to 3915 lie within the bar's
    // 3500 to 4000. txtNote also ends at 5700 across, stands above the bar, and stays.
    QTest::newRow("a field drawn on a tool bar at the bottom keeps its place at the bar's right end")
        << formWith(control("MSComctlLib.Toolbar", "tbrMain", 0, 3500, 6000, 500, {"Align = 2  'vbAlignBottom"}) +
                    text("txtFind", 3800, 3600, 1900, 315) + text("txtNote", 3400, 2000, 2300, 315))
        << QStringList{"txtFind right bottom", "txtNote"};
    QStringList table;
    // The rows are 170 high and 180 apart, which leaves gaps of 10. The last one ends at 3690, 30
    // above cmdGo, so the chain runs unbroken from 1900 down to the button, and the button stays
    // with it.
    for (int i = 0; i < 10; ++i)
        table += control("VB.Label", "lblRow", 4000, 1900 + 180 * i, 600, 170, {QStringLiteral("Index = %1").arg(i)});
    QTest::newRow("a table of many rows in the lower half chained to a button at the bottom stays as drawn")
        << formWith(table + button("cmdGo", 4000, 3720, 900, 250)) << QStringList{"lblRow(0)", "lblRow(9)", "cmdGo"};
}

// Rebuilds the row's own format from the plan. trimmed() drops the space left behind a label
// without rules, so that it equals the bare label in the row.
void TestPlanInference::layoutClasses() {
    QFETCH(QStringList, form);
    QFETCH(QStringList, rules);
    const FormLayout layout = layoutOf(form);
    const Plan plan = inferPlan(layout);
    QStringList given;
    for (const QString& rule : rules) {
        const QString label = rule.section(u' ', 0, 0);
        const size_t object = objectLabelled(layout, label);
        QVERIFY2(object < layout.objects.size(), qPrintable(label));
        given.append((label + u' ' + planWordsOf(plan, object).join(u' ')).trimmed());
    }
    QCOMPARE(given, rules);
}

void TestPlanInference::samplePlans_data() {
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

void TestPlanInference::samplePlans() {
    QFETCH(QString, form);
    QFETCH(QStringList, rules);
    const FormLayout layout = readFormLayout(QStringLiteral(FENWOLD_EXAMPLES_DIR "/") + form);
    QStringList given;
    // A line with a space that is not a comment counts as a rule; a bare label is a control that
    // stays. The lines kept are compared as a whole and in planText's order, so a rule for a
    // control the row does not name fails the test.
    for (const QString& line : planText(layout, inferPlan(layout)).split(u'\n'))
        if (line.contains(u' ') && !line.startsWith(u'\''))
            given.append(line);
    QCOMPARE(given, rules);
}

void TestPlanInference::belowTheLeastSizeTheLayoutIsThatOfTheLeastSize() {
    const FormLayout layout =
        layoutOf(formWith(frame("fra", 120, 120, 5760, 3760, button("lst", 120, 240, 5000, 3000)) +
                          button("cmdOK", 4800, 3400, 1095, 495)));
    const Plan plan = planOf(layout, "fra width height\nlst width height\ncmdOK right bottom");
    const QString procedure = writeProcedure(layout, plan);
    // The frame is 240 narrower than the client and lst 760 narrower than the frame, 1000
    // together; down it is 240 and 760 again. At 1000 by 1000 the list has shrunk to nothing, and
    // a smaller client would call for a negative size.
    const ClientSize least = minimumClient(layout, plan);
    QCOMPARE(least.width, 1000);
    QCOMPARE(least.height, 1000);
    const std::vector<Placement> atLeast = runProcedure(procedure, layout, ClientSize{1000, 1000});
    QCOMPARE(atLeast[1].width, 0);
    QCOMPARE(atLeast[1].height, 0);
    const std::vector<Placement> large = runProcedure(procedure, layout, ClientSize{18000, 12000});
    for (const ClientSize client :
         {ClientSize{999, 4000}, ClientSize{6000, 999}, ClientSize{0, 0}, ClientSize{500, 500}}) {
        const std::vector<Placement> atOnce = runProcedure(procedure, layout, client);
        // Each direction is held by itself: 999 by 4000 is compared with 1000 by 4000, and 6000 by
        // 999 with 6000 by 1000.
        const ClientSize held{std::max<int64_t>(client.width, 1000), std::max<int64_t>(client.height, 1000)};
        const std::vector<Placement> asHeld = runProcedure(procedure, layout, held);
        // A fast drag from a large size leaves the layout that the size alone gives.
        const std::vector<Placement> afterLarge = runProcedure(procedure, layout, client, large);
        QCOMPARE(atOnce.size(), asHeld.size());
        for (size_t i = 0; i < atOnce.size(); ++i) {
            const QList<int64_t> expected{asHeld[i].left, asHeld[i].top, asHeld[i].width, asHeld[i].height};
            // The extra parentheses keep the macro from taking the commas inside the braces as
            // separate arguments.
            QCOMPARE((QList<int64_t>{atOnce[i].left, atOnce[i].top, atOnce[i].width, atOnce[i].height}), expected);
            QCOMPARE((QList<int64_t>{afterLarge[i].left, afterLarge[i].top, afterLarge[i].width, afterLarge[i].height}),
                     expected);
        }
    }
}

QTEST_GUILESS_MAIN(TestPlanInference)
#include "tst_planinference.moc"
