#include "ItemRules.h"

#include "Failure.h"
#include "FailureNumber.h"

#include <QTest>

// The rules that read one item; a failure row expects its VB number, a value row the value.
class TestItemRules : public QObject {
    Q_OBJECT
private slots:
    void numberRule_data();
    void numberRule();
    void captionRule_data();
    void captionRule();
    void beginRule_data();
    void beginRule();
    void itemKeyword_data();
    void itemKeyword();
};

void TestItemRules::numberRule_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("failure");

    QTest::newRow("a plain number") << "Height = 3195" << 3195 << 0;
    QTest::newRow("blanks and tabs around the number") << "Height =  \t 3195 \t " << 3195 << 0;
    QTest::newRow("a negative number") << "ClientTop = -105" << -105 << 0;
    QTest::newRow("a plus sign") << "Left = +60" << 60 << 0;
    QTest::newRow("leading zeros beyond ten digits") << "Top = 000000000000012" << 12 << 0;
    QTest::newRow("a half rounds down to even") << "Top = 2.5" << 2 << 0;
    QTest::newRow("a half rounds up to even") << "Top = 3.5" << 4 << 0;
    QTest::newRow("a negative half rounds to even") << "Top = -2.5" << -2 << 0;
    QTest::newRow("more than a half rounds up") << "Top = 2.5000001" << 3 << 0;
    QTest::newRow("less than a half rounds down") << "Top = 2.4999999" << 2 << 0;
    QTest::newRow("a fraction alone") << "Top = .6" << 1 << 0;
    QTest::newRow("an exponent") << "Width = 1.5E3" << 1500 << 0;
    QTest::newRow("a negative exponent") << "Width = 15e-1" << 2 << 0;
    QTest::newRow("a tiny number") << "Width = 1E-400" << 0 << 0;
    QTest::newRow("the largest Long") << "Width = 2147483647" << 2147483647 << 0;
    QTest::newRow("the smallest Long") << "Width = -2147483648" << int(-2147483648LL) << 0;
    QTest::newRow("the smallest Long from a half") << "Width = -2147483648.5" << int(-2147483648LL) << 0;
    QTest::newRow("a hex value") << "Height = &H7FFF" << 32767 << 0;
    QTest::newRow("a hex value with all bits set") << "Height = &hFFFFFFFF" << -1 << 0;
    QTest::newRow("a comment after the value") << "Index = 3  'third" << 3 << 0;
    QTest::newRow("an item without = is the value") << " 42 " << 42 << 0;

    QTest::newRow("letters are no number") << "Height = abc" << 0 << int(Failure::TypeMismatch);
    QTest::newRow("no value at all") << "Height =" << 0 << int(Failure::TypeMismatch);
    QTest::newRow("a comment alone") << "Height = 'none" << 0 << int(Failure::TypeMismatch);
    QTest::newRow("digits followed by letters") << "Height = 12abc" << 0 << int(Failure::TypeMismatch);
    QTest::newRow("a sign alone") << "Height = -" << 0 << int(Failure::TypeMismatch);
    QTest::newRow("an exponent without digits") << "Height = 1e" << 0 << int(Failure::TypeMismatch);
    QTest::newRow("a blank inside the number") << "Height = 1 2" << 0 << int(Failure::TypeMismatch);
    QTest::newRow("a hex mark without digits") << "Height = &H" << 0 << int(Failure::TypeMismatch);
    QTest::newRow("a hex mark with no hex digit") << "Height = &HG1" << 0 << int(Failure::TypeMismatch);
    QTest::newRow("eleven digits overflow") << "Height = 99999999999" << 0 << int(Failure::Overflow);
    QTest::newRow("one above the largest Long") << "Height = 2147483648" << 0 << int(Failure::Overflow);
    QTest::newRow("one below the smallest Long") << "Height = -2147483649" << 0 << int(Failure::Overflow);
    QTest::newRow("a half above the largest Long rounds out") << "Height = 2147483647.5" << 0 << int(Failure::Overflow);
    QTest::newRow("an exponent that overflows") << "Height = 1E10" << 0 << int(Failure::Overflow);
    QTest::newRow("nine hex digits") << "Height = &H100000000" << 0 << int(Failure::Overflow);
}

void TestItemRules::numberRule() {
    QFETCH(QString, item);
    QFETCH(int, value);
    QFETCH(int, failure);
    int32_t result = 0;
    QCOMPARE(failureNumber([&] { result = NumberRule(item); }), failure);
    QCOMPARE(result, value);
}

