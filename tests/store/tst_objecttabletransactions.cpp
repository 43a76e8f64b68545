#include "NoneMark.h"
#include "ObjectTable.h"
#include "TestDatabase.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

std::vector<ObjectRow> previousImport() {
    return {makeRow("Form1", NoneMark, 0, "VB.Form", NoneMark, NoneMark, "前回", 3000, 0, 0, 4800),
            makeRow("cmdOK", NoneMark, 1, "VB.CommandButton", "Form1", NoneMark, "OK", 375, 120, 120, 1215)};
}

std::vector<ObjectRow> nextImport() {
    return {makeRow("Form2", NoneMark, 0, "VB.Form", NoneMark, NoneMark, "次回", 2000, 0, 0, 3000),
            makeRow("Label1", "0", 1, "VB.Label", "Form2", NoneMark, "名前", 255, 60, 60, 900)};
}

void startImport(ObjectTable& table) {
    table.ClearObjects();
    for (const ObjectRow& row : nextImport())
        table.InsertObject(row);
}

// The previous import is still what the program finds.
void verifyPreviousRows(const TestDatabase& db) {
    ObjectTable table(db.path());
    ResultSet found = table.FindObjectWithOwner("cmdOK", NoneMark);
    QVERIFY(!found.atEnd());
    QCOMPARE(found.text("OWNERTYPE"), "VB.Form");
    found.close();
    table.close();
    QCOMPARE(db.rows(), previousImport());
}

enum class WayOut { Rollback, FailureInTransaction, Close, Destruction };

} // namespace

Q_DECLARE_METATYPE(WayOut)

class TestObjectTableTransactions : public QObject {
    Q_OBJECT

private slots:
    void unfinishedImportLeavesPreviousRows_data();
    void unfinishedImportLeavesPreviousRows();
    void killedImportLeavesPreviousRows();
};

void TestObjectTableTransactions::unfinishedImportLeavesPreviousRows_data() {
    QTest::addColumn<WayOut>("wayOut");
    QTest::newRow("a rollback after inserts") << WayOut::Rollback;
    QTest::newRow("a failure inside a Transaction after inserts") << WayOut::FailureInTransaction;
    QTest::newRow("closing the table inside the transaction") << WayOut::Close;
    QTest::newRow("destroying the table inside the transaction") << WayOut::Destruction;
}

void TestObjectTableTransactions::unfinishedImportLeavesPreviousRows() {
    QFETCH(WayOut, wayOut);
    TestDatabase db;
    db.setRows(previousImport());
    {
        ObjectTable table(db.path());
        switch (wayOut) {
        case WayOut::Rollback:
            table.begin();
            startImport(table);
            table.rollback();
            QVERIFY(!table.inTransaction());
            break;
        case WayOut::FailureInTransaction:
            try {
                Transaction transaction(table);
                startImport(table);
                throw Failure(Failure::InputPastEnd, QStringLiteral("ファイルの終わりを越えて読もうとしました。"));
            } catch (const Failure&) {
                QVERIFY(!table.inTransaction());
            }
            break;
        case WayOut::Close:
            table.begin();
            startImport(table);
            table.close();
            break;
        case WayOut::Destruction:
            table.begin();
            startImport(table);
            break;
        }
    }
    verifyPreviousRows(db);
}

void TestObjectTableTransactions::killedImportLeavesPreviousRows() {
    TestDatabase db;
    db.setRows(previousImport());
    const qint64 sizeBefore = QFileInfo(db.path()).size();

    QProcess child;
    // Enough rows that SQLite must write some of them into the file itself before the commit.
    child.start(QStringLiteral(KILLED_IMPORT_CHILD), {db.path(), QStringLiteral("100000")});
    QVERIFY(child.waitForStarted());
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT(
        (output += child.readAllStandardOutput()).contains("ready") || child.state() == QProcess::NotRunning, 120000);
    QVERIFY2(output.contains("ready"), child.readAllStandardError().constData());
    child.kill();
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY(QFileInfo(db.path()).size() > sizeBefore);
    QVERIFY(QFileInfo::exists(db.path() + QStringLiteral("-journal")));

    verifyPreviousRows(db);
    {
        ObjectTable table(db.path());
        Transaction transaction(table);
        startImport(table);
        transaction.commit();
    }
    QCOMPARE(db.rows(), nextImport());
}

QTEST_GUILESS_MAIN(TestObjectTableTransactions)
#include "tst_objecttabletransactions.moc"
