#include "CliRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

const QString SampleForm = QStringLiteral(FENWOLD_EXAMPLES_DIR "/frmSearch.frm");

// A copy of the built fenwold-cli in a temporary root/bin, laid out as a package installs it when installed
// is true, run with the user's data folder in root/data.
class PlacedCli {
public:
    explicit PlacedCli(bool installed) {
        const QString bin = path(QStringLiteral("bin"));
        if (QDir().mkpath(bin) && (!installed || QDir().mkpath(path(QStringLiteral("share/fenwold")))) &&
            QFile::copy(cliPath(), bin + QStringLiteral("/fenwold-cli")))
            m_program = bin + QStringLiteral("/fenwold-cli");
        m_environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
    }
    bool placed() const { return !m_program.isEmpty(); }
    QString path(const QString& relative) const { return m_root.filePath(relative); }
    CliRun run(const QStringList& arguments) const { return runCli(arguments, {}, m_program, m_environment); }

private:
    QTemporaryDir m_root;
    QString m_program;
    QProcessEnvironment m_environment = japaneseEnvironment();
};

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
    const PlacedCli cli(installed);
    QVERIFY(cli.placed());

    QCOMPARE(cli.run({QStringLiteral("import"), SampleForm}).exitCode, exitCode);
    QVERIFY(!QFileInfo::exists(cli.path(databaseNotMade)));
    if (databaseMade.isEmpty())
        return;
    QVERIFY(QFileInfo(cli.path(databaseMade)).isFile());
    // The next run finds the rows the import stored, so the database is not made anew.
    const CliRun listed = cli.run({QStringLiteral("objects")});
    QCOMPARE(listed.exitCode, 0);
    QVERIFY2(listed.output.contains(QStringLiteral("lst_結果")), qPrintable(listed.output));
}

void TestCliDatabaseLocation::initDbWithoutPathWhenInstalled() {
    const PlacedCli cli(true);
    QVERIFY(cli.placed());
    const CliRun made = cli.run({QStringLiteral("init-db")});
    QCOMPARE(made.exitCode, 0);
    QCOMPARE(made.output, cli.path(QStringLiteral("data/fenwold/db.mdb")) + QLatin1Char('\n'));
    // Never overwritten, also not by a second init-db.
    const CliRun again = cli.run({QStringLiteral("init-db")});
    QCOMPARE(again.exitCode, 1);
    QVERIFY2(again.errors.startsWith(QStringLiteral("58 ")), qPrintable(again.errors));
}

void TestCliDatabaseLocation::dbOptionWinsWhenInstalled() {
    const PlacedCli cli(true);
    QVERIFY(cli.placed());
    const QString given = cli.path(QStringLiteral("given.mdb"));
    QCOMPARE(cli.run({QStringLiteral("init-db"), given}).exitCode, 0);
    QCOMPARE(cli.run({QStringLiteral("--db"), given, QStringLiteral("import"), SampleForm}).exitCode, 0);
    QVERIFY(!QFileInfo::exists(cli.path(QStringLiteral("data/fenwold/db.mdb"))));
    // A --db file that is missing stays an error: only the default database is made on first use.
    const QString missing = cli.path(QStringLiteral("missing.mdb"));
    QCOMPARE(cli.run({QStringLiteral("--db"), missing, QStringLiteral("import"), SampleForm}).exitCode, 1);
    QVERIFY(!QFileInfo::exists(missing));
}

void TestCliDatabaseLocation::unwritableFolderUsesTheDataFolder() {
    if (geteuid() == 0)
        QSKIP("root may write to any folder, so a read-only one cannot be shown");
    const PlacedCli cli(false);
    QVERIFY(cli.placed());
    const QString bin = cli.path(QStringLiteral("bin"));
    QVERIFY(QFile::setPermissions(bin, QFile::ReadOwner | QFile::ExeOwner));
    const CliRun imported = cli.run({QStringLiteral("import"), SampleForm});
    QFile::setPermissions(bin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(imported.exitCode, 0);
    QVERIFY(QFileInfo(cli.path(QStringLiteral("data/fenwold/db.mdb"))).isFile());
}

QTEST_GUILESS_MAIN(TestCliDatabaseLocation)
#include "tst_clidatabaselocation.moc"
