#include "NoneMark.h"
#include "ObjectTable.h"
#include "TestDatabase.h"

#include <QTest>

#include <optional>
#include <vector>

Q_DECLARE_METATYPE(ObjectRow)

namespace {

// "Frame1(2)" is Frame1 with index 2, "lstObj" has no index.
ObjectRow rowForLabel(const QString& label) {
    const bool indexed = label.endsWith(QLatin1Char(')'));
    const QString name = indexed ? label.section(QLatin1Char('('), 0, 0) : label;
    const QString index = indexed ? label.section(QLatin1Char('('), 1).chopped(1) : NoneMark;
    return makeRow(name, index, 1, QStringLiteral("VB.Label"), QStringLiteral("Form1"), NoneMark, NoneMark, 100, 200,
                   300, 400);
}

QString field(const ResultSet& result, const char* column, bool numeric) {
    if (result.isNull(column))
        return QStringLiteral("Null");
    return numeric ? QString::number(result.integer(column)) : result.text(column);
}

// Each lookup row as "object type and geometry | owner name, index | owner type and geometry".
QStringList lookupRows(ResultSet result) {
    QStringList rows;
    for (; !result.atEnd(); result.moveNext()) {
        rows << QStringLiteral("%1 %2 %3 %4 %5 | %6 %7 | %8 %9 ")
                        .arg(field(result, "OBJType1", false), field(result, "OBJHeight1", true),
                             field(result, "OBJLeft1", true), field(result, "OBJTop1", true),
                             field(result, "OBJWidth1", true), field(result, "OwnerOBJ", false),
                             field(result, "OwnerINDEX", false), field(result, "OWNERTYPE", false),
                             field(result, "OBJHeight2", true)) +
                    QStringLiteral("%1 %2 %3")
                        .arg(field(result, "OBJLeft2", true), field(result, "OBJTop2", true),
                             field(result, "OBJWidth2", true));
    }
    return rows;
}

// A form with a list box, a control array of frames and a picture box inside the third frame.
std::vector<ObjectRow> formWithFrames() {
    std::vector<ObjectRow> rows{
        makeRow("Form1", NoneMark, 0, "VB.Form", NoneMark, NoneMark, "", 3000, 0, 0, 4800),
        makeRow("lstObj", NoneMark, 1, "VB.ListBox", "Form1", NoneMark, NoneMark, 1200, 120, 240, 2000),
    };
    for (int i = 0; i < 4; ++i)
        rows.push_back(makeRow("Frame1", QString::number(i), 1, "VB.Frame", "Form1", NoneMark, "Frame1", 1000 + i,
                               10 * i, 20 * i, 900 + i));
    rows.push_back(makeRow("Picture1", NoneMark, 2, "VB.PictureBox", "Frame1", "2", NoneMark, 500, 60, 70, 400));
    return rows;
}

} // namespace

class TestObjectTable : public QObject {
    Q_OBJECT

private slots:
    void storedTexts_data();
    void storedTexts();
    void listingOrder_data();
    void listingOrder();
    void lookups_data();
    void lookups();
    void failingReads_data();
    void failingReads();
    void storedIntegers_data();
    void storedIntegers();
    void resultOutlivesItsTable();
};

void TestObjectTable::storedTexts_data() {
    QTest::addColumn<ObjectRow>("row");
    QTest::newRow("a caption with an apostrophe is stored unchanged")
        << makeRow("Label1", NoneMark, 1, "VB.Label", "Form1", NoneMark, "Don't", 255, 120, 120, 1000);
    QTest::newRow("a caption with quotation marks is stored unchanged")
        << makeRow("Command1", "0", 1, "VB.CommandButton", "Form1", NoneMark, "Say \"OK\"", 375, 0, 0, 1215);
    QTest::newRow("a caption that looks like SQL is only text")
        << makeRow("Text1", NoneMark, 1, "VB.TextBox", "Form1", NoneMark, "'); DELETE FROM OBJTBL; --", 1, 2, 3, 4);
    QTest::newRow("the form's empty caption stays empty text")
        << makeRow("Form1", NoneMark, 0, "VB.Form", NoneMark, NoneMark, "", 3015, 60, 345, 4680);
    QTest::newRow("a caption handed over as a null text is stored as empty text")
        << makeRow("Line1", NoneMark, 1, "VB.Line", "Form1", NoneMark, QString(), 0, 0, 0, 0);
    QTest::newRow("Japanese text with blanks inside is stored unchanged")
        << makeRow("lblName", NoneMark, 1, "VB.Label", "Form1", NoneMark, "氏名 (全角　空白)", 1, 2, 3, 4);
    QTest::newRow("the 32-bit extremes and negatives are stored unchanged") << makeRow(
        "Shape1", NoneMark, 2147483647, "VB.Shape", "Frame1", "3", NoneMark, -2147483647 - 1, -1, 2147483647, 0);
}

