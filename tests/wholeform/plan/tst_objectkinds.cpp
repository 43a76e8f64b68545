/*
 * Checks which kinds ObjectKinds gives to the objects of one shared form. The form is built once
 * and kept; each data row names an object by its label and lists the kinds expected of it. The
 * test classifies the whole form anew for a row, turns the kinds it finds into names by way of a
 * table, and compares the two lists, order included.
 */
#include "LayoutFixtures.h"

#include "ObjectKinds.h"

#include <QTest>

// The kinds the plan asks of each object, found once per type where the type alone decides: objects of one type
// that differ in name, in size at run time, in lines shown or in direction still get kinds of their own.
class TestObjectKinds : public QObject {
    Q_OBJECT
private slots:
    void kinds_data();
    void kinds();
};

namespace {

// The order here is the order in which a row must list its words, since the found names are
// gathered by walking this table and the lists are compared element by element. A kind without an
// entry would go unnoticed.
const std::vector<std::pair<ObjectKinds::Kind, QString>> KindNames{
    {ObjectKinds::Caption, "caption"},
    {ObjectKinds::Spin, "spin"},
    {ObjectKinds::Button, "button"},
    {ObjectKinds::Pressed, "pressed"},
    {ObjectKinds::Shape, "shape"},
    {ObjectKinds::Field, "field"},
    {ObjectKinds::Line, "line"},
    {ObjectKinds::RunTimeSize, "sized"},
    {ObjectKinds::OneLine, "one-line"},
    {ObjectKinds::ShowsMoreAcross, "more-across"},
    {ObjectKinds::ShowsMoreDown, "more-down"},
    {ObjectKinds::Parked, "parked"},
};

// Pairs of one type each, so that a kind kept for the type rather than the object shows in one of the two.
const FormLayout& layout() {
    // Static, so the form is read on the first call and later calls return the same object;
    // kinds() calls this twice and relies on the index from one call fitting the other.
    static const FormLayout read = layoutOf(formWith(
        control("VB.PictureBox", "picPanel", 0, 0, 2000, 1500) +
        control("VB.PictureBox", "cmdPanel", 0, 1500, 2000, 1500) +
        control("VB.OptionButton", "cmdChoice", 2000, 0, 1000, 300) + button("btnOk", 2000, 300, 1000, 300) +
        control("ctlXP.ctlXPButton", "xpGo", 2000, 600, 1000, 300) + text("txtName", 3000, 0, 1500, 315) +
        text("txtNote", 3000, 315, 1500, 1200, {"MultiLine = -1  'True"}) +
        text("txtShortNote", 3000, 1600, 1500, 315, {"MultiLine = -1  'True"}) +
        control("Crystal.CrystalReport", "rptShown", 0, 3000, 900, 300) + InvisibleReport +
        line("linAcross", 0, 3500, 3000, 3500) + line("linDown", 5000, 0, 5000, 3000) +
        control("VB.Label", "lblName", 4500, 0, 600, 300) +
        control("MSComCtl2.UpDown", "updCount", 4500, 300, 255, 300) +
        control("VB.Shape", "shpBox", 4500, 600, 600, 600) + control("VB.CheckBox", "chkOn", 4500, 1300, 600, 300) +
        control("VB.Image", "BtnSave", 4500, 1700, 600, 300) + button("cmdHidden", 5500, 3000, 1500, 300)));
    return read;
}

} // namespace

void TestObjectKinds::kinds_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("kinds");
    QTest::newRow("a picture box") << "picPanel" << QStringList{"sized", "more-across", "more-down"};
    QTest::newRow("a picture box named as a button")
        << "cmdPanel" << QStringList{"button", "pressed", "sized", "more-across", "more-down"};
    QTest::newRow("an option named as a button is no button") << "cmdChoice" << QStringList{"pressed", "sized"};
    QTest::newRow("VB's button") << "btnOk" << QStringList{"button", "pressed", "sized"};
    QTest::newRow("a button by its type alone")
        << "xpGo" << QStringList{"button", "pressed", "field", "sized", "more-across", "more-down"};
    QTest::newRow("a one-line text box") << "txtName" << QStringList{"field", "sized", "one-line", "more-across"};
    QTest::newRow("a memo") << "txtNote" << QStringList{"field", "sized", "more-across", "more-down"};
    // MultiLine alone does not make a memo: at 315 high this box is one-line, while txtNote with
    // the same property at 1200 high is more-down.
    QTest::newRow("a memo one line high") << "txtShortNote" << QStringList{"field", "sized", "one-line", "more-across"};
    QTest::newRow("a third-party control saved with its size")
        << "rptShown" << QStringList{"field", "sized", "more-across", "more-down"};
    // rpt comes from InvisibleReport and has the type of rptShown; without a saved size it loses
    // "sized" and keeps the rest.
    QTest::newRow("one of its type invisible at run time") << "rpt" << QStringList{"field", "more-across", "more-down"};
    QTest::newRow("a line across") << "linAcross" << QStringList{"line", "sized", "more-across"};
    QTest::newRow("a line down") << "linDown" << QStringList{"line", "sized", "more-down"};
    QTest::newRow("a caption") << "lblName" << QStringList{"caption", "sized"};
    QTest::newRow("a spin button") << "updCount" << QStringList{"spin", "sized", "more-across", "more-down"};
    QTest::newRow("a shape") << "shpBox" << QStringList{"shape", "sized"};
    QTest::newRow("a check box") << "chkOn" << QStringList{"pressed", "sized"};
    // The button runs from 5500 to 7000 on a form 6000 wide, so 1000 of its 1500 lie outside.
    QTest::newRow("a button mostly past the form's right edge")
        << "cmdHidden" << QStringList{"button", "pressed", "sized", "parked"};
    QTest::newRow("an image named as a button, in capitals") << "BtnSave" << QStringList{"button", "pressed", "sized"};
}

void TestObjectKinds::kinds() {
    QFETCH(QString, label);
    QFETCH(QStringList, kinds);
    const ObjectKinds found(layout());
    const size_t object = objectLabelled(layout(), label);
    QStringList names;
    for (const auto& [kind, name] : KindNames)
        if (found.is(object, kind))
            names.append(name);
    QCOMPARE(names, kinds);
}

// The test class is declared in this source file, so the moc output has to be included at the end
// for it to link.
QTEST_GUILESS_MAIN(TestObjectKinds)
#include "tst_objectkinds.moc"
