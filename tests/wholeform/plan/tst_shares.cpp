/*
 * Drives the path from share words to moved controls through Qt Test tables. Words such as
 * left*2/3 are parsed and written back, plan text is read against a small layout, and plans are
 * also inferred from the layout alone. A plan then becomes the text of a VB6 Form_Resize
 * procedure, which is run at several client sizes, and the resulting placements are compared with
 * the design place plus the share of the owner's growth. Object indices tie layout, plan and
 * placements together, with index 0 standing for the form.
 */
#include "LayoutFixtures.h"

#include "InferPlan.h"
#include "LayoutStructure.h"
#include "MinimumClient.h"
#include "PlanFile.h"
#include "Procedure.h"
#include "ProcedureFailure.h"
#include "RunProcedure.h"
#include "SiblingOverlaps.h"

#include "Failure.h"

#include <QTest>

#include <cmath>
#include <numeric>

// Shares of the owner's growth as plan words, the code written for them and for lines, and its run: what moves
// by part of the growth lands where its design place plus that part puts it, at any size down to the least.
class TestShares : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: X_data runs first and fills the table, then X runs once for
    // each row. Renaming one of a pair without the other leaves the test without its columns, and
    // its QFETCH calls fail.
    void planWords_data();
    void planWords();
    void planFileRefusals_data();
    void planFileRefusals();
    void inferredShares_data();
    void inferredShares();
    void takingARuleTakesItsShare();
    void procedureAndRun_data();
    void procedureAndRun();
    void linesHaveNoMove_data();
    void linesHaveNoMove();
    void hiddenTabPageStaysHiddenAtAnyWidth();
};

namespace {

// The fixture forms are 6000 wide and 4000 high inside, so a list from 3060 that is 2820 wide ends
// at 5880 and leaves 120 free at the right.
QStringList list(const QString& name, int left, int top, int width, int height) {
    return control(QStringLiteral("VB.ListBox"), name, left, top, width, height);
}

// The words of the object's rules across and its shares down, as the plan file writes them.
QStringList acrossWords(const FormLayout& layout, const Plan& plan, const QString& label) {
    QStringList words;
    // Whole-growth words down, such as height, are dropped, while any word with a slash stays, so
    // top/2 is kept. An expected entry with nothing after its colon therefore says nothing about
    // whole-growth rules down.
    for (const QString& word : planWordsOf(plan, objectLabelled(layout, label)))
        if (word.startsWith(u"width") || word.startsWith(u"left") || word == u"right" || word.contains(u'/'))
            words.append(word);
    return words;
}

// The object must be among the placements, because the search result is dereferenced unchecked.
// The reference points into the caller's vector and is valid only as long as that vector lives
// unchanged.
const Placement& placementOf(const std::vector<Placement>& placements, size_t object) {
    return *std::find_if(placements.begin(), placements.end(), [&](const Placement& p) { return p.object == object; });
}

} // namespace

void TestShares::planWords_data() {
    QTest::addColumn<QString>("word");
    // The rule travels as an int so that -1 can mark a word that must be refused.
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<QString>("written");
    QTest::newRow("the whole growth") << "right" << int(ResizeRule::KeepRightGap) << 1 << 1 << "right";
    QTest::newRow("half the growth widens") << "width/2" << int(ResizeRule::KeepWidthGap) << 1 << 2 << "width/2";
    QTest::newRow("two thirds heighten") << "height*2/3" << int(ResizeRule::KeepHeightGap) << 2 << 3 << "height*2/3";
    QTest::newRow("a third moves down") << "top/3" << int(ResizeRule::KeepBottomGap) << 1 << 3 << "top/3";
    // Equal shares must compare equal however they were typed: 50/100 reduces to 1/2, and 3/3 in
    // the next row becomes the whole growth, which is written as right and not as a fraction of
    // left.
    QTest::newRow("a share in higher terms is written in lowest")
        << "left*50/100" << int(ResizeRule::KeepRightGap) << 1 << 2 << "left/2";
    QTest::newRow("a share of all is the whole word")
        << "left*3/3" << int(ResizeRule::KeepRightGap) << 1 << 1 << "right";
    QTest::newRow("a thousandth is the finest")
        << "width*999/1000" << int(ResizeRule::KeepWidthGap) << 999 << 1000 << "width*999/1000";
    // Each of these breaks one condition of the grammar: the share must lie above 0 and below or
    // at 1, the denominator may not pass 1000, right and bottom already mean the whole growth and
    // take no fraction, left needs one, and case, blanks, signs and decimals are not forgiven. The
    // numbers and the written form in these rows are fillers that the test never reaches.
    for (const char* wrong : {"width/0", "width*3/2", "width*0/2", "width/1001", "right/2", "bottom*1/2", "left",
                              "Width/2", "width/ 2", "width/2.5", "width*-1/2", "width/2/2", "width*/2"})
        QTest::newRow(wrong) << wrong << -1 << 0 << 0 << QString();
}