void TestObjectTable::storedTexts() {
    QFETCH(ObjectRow, row);
    TestDatabase db;
    {
        ObjectTable table(db.path());
        Transaction transaction(table);
        table.ClearObjects();
        table.InsertObject(row);
        ResultSet listing = table.ListObjects();
        QVERIFY(!listing.atEnd());
        QCOMPARE(listing.objectRow(), row);
        listing.moveNext();
        QVERIFY(listing.atEnd());
        listing.close();
        transaction.commit();
    }
    QCOMPARE(db.rows(), std::vector<ObjectRow>{row});
}

void TestObjectTable::listingOrder_data() {
    QTest::addColumn<QStringList>("inserted");
    QTest::addColumn<QStringList>("listedNames");
    QTest::newRow("an empty table lists no row") << QStringList() << QStringList();
    QTest::newRow("names sort without regard to case")
        << QStringList{"Label1", "frame1", "cmdOK", "Form1", "lblB", "LBLA"}
        << QStringList{"cmdOK", "Form1", "frame1", "Label1", "LBLA", "lblB"};
    QTest::newRow("members of a control array come out side by side")
        << QStringList{"Frame1(0)", "Label1", "Frame1(1)", "Command1", "Frame1(2)", "Frame10"}
        << QStringList{"Command1", "Frame1", "Frame1", "Frame1", "Frame10", "Label1"};
}

void TestObjectTable::listingOrder() {
    QFETCH(QStringList, inserted);
    QFETCH(QStringList, listedNames);
    TestDatabase db;
    db.setRows({rowForLabel("Old1")});
    ObjectTable table(db.path());
    Transaction transaction(table);
    table.ClearObjects();
    for (const QString& label : inserted)
        table.InsertObject(rowForLabel(label));

    QStringList names;
    QStringList labels;
    for (ResultSet listing = table.ListObjects(); !listing.atEnd(); listing.moveNext()) {
        const ObjectRow row = listing.objectRow();
        names << row.OBJNAME;
        labels << (row.OBJINDEX == NoneMark ? row.OBJNAME : row.OBJNAME + "(" + row.OBJINDEX + ")");
    }
    QCOMPARE(names, listedNames);
    // The import's listing reads the names alone: the same labels in the same order.
    QStringList named;
    for (ResultSet listing = table.ListObjectNames(); !listing.atEnd(); listing.moveNext())
        named << (listing.text(1) == NoneMark ? listing.text(0) : listing.text(0) + "(" + listing.text(1) + ")");
    QCOMPARE(named, labels);
    labels.sort();
    inserted.sort();
    QCOMPARE(labels, inserted);
    transaction.commit();
}

void TestObjectTable::lookups_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("the form's own row has no owner")
        << "Form1" << NoneMark << QStringList{"VB.Form 3000 0 0 4800 | 無し 無し | Null Null Null Null Null"};
    QTest::newRow("an object on the form has the form as its owner")
        << "lstObj" << NoneMark << QStringList{"VB.ListBox 1200 120 240 2000 | Form1 無し | VB.Form 3000 0 0 4800"};
    QTest::newRow("an object in a control-array member finds that member through its index")
        << "Picture1" << NoneMark << QStringList{"VB.PictureBox 500 60 70 400 | Frame1 2 | VB.Frame 1002 20 40 902"};
    QTest::newRow("a control-array member is found with its index")
        << "Frame1"
        << "3" << QStringList{"VB.Frame 1003 30 60 903 | Form1 無し | VB.Form 3000 0 0 4800"};
    QTest::newRow("a name is found without regard to case")
        << "LSTOBJ" << NoneMark << QStringList{"VB.ListBox 1200 120 240 2000 | Form1 無し | VB.Form 3000 0 0 4800"};
    QTest::newRow("a control-array member asked for without index is not found")
        << "Frame1" << NoneMark << QStringList();
    QTest::newRow("an index past the array is not found") << "Frame1"
                                                          << "4" << QStringList();
    QTest::newRow("a name not in the table is not found") << "Command1" << NoneMark << QStringList();
}

void TestObjectTable::lookups() {
    QFETCH(QString, name);
    QFETCH(QString, index);
    QFETCH(QStringList, rows);
    TestDatabase db;
    db.setRows(formWithFrames());
    ObjectTable table(db.path());
    QCOMPARE(lookupRows(table.FindObjectWithOwner(name, index)), rows);
    // The prepared lookup is reused: a second one with other values must not see the first one's.
    QCOMPARE(lookupRows(table.FindObjectWithOwner("Picture1", NoneMark)).size(), 1);
    QCOMPARE(lookupRows(table.FindObjectWithOwner(name, index)), rows);
}

