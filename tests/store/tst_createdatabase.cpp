#include "CreateDatabase.h"
#include "NoneMark.h"
#include "ObjectTable.h"
#include "TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using MakeFile = std::function<QString(const QTemporaryDir& dir)>;
Q_DECLARE_METATYPE(MakeFile)

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCreateDatabase : public QObject {
    Q_OBJECT

private slots:
    void createsTheTableFromTheSchema();
    void refusesToCreate_data();
    void refusesToCreate();
};

void TestCreateDatabase::createsTheTableFromTheSchema() {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("db.mdb"));
    CreateObjectDatabase(path);
    ObjectTable table(path);
    QVERIFY(table.ListObjects().atEnd());
    Transaction transaction(table);
    table.InsertObject(makeRow("Form1", NoneMark, 0, "VB.Form", NoneMark, NoneMark, "", 3000, 0, 0, 4800));
    transaction.commit();
    // The names compare without regard to case, as the schema declares.
    QVERIFY(!table.FindObjectWithOwner("FORM1", NoneMark).atEnd());
}

void TestCreateDatabase::refusesToCreate_data() {
    QTest::addColumn<MakeFile>("make");
    QTest::addColumn<int>("number");
    QTest::newRow("a database in use is not overwritten") << MakeFile([](const QTemporaryDir& dir) {
        const QString path = dir.filePath(QStringLiteral("db.mdb"));
        TestDatabase db;
        db.setRows({makeRow("Form1", NoneMark, 0, "VB.Form", NoneMark, NoneMark, "使用中", 1, 2, 3, 4)});
        QFile::copy(db.path(), path);
        return path;
    }) << 58;
    QTest::newRow("another file of that name is not overwritten") << MakeFile([](const QTemporaryDir& dir) {
        const QString path = dir.filePath(QStringLiteral("db.mdb"));
        QFile::copy(QStringLiteral(FENWOLD_SCHEMA_FILE), path);
        return path;
    }) << 58;
    QTest::newRow("a folder that does not exist")
        << MakeFile([](const QTemporaryDir& dir) { return dir.filePath(QStringLiteral("missing/db.mdb")); }) << 75;
}

void TestCreateDatabase::refusesToCreate() {
    QFETCH(MakeFile, make);
    QFETCH(int, number);
    const QTemporaryDir dir;
    const QString path = make(dir);
    const bool existed = QFile::exists(path);
    const QByteArray before = contents(path);
    try {
        CreateObjectDatabase(path);
        QFAIL("the database was created");
    } catch (const Failure& failure) {
        QCOMPARE(failure.number(), number);
        QVERIFY2(failure.description().contains(path), qPrintable(failure.description()));
    }
    QCOMPARE(QFile::exists(path), existed);
    QCOMPARE(contents(path), before);
}

QTEST_GUILESS_MAIN(TestCreateDatabase)
#include "tst_createdatabase.moc"