void TestShares::planWords() {
    QFETCH(QString, word);
    QFETCH(int, rule);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(QString, written);
    const std::optional<PlanWord> read = planWordNamed(word);
    // Checks acceptance and refusal alike, so a refused word that is suddenly read fails here,
    // before the filler columns could be compared.
    QCOMPARE(read.has_value(), rule >= 0);
    if (!read)
        return;
    QCOMPARE(int(read->rule), rule);
    QCOMPARE(read->share, (GrowthShare{numerator, denominator}));
    QCOMPARE(ruleWord(read->rule, read->share), written);
    // The written form must itself be a readable word with the same share, otherwise a saved plan
    // would change when it is loaded again.
    QCOMPARE(planWordNamed(written)->share, read->share);
}

void TestShares::planFileRefusals_data() {
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("message");
    // Moving and widening along one axis both push the right edge, so their shares are added: 1/2
    // + 2/3 = 7/6, more than the whole growth, would carry the edge past the owner's.
    QTest::newRow("a move and a widening that pass the whole growth")
        << "lstB left/2 width*2/3"
        << "1 行目: lstB には left/2 と width*2/3 を一緒に指定できません (動かす割合と広げる割合の和が 1 を";
    QTest::newRow("a share beside the whole growth") << "lstB height\nlstB2 width/3 right"
                                                     << "2 行目: lstB2 には width/3 と right を一緒に指定できません";
    // Both words set the same rule, KeepRightGap, once with 1/2 and once with 1, and an object
    // holds one share per rule.
    QTest::newRow("one rule with two shares") << "lstB left/2 right"
                                              << "1 行目: lstB には既に left/2 があります: right";
    QTest::newRow("a share the word does not allow") << "lstB width*4/3"
                                                     << "1 行目: 不明な RULE です: width*4/3";
    QTest::newRow("a vertical line has no width to stretch")
        << "linV width/2"
        << "1 行目: linV は width/2 に従えません: 縦の線には横幅がありません";
}

// Each row must throw while the plan is read, with the file format number and the line at fault.
// Afterwards the same layout reads a valid plan, which shows that the refusal came from the words
// and not from the controls.
void TestShares::planFileRefusals() {
    QFETCH(QString, plan);
    QFETCH(QString, message);
    const FormLayout layout =
        layoutOf(formWith(list("lstB", 3060, 120, 2820, 2400) + list("lstB2", 120, 2640, 2820, 600) +
                          line("linV", 3000, 100, 3000, 2000)));
    try {
        readPlanText(plan, layout);
        QFAIL("the plan was read");
    } catch (const Failure& failure) {
        QCOMPARE(failure.number(), int(Failure::InvalidFileFormat));
        // Only the start of the message is compared, so a row may stop partway through a sentence.
        QVERIFY2(failure.description().startsWith(QStringLiteral("プランの ") + message),
                 qPrintable(failure.description()));
    }
    // Shares that add up to the whole growth at most are a plan, and they come back from its text.
    const QString fine = QStringLiteral("lstB width/2 left/2\nlstB2 width*2/3 left/3 top/4\nlinV left*3/4\n");
    // Both sums here are exactly 1, the highest allowed: 1/2 + 1/2 for lstB and 2/3 + 1/3 for
    // lstB2. The share top/4 belongs to the other axis and does not count towards them.
    const Plan read = readPlanText(fine, layout);
    QCOMPARE(readPlanText(planText(layout, read), layout), read);
    QVERIFY(planText(layout, read).contains(QStringLiteral("lstB2 width*2/3 left/3 top/4\n")));
}