void TestObjectTable::failingReads_data() {
    QTest::addColumn<QByteArray>("column");
    // Read by its place in the result when not -1; column is then the name the failure shows.
    QTest::addColumn<int>("place");
    QTest::addColumn<bool>("asInteger");
    QTest::addColumn<bool>("pastTheEnd");
    QTest::addColumn<int>("number");
    QTest::newRow("the absent owner type read as text") << QByteArray("OWNERTYPE") << -1 << false << false << 94;
    QTest::newRow("the absent owner height read as a number") << QByteArray("OBJHeight2") << -1 << true << false << 94;
    QTest::newRow("the absent owner width read as text") << QByteArray("OBJWidth2") << -1 << false << false << 94;
    QTest::newRow("a column the lookup does not have") << QByteArray("OBJNAME") << -1 << false << false << 3265;
    QTest::newRow("a value after the last row") << QByteArray("OBJHeight1") << -1 << true << true << 3021;
    QTest::newRow("the absent owner type read by its place") << QByteArray("OWNERTYPE") << 7 << false << false << 94;
    QTest::newRow("a place past the last column") << QByteArray("12") << 12 << false << false << 3265;
    QTest::newRow("a place before the first column") << QByteArray("-2") << -2 << false << false << 3265;
    QTest::newRow("a place after the last row") << QByteArray("0") << 0 << false << true << 3021;
}

void TestObjectTable::failingReads() {
    QFETCH(QByteArray, column);
    QFETCH(int, place);
    QFETCH(bool, asInteger);
    QFETCH(bool, pastTheEnd);
    QFETCH(int, number);
    TestDatabase db;
    db.setRows(formWithFrames());
    ObjectTable table(db.path());
    ResultSet result = table.FindObjectWithOwner("Form1", NoneMark);
    if (pastTheEnd)
        result.moveNext();
    try {
        if (place != -1)
            (void)result.text(place);
        else
            asInteger ? (void)result.integer(column.constData()) : (void)result.text(column.constData());
        QFAIL("the read succeeded");
    } catch (const Failure& failure) {
        QCOMPARE(failure.number(), number);
        QVERIFY2(failure.description().contains(QString::fromUtf8(column)), qPrintable(failure.description()));
        QVERIFY2(failure.description().contains(db.path()), qPrintable(failure.description()));
    }
}

void TestObjectTable::storedIntegers_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("value");
    QTest::newRow("the largest 32-bit value reads back") << "2147483647" << 0 << 2147483647;
    QTest::newRow("the smallest 32-bit value reads back") << "-2147483648" << 0 << -2147483647 - 1;
    QTest::newRow("one past the largest overflows") << "2147483648" << int(Failure::Overflow) << 0;
    QTest::newRow("one past the smallest overflows") << "-2147483649" << int(Failure::Overflow) << 0;
    QTest::newRow("a huge real number overflows") << "1e20" << int(Failure::Overflow) << 0;
    QTest::newRow("a real number rounds half to even") << "2.5" << 0 << 2;
    QTest::newRow("a text is a type mismatch") << "'tall'" << int(Failure::TypeMismatch) << 0;
}

void TestObjectTable::storedIntegers() {
    QFETCH(QString, stored);
    QFETCH(int, number);
    QFETCH(int, value);
    TestDatabase db;
    db.setRows(formWithFrames());
    db.exec("UPDATE OBJTBL SET OBJHEIGHT = " + stored + " WHERE OBJNAME = 'Form1'");
    ObjectTable table(db.path());
    const ResultSet result = table.FindObjectWithOwner("Form1", NoneMark);
    try {
        QCOMPARE(result.integer("OBJHeight1"), value);
        QCOMPARE(number, 0);
    } catch (const Failure& failure) {
        QCOMPARE(failure.number(), number);
        QVERIFY2(failure.description().contains("OBJHeight1"), qPrintable(failure.description()));
    }
}

void TestObjectTable::resultOutlivesItsTable() {
    TestDatabase db;
    db.setRows(formWithFrames());
    std::optional<ObjectTable> table(std::in_place, db.path());
    ResultSet listing = table->ListObjects();
    table.reset();
    QCOMPARE(listing.text("OBJNAME"), "Form1");
    listing.moveNext();
    QCOMPARE(listing.text("OBJNAME"), "Frame1");
    listing.close();
    QVERIFY(listing.atEnd());
}

QTEST_GUILESS_MAIN(TestObjectTable)
#include "tst_objecttable.moc"
