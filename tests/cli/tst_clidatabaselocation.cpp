#include "CliRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

const QString SampleForm = QStringLiteral(FENWOLD_EXAMPLES_DIR "/frmSearch.frm");

// A copy of the built fenwold-cli in root/bin, laid out as a package installs it when installed is true.
QString placeCli(const QTemporaryDir& root, bool installed) {
    const QString bin = root.filePath(QStringLiteral("bin"));
    if (!QDir().mkpath(bin) || (installed && !QDir().mkpath(root.filePath(QStringLiteral("share/fenwold")))))
        return {};
    const QString program = bin + QStringLiteral("/fenwold-cli");
    return QFile::copy(cliPath(), program) ? program : QString();
}

QProcessEnvironment withDataHome(const QString& dataHome) {
    QProcessEnvironment environment = japaneseEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    return environment;
}

} // namespace

// Where the tool keeps db.mdb without --db: beside itself in a build folder, in the user's data folder once
// installed, made there from the schema on first use; run as a copy of the tool in a laid-out folder.
class TestCliDatabaseLocation : public QObject {
    Q_OBJECT
private slots:
    void importWithoutDb_data();
    void importWithoutDb();
    void initDbWithoutPathWhenInstalled();
    void dbOptionWinsWhenInstalled();
    void unwritableFolderUsesTheDataFolder();
};

void TestCliDatabaseLocation::importWithoutDb_data() {
    QTest::addColumn<bool>("installed");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("databaseMade");
    QTest::addColumn<QString>("databaseNotMade");
    // The build makes db.mdb beside the tool; one that is missing there is an error, never a new file.
    QTest::newRow("build folder") << false << 1 << QString() << QStringLiteral("data/fenwold/db.mdb");
    QTest::newRow("installed") << true << 0 << QStringLiteral("data/fenwold/db.mdb") << QStringLiteral("bin/db.mdb");
}

void TestCliDatabaseLocation::importWithoutDb() {
    QFETCH(bool, installed);
    QFETCH(int, exitCode);
    QFETCH(QString, databaseMade);
    QFETCH(QString, databaseNotMade);
    const QTemporaryDir root;
    const QString program = placeCli(root, installed);
    QVERIFY(!program.isEmpty());
    const QProcessEnvironment environment = withDataHome(root.filePath(QStringLiteral("data")));

    const CliRun imported = runCli({QStringLiteral("import"), SampleForm}, {}, program, environment);
    QCOMPARE(imported.exitCode, exitCode);
    QVERIFY(!QFileInfo::exists(root.filePath(databaseNotMade)));
    if (databaseMade.isEmpty())
        return;
    QVERIFY(QFileInfo(root.filePath(databaseMade)).isFile());
    // The next run finds the rows the import stored, so the database is not made anew.
    const CliRun listed = runCli({QStringLiteral("objects")}, {}, program, environment);
    QCOMPARE(listed.exitCode, 0);
    QVERIFY2(listed.output.contains(QStringLiteral("lst_結果")), qPrintable(listed.output));
}

void TestCliDatabaseLocation::initDbWithoutPathWhenInstalled() {
    const QTemporaryDir root;
    const QString program = placeCli(root, true);
    QVERIFY(!program.isEmpty());
    const QString dataHome = root.filePath(QStringLiteral("data"));
    const CliRun made = runCli({QStringLiteral("init-db")}, {}, program, withDataHome(dataHome));
    QCOMPARE(made.exitCode, 0);
    QCOMPARE(made.output, dataHome + QStringLiteral("/fenwold/db.mdb\n"));
    // Never overwritten, also not by a second init-db.
    const CliRun again = runCli({QStringLiteral("init-db")}, {}, program, withDataHome(dataHome));
    QCOMPARE(again.exitCode, 1);
    QVERIFY2(again.errors.startsWith(QStringLiteral("58 ")), qPrintable(again.errors));
}

void TestCliDatabaseLocation::dbOptionWinsWhenInstalled() {
    const QTemporaryDir root;
    const QString program = placeCli(root, true);
    QVERIFY(!program.isEmpty());
    const QProcessEnvironment environment = withDataHome(root.filePath(QStringLiteral("data")));
    const QString given = root.filePath(QStringLiteral("given.mdb"));
    QCOMPARE(runCli({QStringLiteral("init-db"), given}, {}, program, environment).exitCode, 0);
    QCOMPARE(runCli({QStringLiteral("--db"), given, QStringLiteral("import"), SampleForm}, {}, program, environment)
                 .exitCode,
             0);
    QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("data/fenwold/db.mdb"))));
    // A --db file that is missing stays an error: only the default database is made on first use.
    const CliRun missing = runCli(
        {QStringLiteral("--db"), root.filePath(QStringLiteral("missing.mdb")), QStringLiteral("import"), SampleForm},
        {}, program, environment);
    QCOMPARE(missing.exitCode, 1);
    QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("missing.mdb"))));
}

void TestCliDatabaseLocation::unwritableFolderUsesTheDataFolder() {
    if (geteuid() == 0)
        QSKIP("root may write to any folder, so a read-only one cannot be shown");
    const QTemporaryDir root;
    const QString program = placeCli(root, false);
    QVERIFY(!program.isEmpty());
    const QString bin = root.filePath(QStringLiteral("bin"));
    QVERIFY(QFile::setPermissions(bin, QFile::ReadOwner | QFile::ExeOwner));
    const CliRun imported = runCli({QStringLiteral("import"), SampleForm}, {}, program,
                                   withDataHome(root.filePath(QStringLiteral("data"))));
    QFile::setPermissions(bin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(imported.exitCode, 0);
    QVERIFY(QFileInfo(root.filePath(QStringLiteral("data/fenwold/db.mdb"))).isFile());
}

QTEST_GUILESS_MAIN(TestCliDatabaseLocation)
#include "tst_clidatabaselocation.moc"