void TestShares::inferredShares_data() {
    QTest::addColumn<QStringList>("form");
    QTest::addColumn<QStringList>("expected");
    // Both lists are 2820 wide with 120 before, between and after them: 120 to 2940, then 3060 to
    // 5880. If each widens by half, the second must also move by half to keep the gap.
    const QStringList panes = list("lstA", 120, 120, 2820, 2400) + list("lstB", 3060, 120, 2820, 2400);
    QTest::newRow("two equal lists side by side split the growth")
        << formWith(panes) << QStringList{"lstA: width/2", "lstB: width/2 left/2"};
    // cmdA ends at 2940, the right edge of lstA, and cmdB starts at 3060, the left edge of lstB.
    // Both edges travel by half the growth, so both buttons move by half and keep their width.
    QTest::newRow("what stands under a pane keeps to its edge")
        << formWith(panes + button("cmdA", 1800, 3000, 1140, 400) + button("cmdB", 3060, 3000, 1140, 400))
        << QStringList{"lstB: width/2 left/2", "cmdA: left/2", "cmdB: left/2"};
    // A pane moves by the sum of what the panes to its left gain: nothing for lst1, 1/3 for lst2
    // and 2/3 for lst3. With its own third, the last one reaches the whole growth and keeps its
    // right margin.
    QTest::newRow("three equal panes split it in thirds")
        << formWith(list("lst1", 120, 120, 1860, 3760) + list("lst2", 2070, 120, 1860, 3760) +
                    list("lst3", 4020, 120, 1860, 3760))
        << QStringList{"lst1: width/3", "lst2: width/3 left/3", "lst3: width/3 left*2/3"};
    // The two toggles are equally high and fill the frame from 120 to 3880, the stacked
    // counterpart of the equal lists, yet no share of the height may be given to them.
    QTest::newRow("a column of buttons does not split")
        << formWith(control("VB.Frame", "fra", 0, 0, 6000, 4000,
                            {"Begin MSForms.ToggleButton tg1", "   Height = 1880", "   Left = 120", "   Top = 120",
                             "   Width = 600", "End", "Begin MSForms.ToggleButton tg2", "   Height = 1880",
                             "   Left = 120", "   Top = 2000", "   Width = 600", "End"}))
        << QStringList{"tg1: ", "tg2: "};
    // Widths of 2000 and 3640 are not equal panes, so the right one takes the whole growth and the
    // left one stays.
    QTest::newRow("unequal lists do not split")
        << formWith(list("lstA", 120, 120, 2000, 2400) + list("lstB", 2240, 120, 3640, 2400))
        << QStringList{"lstA: ", "lstB: width"};
    // Centred on both axes: 2400 + 1200 + 2400 = 6000 across and 1800 + 400 + 1800 = 4000 down.
    QTest::newRow("a centred button moves by half")
        << formWith(button("cmdGo", 2400, 1800, 1200, 400)) << QStringList{"cmdGo: left/2 top/2"};
    // Neither control is centred alone. Together they span 1800 to 4200, with 1800 free on either
    // side, and the label lies within the button's height, so both take the same shares.
    QTest::newRow("a centred block of two moves as one")
        << formWith(button("cmdYes", 1800, 1800, 1140, 400) + control("VB.Label", "lblOr", 3060, 1860, 1140, 300))
        << QStringList{"cmdYes: left/2 top/2", "lblOr: left/2 top/2"};
    // Horizontally this is the same centred span of 1800 to 4200, but the row ends at 3880, only
    // 120 above the bottom edge, and that must rule out left/2.
    QTest::newRow("a centred row of buttons at the bottom edge is a button row")
        << formWith(button("cmdOK", 1800, 3480, 1140, 400) + button("cmdCancel", 3060, 3480, 1140, 400))
        << QStringList{"cmdOK: ", "cmdCancel: "};
    // The second row spans 1500 to 4500 and so has 1500 on either side, while the first ends at
    // 4000. Moving the centred row alone would tear its label and field out of their columns.
    QTest::newRow("a row of a grid centred by chance stays with its column")
        << formWith(control("VB.Label", "lblA", 1500, 600, 1200, 300) +
                    control("VB.TextBox", "txtA", 2800, 600, 1200, 300) +
                    control("VB.Label", "lblB", 1500, 1000, 1200, 300) +
                    control("VB.TextBox", "txtB", 2800, 1000, 1700, 300))
        << QStringList{"lblA: ", "txtA: ", "lblB: ", "txtB: "};
    // The same centred button as above, where it got left/2 top/2. A fixed border means there is
    // no growth to share.
    QTest::newRow("nothing moves in a form that keeps its size")
        << formWith(button("cmdGo", 2400, 1800, 1200, 400), {"BorderStyle = 3  'Fixed Dialog", "MaxButton = 0   'False",
                                                             "ScaleHeight = 4000", "ScaleWidth = 6000"})
        << QStringList{"cmdGo: "};
}