void TestItemRules::captionRule_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("failure");

    QTest::newRow("a caption in quotes") << "Caption = \"Main\""
                                         << "Main" << 0;
    QTest::newRow("an empty caption") << "Caption = \"\""
                                      << "" << 0;
    QTest::newRow("blanks inside the quotes stay") << "Caption = \"  a b \"  "
                                                   << "  a b " << 0;
    QTest::newRow("a comma stays") << "Caption = \"Yes, go on\""
                                   << "Yes, go on" << 0;
    QTest::newRow("an equals sign stays") << "Caption = \"a = b\""
                                          << "a = b" << 0;
    QTest::newRow("doubled quotes stand for one") << "Caption = \"Say \"\"Hi\"\"\""
                                                  << "Say \"Hi\"" << 0;
    QTest::newRow("a doubled quote alone") << "Caption = \"\"\"\""
                                           << "\"" << 0;
    QTest::newRow("an apostrophe stays") << "Caption = \"It's\""
                                         << "It's" << 0;
    QTest::newRow("a caption held in the frx file") << "Caption = $\"Form1.frx\":0000"
                                                    << "Form1.frx" << 0;
    QTest::newRow("a missing closing quote runs to the end") << "Caption = \"Caf\uFFFD"
                                                             << "Caf\uFFFD" << 0;

    QTest::newRow("a lone quote is too short") << "Caption = \""
                                               << "" << int(Failure::InvalidArgument);
    QTest::newRow("no value is too short") << "Caption =   "
                                           << "" << int(Failure::InvalidArgument);
    QTest::newRow("a value without quotes loses its first and last character") << "Caption = Main"
                                                                               << "ai" << 0;
}

void TestItemRules::captionRule() {
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(int, failure);
    QString result;
    QCOMPARE(failureNumber([&] { result = CaptionRule(item); }), failure);
    QCOMPARE(result, caption);
}

void TestItemRules::beginRule_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("failure");

    QTest::newRow("a form") << "Begin VB.Form Form1"
                            << "VB.Form"
                            << "Form1" << 0;
    QTest::newRow("the blank VB writes at the end") << "Begin VB.Form Form1 "
                                                    << "VB.Form"
                                                    << "Form1" << 0;
    QTest::newRow("several blanks before the name") << "Begin VB.Label    lblTop"
                                                    << "VB.Label"
                                                    << "lblTop" << 0;
    QTest::newRow("a name in Japanese") << "Begin VB.Label ラベル1"
                                        << "VB.Label"
                                        << "ラベル1" << 0;
    QTest::newRow("an ActiveX type") << "Begin MSComctlLib.ListView lvw"
                                     << "MSComctlLib.ListView"
                                     << "lvw" << 0;

    QTest::newRow("no blank after the type") << "Begin VB.Label"
                                             << ""
                                             << "" << int(Failure::InvalidArgument);
    QTest::newRow("only blanks after the type") << "Begin VB.Label   "
                                                << ""
                                                << "" << int(Failure::InvalidArgument);
    QTest::newRow("no type before the name") << "Begin  Label1"
                                             << ""
                                             << "" << int(Failure::InvalidArgument);
}

void TestItemRules::beginRule() {
    QFETCH(QString, item);
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(int, failure);
    BeginNames names;
    QCOMPARE(failureNumber([&] { names = BeginRule(item); }), failure);
    QCOMPARE(names.type, type);
    QCOMPARE(names.name, name);
}

void TestItemRules::itemKeyword_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("keyword");

    QTest::newRow("a property") << "Height          =   3195"
                                << "Height";
    QTest::newRow("a longer name holding a keyword") << "ScaleHeight = 3195"
                                                     << "ScaleHeight";
    QTest::newRow("a keyword in the value") << "ToolTipText = \"Left to right\""
                                            << "ToolTipText";
    QTest::newRow("an equals sign in the value") << "Caption = \"a = b\""
                                                 << "Caption";
    QTest::newRow("a property of a sub-object") << "Object.Width = 1500"
                                                << "Object.Width";
    QTest::newRow("a Begin item has none") << "Begin VB.Label lblTop"
                                           << "";
    QTest::newRow("an End item has none") << "End"
                                          << "";
}

void TestItemRules::itemKeyword() {
    QFETCH(QString, item);
    QFETCH(QString, keyword);
    QCOMPARE(::itemKeyword(item).toString(), keyword);
}

QTEST_GUILESS_MAIN(TestItemRules)
#include "tst_itemrules.moc"
