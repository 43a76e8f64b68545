#include "NoneMark.h"
#include "ObjectTable.h"
#include "RawDatabase.h"
#include "TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

using MakeFile = std::function<void(const QString& path)>;
Q_DECLARE_METATYPE(MakeFile)

namespace {

constexpr std::chrono::milliseconds shortTimeout{100};

int openFileDescriptors() {
    return int(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The first page of an Access file: a version word and the engine's name.
QByteArray accessHeader(const char* engine) {
    return QByteArray::fromHex("00010000") + QByteArray(engine) + QByteArray(4096, '\0');
}

QByteArray randomBytes() {
    QRandomGenerator generator(20240611);
    QByteArray bytes(4096, '\0');
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

std::vector<ObjectRow> previousImport() {
    return {makeRow("Form1", NoneMark, 0, "VB.Form", NoneMark, NoneMark, "前回", 3000, 0, 0, 4800),
            makeRow("cmdOK", NoneMark, 1, "VB.CommandButton", "Form1", NoneMark, "OK", 375, 120, 120, 1215)};
}

enum class Holder { ExclusiveLock, Import, OpenListing };

// What another program holds on the database while this one imports.
struct OtherProgram {
    std::optional<RawDatabase> raw;
    std::optional<ObjectTable> table;
    std::optional<ResultSet> listing;

    OtherProgram(const QString& path, Holder holder) {
        switch (holder) {
        case Holder::ExclusiveLock:
            raw.emplace(path);
            raw->exec("BEGIN EXCLUSIVE");
            break;
        case Holder::Import:
            table.emplace(path);
            table->begin();
            table->ClearObjects();
            break;
        case Holder::OpenListing:
            table.emplace(path);
            listing.emplace(table->ListObjects());
            break;
        }
    }
};

} // namespace

Q_DECLARE_METATYPE(Holder)

class TestObjectTableFailures : public QObject {
    Q_OBJECT

private slots:
    void openFailures_data();
    void openFailures();
    void lockedDatabase_data();
    void lockedDatabase();
};

void TestObjectTableFailures::openFailures_data() {
    QTest::addColumn<MakeFile>("make");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("phrase");
    QTest::newRow("a missing file") << MakeFile([](const QString&) {}) << 53 << "見つかりません";
    QTest::newRow("a file of random bytes") << MakeFile([](const QString& path) { writeFile(path, randomBytes()); })
                                            << 26 << "SQLite のデータベース ファイルではないか、壊れています";
    QTest::newRow("a Jet database copied from Windows")
        << MakeFile([](const QString& path) { writeFile(path, accessHeader("Standard Jet DB")); }) << 26
        << "Access/Jet のデータベース ファイル";
    QTest::newRow("an ACE database copied from Windows")
        << MakeFile([](const QString& path) { writeFile(path, accessHeader("Standard ACE DB")); }) << 26
        << "Access/Jet のデータベース ファイル";
    QTest::newRow("an empty file, an empty database without OBJTBL")
        << MakeFile([](const QString& path) { writeFile(path, QByteArray()); }) << 3078 << "OBJTBL がありません";
    QTest::newRow("a database with other tables only")
        << MakeFile([](const QString& path) { RawDatabase(path, true).exec("CREATE TABLE OTHERTBL (X TEXT)"); }) << 3078
        << "OBJTBL がありません";
    QTest::newRow("an OBJTBL without the columns")
        << MakeFile([](const QString& path) { RawDatabase(path, true).exec("CREATE TABLE OBJTBL (OBJNAME TEXT)"); })
        << 1 << "OBJINDEX";
    QTest::newRow("a folder in its place")
        << MakeFile([](const QString& path) { QVERIFY(QDir().mkdir(path)); }) << 75 << "フォルダーです";
}

void TestObjectTableFailures::openFailures() {
    QFETCH(MakeFile, make);
    QFETCH(int, number);
    QFETCH(QString, phrase);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("db.mdb"));
    make(path);
    const int descriptorsBefore = openFileDescriptors();
    try {
        ObjectTable table(path);
        QFAIL("the database opened");
    } catch (const Failure& failure) {
        QCOMPARE(failure.number(), number);
        QVERIFY2(failure.description().contains(path), qPrintable(failure.description()));
        QVERIFY2(failure.description().contains(phrase), qPrintable(failure.description()));
    }
    QCOMPARE(openFileDescriptors(), descriptorsBefore);
}

void TestObjectTableFailures::lockedDatabase_data() {
    QTest::addColumn<Holder>("holder");
    QTest::addColumn<QString>("failingStep");
    QTest::newRow("another program's exclusive lock stops the open") << Holder::ExclusiveLock << "open";
    QTest::newRow("another program's import stops the begin") << Holder::Import << "begin";
    QTest::newRow("another program's unfinished listing stops the commit") << Holder::OpenListing << "commit";
}

void TestObjectTableFailures::lockedDatabase() {
    QFETCH(Holder, holder);
    QFETCH(QString, failingStep);
    TestDatabase db;
    db.setRows(previousImport());
    {
        const OtherProgram other(db.path(), holder);
        QString step = QStringLiteral("open");
        try {
            ObjectTable table(db.path(), shortTimeout);
            step = QStringLiteral("begin");
            Transaction transaction(table);
            step = QStringLiteral("insert");
            table.ClearObjects();
            table.InsertObject(makeRow("Form2", NoneMark, 0, "VB.Form", NoneMark, NoneMark, "", 1, 2, 3, 4));
            step = QStringLiteral("commit");
            transaction.commit();
            QFAIL("the import went through the lock");
        } catch (const Failure& failure) {
            QCOMPARE(step, failingStep);
            QCOMPARE(failure.number(), 5);
            QVERIFY2(failure.description().contains(db.path()), qPrintable(failure.description()));
            QVERIFY2(failure.description().contains("ロックされています"), qPrintable(failure.description()));
            QVERIFY2(failure.description().contains("別のプログラムが使用中"), qPrintable(failure.description()));
        }
    }
    QCOMPARE(db.rows(), previousImport());
}

QTEST_GUILESS_MAIN(TestObjectTableFailures)
#include "tst_objecttablefailures.moc"