void TestShares::inferredShares() {
    QFETCH(QStringList, form);
    QFETCH(QStringList, expected);
    const FormLayout layout = layoutOf(form);
    const Plan plan = inferPlan(layout);
    QStringList given;
    // The answer is rebuilt in the same "label: words" form as the expected list, so a mismatch
    // shows the words found. The order of the words counts.
    for (const QString& wanted : expected) {
        const QString label = wanted.section(u':', 0, 0);
        given.append(label + QStringLiteral(": ") + acrossWords(layout, plan, label).join(u' '));
    }
    QCOMPARE(given, expected);
    // The shares never run one control into another as the form grows.
    QCOMPARE(overlappingSiblingsText(layout, plan), QString());
}

// A caption that follows its field, and a list parked outside the form, follow nothing of their own: the shares
// they had go with their rules, and the plan is the one with no rule at all.
void TestShares::takingARuleTakesItsShare() {
    const FormLayout layout = layoutOf(formWith(control("VB.Label", "lblName", 120, 600, 1200, 300) +
                                                control("VB.TextBox", "txtName", 1400, 600, 3000, 300) +
                                                list("lstParked", 5500, 120, 2000, 1200)));
    Plan plan = planOf(layout, QStringLiteral("lblName width/2 top/3\nlstParked height/2"));
    // Object 0 is the form itself, so its children are the indices from 1 to size - 1; here that
    // is 1, 2 and 3. This works because all the controls lie directly on the form.
    std::vector<size_t> children(layout.objects.size() - 1);
    std::iota(children.begin(), children.end(), size_t(1));
    followAnchors(layout, children, plan);
    // Compared with a fresh plan of the same size, so a share left behind by a removed rule would
    // show as a difference.
    QVERIFY(plan == Plan(layout.objects.size()));
}

// The statements are those the written procedure must contain, not the whole of it. The run
// afterwards checks the places of all the controls it reports.
void TestShares::procedureAndRun_data() {
    QTest::addColumn<QStringList>("form");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QStringList>("statements");
    const QStringList panes = list("lstA", 120, 120, 2820, 2400) + list("lstB", 3060, 120, 2820, 2400) +
                              button("cmdGo", 2400, 3000, 1200, 400) + line("linSep", 120, 2640, 5880, 2640);
    // A design value d with share n/m folds into (W - c) * n / m, where c = 6000 - d * m / n. For
    // lstA that is 6000 - 2820 * 2 = 360, which is also the width at which the list shrinks to
    // nothing, hence the least W. For lstB's left, c would be 6000 - 6120 = -120, and the unfolded
    // form with + 3060 is expected.
    QTest::newRow("halves, centring and a line that stretches")
        << formWith(panes) << "lstA width/2\nlstB left/2 width/2\ncmdGo left/2\nlinSep width"
        << QStringList{"lstA.Width = (W - 360) / 2", "lstB.Move (W - 6000) / 2 + 3060, lstB.Top, (W - 360) / 2",
                       "cmdGo.Left = (W - 1200) / 2", "linSep.X2 = W - 120", "If W < 360 Then W = 360"};
    // For lstA, 6000 - 2820 * 3 / 2 = 1770 is whole and folds. For cmdOdd, 1001 * 3 / 2 = 1501.5
    // is not, so the design place is added separately to keep it exact. Down, lstB gives 4000 -
    // 120 * 3 = 3640.
    QTest::newRow("two thirds, and a design place that no whole number takes away")
        << formWith(panes + button("cmdOdd", 1001, 3500, 600, 300)) << "lstA width*2/3\ncmdOdd left*2/3\nlstB top/3"
        << QStringList{"lstA.Width = (W - 1770) * 2 / 3", "cmdOdd.Left = (W - 6000) * 2 / 3 + 1001",
                       "lstB.Top = (H - 3640) / 3"};
    // The right end of linBack is X1, at 5880, so that is the end that must follow the edge. A
    // line has no Left to set, so moving linV takes one statement for each end.
    QTest::newRow("a line drawn leftward stretches through X1, one moving right moves both ends")
        << formWith(line("linBack", 5880, 100, 120, 100) + line("linV", 3000, 300, 3000, 2000))
        << "linBack width\nlinV right"
        << QStringList{"linBack.X1 = W - 120", "linV.X1 = W - 3000", "linV.X2 = W - 3000"};
    QTest::newRow("a line moving down by a share moves both its ends")
        << formWith(line("linSep", 120, 2640, 5880, 2640)) << "linSep top/2 width"
        << QStringList{"linSep.X2 = W - 120", "linSep.Y1 = (H - 4000) / 2 + 2640", "linSep.Y2 = (H - 4000) / 2 + 2640"};
    // At 15 twips to the pixel, the end at 392 pixels is 5880 twips, 120 short of the right edge.
    // The distances stay in twips and are divided by the screen's ratio when the procedure runs.
    QTest::newRow("a line on a form scaled in pixels has its ends in pixels")
        << formWith(line("linSep", 8, 176, 392, 176),
                    {"ScaleMode = 3  'Pixel", "ScaleWidth = 400", "ScaleHeight = 266"})
        << "linSep width top/2"
        << QStringList{"linSep.X2 = W - 120 / Screen.TwipsPerPixelX",
                       "linSep.Y1 = (H - 4000 / Screen.TwipsPerPixelY) / 2 + 2640 / Screen.TwipsPerPixelY"};
    // The owner is the picture box, so its ScaleWidth takes the place of W. At the design size
    // (400 - 80) / 2 = 160 pixels, which is the design left of 2400 twips.
    QTest::newRow("a share in a picture box measured in pixels")
        << formWith(control("VB.PictureBox", "pic", 0, 0, 6000, 3000,
                            {"ScaleMode = 3  'Pixel", "ScaleWidth = 400", "ScaleHeight = 200",
                             "Begin VB.CommandButton cmdIn", "   Height = 300", "   Left = 2400", "   Top = 100",
                             "   Width = 1200", "End"}))
        << "pic width\ncmdIn left/2" << QStringList{"cmdIn.Left = (pic.ScaleWidth - 1200 / Screen.TwipsPerPixelX) / 2"};
}

// The code is VB6 that the run reads, and at each size every object lands at its design place plus its share
// of its owner's growth: above the design size, below it, and below the least size as at the least size.
void TestShares::procedureAndRun() {
    QFETCH(QStringList, form);
    QFETCH(QString, plan);
    QFETCH(QStringList, statements);
    const FormLayout layout = layoutOf(form);
    const Plan read = readPlanText(plan, layout);
    const QString procedure = writeProcedure(layout, read);
    // Compared line by line after trimming, so indentation does not matter but a statement has to
    // be a whole line.
    const QStringList lines = procedure.split(QStringLiteral("\r\n"));
    for (const QString& statement : statements)
        QVERIFY2(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.trimmed() == statement; }),
                 qPrintable(statement + u'\n' + procedure));
    const ClientSize least = minimumClient(layout, read);
    const LayoutObject& formObject = layout.objects.front();
    // The design size comes first, where the growth is 0 and nothing may move. The last size is
    // meant to lie below the least one, where the procedure clamps W and H.
    for (const ClientSize client : {ClientSize{6000, 4000}, ClientSize{9000, 6000}, ClientSize{18000, 12000},
                                    ClientSize{4500, 3000}, ClientSize{100, 100}}) {
        const std::vector<Placement> placements = runProcedure(procedure, layout, client);
        // The growth of each object's owner along each axis, as its inside changed in the run.
        const int64_t growthX = std::max(client.width, least.width) - formObject.innerWidth;
        const int64_t growthY = std::max(client.height, least.height) - formObject.innerHeight;
        for (const Placement& p : placements) {
            const LayoutObject& o = layout.objects[p.object];
            double ownerX = growthX, ownerY = growthY;
            // A control in a container follows the container's growth, not the form's. That growth
            // is taken from the same run, so an owner that only got part of the form's growth
            // passes on just that part.
            if (o.owner != 0) {
                const LayoutObject& owner = layout.objects[o.owner];
                const Placement& q = placementOf(placements, o.owner);
                ownerX = double(q.width - owner.row.OBJWIDTH);
                ownerY = double(q.height - owner.row.OBJHEIGHT);
            }
            const auto expect = [&](ResizeRule rule, double design, double growth) {
                // Rounded to whole twips: at a height of 6000, lstB with top/3 is expected at 120
                // + 2000 / 3 = 786.67, that is 787.
                return std::llround(design + read.share(p.object, rule).value() * growth);
            };
            const QString where =
                QStringLiteral("%1 at %2 x %3").arg(codeName(layout, p.object)).arg(client.width).arg(client.height);
            // Pixels round the owner's inside to whole pixels on the way.
            const int64_t slack =
                o.owner != 0 && layout.objects[o.owner].innerUnit == ScaleUnit::Pixels ? TwipsPerPixel : 0;
            // KeepRightGap and KeepBottomGap shift the near edge, KeepWidthGap and KeepHeightGap
            // stretch the size. The four are checked separately, so an error in one cannot be
            // hidden by an opposite error in another.
            const int64_t left = expect(ResizeRule::KeepRightGap, o.row.OBJLEFT, ownerX);
            const int64_t top = expect(ResizeRule::KeepBottomGap, o.row.OBJTOP, ownerY);
            QVERIFY2(std::abs(p.left - left) <= slack, qPrintable(where + QStringLiteral(" left %1").arg(p.left)));
            QVERIFY2(std::abs(p.top - top) <= slack, qPrintable(where + QStringLiteral(" top %1").arg(p.top)));
            const int64_t width = expect(ResizeRule::KeepWidthGap, o.row.OBJWIDTH, ownerX);
            const int64_t height = expect(ResizeRule::KeepHeightGap, o.row.OBJHEIGHT, ownerY);
            QVERIFY2(std::abs(p.width - width) <= slack, qPrintable(where + QStringLiteral(" width %1").arg(p.width)));
            QVERIFY2(std::abs(p.height - height) <= slack,
                     qPrintable(where + QStringLiteral(" height %1").arg(p.height)));
        }
    }
}

void TestShares::linesHaveNoMove_data() {
    QTest::addColumn<QString>("statement");
    // The failure number the run must end with, or 0 for a statement that must run.
    QTest::addColumn<int>("number");
    QTest::newRow("a Move on a line") << "linSep.Move 0, 0" << ProcedureFailure::NotSupported;
    QTest::newRow("a line's Left") << "linSep.Left = 0" << ProcedureFailure::NotSupported;
    QTest::newRow("a line's Width read") << "cmdGo.Left = linSep.Width" << ProcedureFailure::NotSupported;
    QTest::newRow("a button's X1") << "cmdGo.X1 = 0" << ProcedureFailure::NotSupported;
    QTest::newRow("a line's end is no size: it may be negative") << "linSep.X1 = -300" << 0;
    QTest::newRow("a line's ends are read") << "cmdGo.Left = linSep.X2 - linSep.X1" << 0;
}

// Runs a procedure of one statement at the design size, so the only change in the placements comes
// from that statement.
void TestShares::linesHaveNoMove() {
    QFETCH(QString, statement);
    QFETCH(int, number);
    const FormLayout layout =
        layoutOf(formWith(button("cmdGo", 2400, 3000, 1200, 400) + line("linSep", 120, 2640, 5880, 2640)));
    const QString text =
        QStringLiteral("Private Sub Form_Resize()\r\n    ") + statement + QStringLiteral("\r\nEnd Sub\r\n");
    try {
        const std::vector<Placement> placements = runProcedure(text, layout, ClientSize{6000, 4000});
        // Reached only when the run went through, so a row that expects a refusal fails here. In
        // the opposite case the handler compares the failure's number with 0 and fails there.
        QCOMPARE(0, number);
        const Placement& button = placementOf(placements, objectLabelled(layout, QStringLiteral("cmdGo")));
        const Placement& sep = placementOf(placements, objectLabelled(layout, QStringLiteral("linSep")));
        // X2 - X1 is 5880 - 120 = 5760, which becomes the button's left. With X1 at -300 the line
        // reaches from there to 5880 and is 6180 wide.
        if (statement.startsWith(u"cmdGo"))
            QCOMPARE(button.left, int64_t(5760));
        else
            QCOMPARE((QList<int64_t>{sep.left, sep.width}), (QList<int64_t>{-300, 6180}));
    } catch (const Failure& failure) {
        QCOMPARE(failure.number(), number);
    }
}

// A control of a hidden page lies HiddenTabOffset to the left of its place; as its tab control grows by more
// than half of that, it must still be told from the controls of the page shown at the next resize, up to the
// width at which the tab control itself would show it (HiddenTabOffset wide).
void TestShares::hiddenTabPageStaysHiddenAtAnyWidth() {
    // The left of -70200 is the 4800 of the shown button minus the 75000 of HiddenTabOffset. Both
    // buttons thus have the same place on their pages, 1200 from the right edge to their left
    // side.
    const QStringList hidden{"Begin VB.CommandButton cmdHidden",
                             "   Height = 495",
                             "   Left = -70200",
                             "   Top = 3400",
                             "   Width = 1095",
                             "End"};
    const QStringList shown{"Begin VB.CommandButton cmdShown",
                            "   Height = 495",
                            "   Left = 4800",
                            "   Top = 3400",
                            "   Width = 1095",
                            "End"};
    // The hidden line is likewise a line from 120 to 5880 shifted by 75000. Its width/growth check
    // differs from the buttons': the left end stays and the right end follows.
    const FormLayout layout = layoutOf(formWith(control("TabDlg.SSTab", "tabPages", 0, 0, 6000, 4000,
                                                        hidden + shown + line("linHidden", -74880, 200, -69120, 200))));
    const Plan plan =
        readPlanText(QStringLiteral("tabPages width\ncmdHidden right\ncmdShown right\nlinHidden width"), layout);
    const QString procedure = writeProcedure(layout, plan);
    const size_t cmdHidden = objectLabelled(layout, QStringLiteral("cmdHidden"));
    const size_t cmdShown = objectLabelled(layout, QStringLiteral("cmdShown"));
    const size_t linHidden = objectLabelled(layout, QStringLiteral("linHidden"));
    std::vector<Placement> before;
    // The order matters, since each run starts from the placements of the one before. The widths
    // climb past half the offset and close to all of it, then drop sharply from 74000 to 7000, go
    // below the design width and grow again.
    for (const int64_t width : {6000, 50000, 52000, 74000, 7000, 3000, 9000}) {
        const std::vector<Placement> placements = runProcedure(procedure, layout, ClientSize{width, 4000}, before);
        const QString at = QStringLiteral("at %1 after %2").arg(width);
        QCOMPARE(placementOf(placements, cmdShown).left, width - 1200);
        // At 74000 the hidden button lies at 74000 - 1200 - 75000 = -2200, still left of the edge
        // but far from its design place. A test against a fixed point halfway would take it for a
        // shown control.
        QCOMPARE(placementOf(placements, cmdHidden).left, width - 1200 - HiddenTabOffset);
        QCOMPARE(placementOf(placements, linHidden).left, int64_t(-74880));
        QCOMPARE(placementOf(placements, linHidden).width, width - 240);
        // Hands this result to the next run as its starting state; without it each size would
        // start afresh and errors that build up over several resizes would not show.
        before = placements;
    }
}

// Runs without a GUI application object. The moc output is included below because the Q_OBJECT
// class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestShares)
#include "tst_shares.moc"
