#include "ApplyFixtures.h"
#include "CliRun.h"

#include "Failure.h"
#include "SafeReplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// fenwold-cli apply on copies of the sample project in a temporary folder, as a user or a build script runs it:
// the files it writes, keeps, refuses and leaves alone, and a kill at any moment.
class TestApplyFiles : public QObject {
    Q_OBJECT
private slots:
    void init();
    void sampleProjectWithOneRefused();
    void procedureAndOutputAreTheWrittenText();
    void editedPlanComesBackFromPlan();
    void backups_data();
    void backups();
    void readOnly_data();
    void readOnly();
    void fileChangedUnderneath();
    void symbolicLinkAndPermissionsKept();
    void dryRunAndCheck();
    void killedAtRandomMoments();

private:
    QString copy(const QString& name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The files of the folder that an apply might leave: its temporary files.
QStringList leftovers(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.fenwold-new")}, QDir::Files | QDir::Hidden);
}

// The resize procedure in the file, from its Sub line to its End Sub line's line end.
QByteArray procedureIn(const QByteArray& bytes) {
    const qsizetype begin = bytes.indexOf("Private Sub Form_Resize()");
    const qsizetype end = bytes.indexOf("End Sub\r\n", begin);
    return begin < 0 || end < 0 ? QByteArray() : bytes.sliced(begin, end + 9 - begin);
}

const QByteArray HandWritten = "Private Sub Form_Resize()\r\n    txtNote.Width = Me.ScaleWidth - 240\r\nEnd Sub";

} // namespace

void TestApplyFiles::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    for (const QString& name : QDir(QStringLiteral(FENWOLD_EXAMPLES_DIR)).entryList({"*.frm", "*.vbp"}))
        QVERIFY(QFile::copy(QStringLiteral(FENWOLD_EXAMPLES_DIR "/") + name, copy(name)));
}

// One line per form; a form with its own Form_Resize is refused, the others are written all the same, and the
// rows they import to stay. A second run finds them current and rewrites none.
void TestApplyFiles::sampleProjectWithOneRefused() {
    QByteArray detail = bytesOf(copy("frmDetail.frm"));
    detail.replace("Private Sub Form_Resize()\r\n\r\nEnd Sub", HandWritten);
    writeBytes(copy("frmDetail.frm"), detail);
    QMap<QString, QByteArray> before;
    for (const QString name : {"frmMain.frm", "frmSearch.frm", "frmAbout.frm"})
        before[name] = bytesOf(copy(name));

    const CliRun run = runCli({"apply", copy("AddressBook.vbp")});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.output,
             lines({copy("frmAbout.frm") + ": 何もしません (大きさの変わらないフォームか、RULE がありません)",
                    copy("frmMain.frm") + ": 書き込みました", copy("frmSearch.frm") + ": 書き込みました"}));
    const qsizetype line = detail.left(detail.indexOf(HandWritten)).count('\n') + 1;
    QCOMPARE(run.errors,
             copy("frmDetail.frm") + QStringLiteral(": 拒否しました: %1 行目からの Form_Resize は Fenwold が"
                                                    "書いたものではありません (置き換えるには --replace)\n")
                                         .arg(line));
    QCOMPARE(bytesOf(copy("frmDetail.frm")), detail);
    QCOMPARE(bytesOf(copy("frmAbout.frm")), before["frmAbout.frm"]);
    QVERIFY(!QFile::exists(copy("frmDetail.frm.bak")) && !QFile::exists(copy("frmAbout.frm.bak")));
    for (const QString name : {"frmMain.frm", "frmSearch.frm"}) {
        QVERIFY(importedRows(bytesOf(copy(name))) == importedRows(before[name]));
        QCOMPARE(bytesOf(copy(name) + ".bak"), before[name]);
    }

    const QFileInfo written(copy("frmMain.frm"));
    const ino_t inode = [&] {
        struct stat status {};
        ::stat(QFile::encodeName(copy("frmMain.frm")).constData(), &status);
        return status.st_ino;
    }();
    const CliRun again = runCli({"apply", copy("AddressBook.vbp"), "--replace"});
    QCOMPARE(again.exitCode, 0);
    QVERIFY2(again.output.contains(copy("frmMain.frm") + ": 最新です (変更なし)\n"), qPrintable(again.output));
    QVERIFY(again.output.contains(copy("frmDetail.frm") + ": 書き込みました\n"));
    struct stat status {};
    ::stat(QFile::encodeName(copy("frmMain.frm")).constData(), &status);
    QCOMPARE(status.st_ino, inode);
    QCOMPARE(QFileInfo(copy("frmMain.frm")).lastModified(), written.lastModified());
    QCOMPARE(bytesOf(copy("frmDetail.frm.bak")), detail);
}

// The file holds exactly the text procedure prints, in CP932 and CR LF, and --output writes those bytes.
void TestApplyFiles::procedureAndOutputAreTheWrittenText() {
    QCOMPARE(runCli({"apply", copy("frmSearch.frm")}).exitCode, 0);
    const QByteArray file = bytesOf(copy("frmSearch.frm"));
    const CliRun procedure = runCli({"procedure", copy("frmSearch.frm")});
    QCOMPARE(procedure.exitCode, 0);
    QCOMPARE(QStringDecoder("windows-31j").decode(procedureIn(file)), procedure.output);
    QCOMPARE(runCli({"procedure", copy("frmSearch.frm"), "--output", copy("out.bas")}).exitCode, 0);
    QCOMPARE(bytesOf(copy("out.bas")), procedureIn(file));
    QCOMPARE(file.count("Form_Resize()"), 1);
}

void TestApplyFiles::editedPlanComesBackFromPlan() {
    const QString plan =
        QStringLiteral("lst_結果 width\nchk_大小\nCmd_閉じる bottom\nCmd_検索 right\ntxt_キーワード width\n"
                       "lbl_キーワード\n");
    writeBytes(copy("edited.plan"), plan.toUtf8());
    QCOMPARE(runCli({"apply", copy("frmSearch.frm"), "--plan", copy("edited.plan")}).exitCode, 0);
    const CliRun read = runCli({"plan", copy("frmSearch.frm")});
    QCOMPARE(read.exitCode, 0);
    QCOMPARE(read.output, plan);
    QCOMPARE(runCli({"apply", copy("frmSearch.frm")}).output, copy("frmSearch.frm") + ": 最新です (変更なし)\n");
}

// FORM.frm.bak holds the file from before Fenwold first wrote it: never overwritten, and not made with --no-backup.
void TestApplyFiles::backups_data() {
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("made");
    QTest::newRow("the first write keeps one") << QByteArray() << QStringList{} << true;
    QTest::newRow("an existing one stays") << QByteArray("older") << QStringList{} << false;
    QTest::newRow("--no-backup") << QByteArray() << QStringList{"--no-backup"} << false;
}

void TestApplyFiles::backups() {
    QFETCH(QByteArray, existing);
    QFETCH(QStringList, options);
    QFETCH(bool, made);
    const QByteArray original = bytesOf(copy("frmSearch.frm"));
    if (!existing.isEmpty())
        writeBytes(copy("frmSearch.frm.bak"), existing);
    writeBytes(copy("edited.plan"), "lst_結果 width\n");
    QCOMPARE(runCli(QStringList{"apply", copy("frmSearch.frm")} + options).exitCode, 0);
    QCOMPARE(runCli(QStringList{"apply", copy("frmSearch.frm"), "--plan", copy("edited.plan")} + options).exitCode, 0);
    QVERIFY(bytesOf(copy("frmSearch.frm")) != original);
    QCOMPARE(QFile::exists(copy("frmSearch.frm.bak")), made || !existing.isEmpty());
    if (QFile::exists(copy("frmSearch.frm.bak")))
        QCOMPARE(bytesOf(copy("frmSearch.frm.bak")), made ? original : existing);
}

// A read-only file or folder fails with permission denied (70) and nothing changes, for the superuser too.
void TestApplyFiles::readOnly_data() {
    QTest::addColumn<bool>("folder");
    QTest::newRow("file") << false;
    QTest::newRow("folder") << true;
}

void TestApplyFiles::readOnly() {
    QFETCH(bool, folder);
    const QString path = folder ? m_dir->path() : copy("frmSearch.frm");
    const QByteArray original = bytesOf(copy("frmSearch.frm"));
    const QFileDevice::Permissions permissions = QFile::permissions(path);
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup));
    const CliRun run = runCli({"apply", copy("frmSearch.frm")});
    QFile::setPermissions(path, permissions);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.startsWith(copy("frmSearch.frm") + ": 失敗しました: 70 "), qPrintable(run.errors));
    QCOMPARE(bytesOf(copy("frmSearch.frm")), original);
    QCOMPARE(leftovers(m_dir->path()), QStringList());
    QVERIFY(!QFile::exists(copy("frmSearch.frm.bak")));
}

// A change between the reading and the rename (here by another program) is found: 75, the other's bytes stay.
void TestApplyFiles::fileChangedUnderneath() {
    FileReplacement replacement(copy("frmSearch.frm"));
    const FileSnapshot& snapshot = replacement.snapshot();
    QByteArray theirs = snapshot.bytes;
    theirs.replace("Option Explicit", "Option Explicit\r\nDim x");
    writeBytes(copy("frmSearch.frm"), theirs);
    try {
        replacement.commit(snapshot.bytes + "' mine\r\n", {true, true});
        QFAIL("replaced a file that changed");
    } catch (const Failure& failure) {
        QCOMPARE(failure.number(), int(Failure::PathFileAccess));
    }
    QCOMPARE(bytesOf(copy("frmSearch.frm")), theirs);
    QCOMPARE(leftovers(m_dir->path()), QStringList());
    QVERIFY(!QFile::exists(copy("frmSearch.frm.bak")));
}

// Through a symbolic link the file it names is written and the link stays; the file keeps its permissions.
void TestApplyFiles::symbolicLinkAndPermissionsKept() {
    QVERIFY(QDir(m_dir->path()).mkdir("real"));
    QVERIFY(QFile::rename(copy("frmSearch.frm"), copy("real/frmSearch.frm")));
    QVERIFY(QFile::link(copy("real/frmSearch.frm"), copy("frmSearch.frm")));
    QCOMPARE(::chmod(QFile::encodeName(copy("real/frmSearch.frm")).constData(), 0640), 0);
    const QByteArray original = bytesOf(copy("real/frmSearch.frm"));
    QCOMPARE(runCli({"apply", copy("frmSearch.frm")}).exitCode, 0);
    QVERIFY(QFileInfo(copy("frmSearch.frm")).isSymLink());
    QVERIFY(bytesOf(copy("real/frmSearch.frm")) != original);
    QCOMPARE(bytesOf(copy("real/frmSearch.frm.bak")), original);
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(copy("real/frmSearch.frm")).constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, 0640u);
}

// --dry-run prints the one changed region as a unified diff in UTF-8 and writes nothing; --check only says so.
void TestApplyFiles::dryRunAndCheck() {
    const QByteArray original = bytesOf(copy("frmSearch.frm"));
    const CliRun dry = runCli({"apply", copy("frmSearch.frm"), "--dry-run"});
    QCOMPARE(dry.exitCode, 0);
    QVERIFY(dry.utf8);
    const QString header = QStringLiteral("--- %1\n+++ %1\n@@ -76,7 +76,").arg(copy("frmSearch.frm"));
    QVERIFY2(dry.output.startsWith(header), qPrintable(dry.output));
    QVERIFY(dry.output.contains(QStringLiteral(" Private Sub Form_Resize()\n-\n+    ' Written by Fenwold")));
    QVERIFY2(dry.output.contains(QStringLiteral("\n+    lst_結果.Move lst_結果.Left, lst_結果.Top, W - 240, H - ")),
             qPrintable(dry.output));
    QVERIFY(dry.output.endsWith(QStringLiteral(" End Sub\n \n Private Sub Cmd_閉じる_Click()\n")));
    const CliRun check = runCli({"apply", copy("frmSearch.frm"), "--check"});
    QCOMPARE(check.exitCode, 1);
    QCOMPARE(check.output, copy("frmSearch.frm") + ": 変わります\n");
    QCOMPARE(bytesOf(copy("frmSearch.frm")), original);
    QVERIFY(!QFile::exists(copy("frmSearch.frm.bak")));
    QCOMPARE(runCli({"apply", copy("frmSearch.frm")}).exitCode, 0);
    QCOMPARE(runCli({"apply", copy("frmSearch.frm"), "--check"}).exitCode, 0);
    QCOMPARE(runCli({"apply", copy("frmSearch.frm"), "--dry-run"}).output, QString());
}

// Killed at random moments while applying a large form: the file is always the old one or the new one, whole,
// and the next apply removes what the kill left.
void TestApplyFiles::killedAtRandomMoments() {
    QByteArray large = bytesOf(copy("frmSearch.frm"));
    QByteArray labels;
    for (int i = 0; i < 20000; ++i)
        labels += "   Begin VB.Label lblMany" + QByteArray::number(i) +
                  " \r\n      Height = 255\r\n      Left = 120\r\n      Top = 120\r\n      Width = 615\r\n   End\r\n";
    large.insert(large.indexOf("End\r\nAttribute VB_Name"), labels);
    const QString form = copy("Large.frm");
    writeBytes(form, large);
    const std::vector<ObjectRow> rows = importedRows(large);
    QElapsedTimer took;
    took.start();
    QCOMPARE(runCli({"apply", form, "--no-backup"}).exitCode, 0);
    // Kills spread over the whole run and a little beyond.
    const int span = int(took.elapsed()) * 5 / 4 + 1;
    const QByteArray applied = bytesOf(form);
    QVERIFY(applied != large);

    for (int round = 0; round < 12; ++round) {
        writeBytes(form, large);
        QProcess apply;
        apply.setProcessEnvironment(japaneseEnvironment());
        apply.start(cliPath(), {"apply", form, "--no-backup"});
        QVERIFY(apply.waitForStarted());
        QTest::qWait(int(QRandomGenerator::global()->bounded(span)));
        apply.kill();
        QVERIFY(apply.waitForFinished(60000) || apply.state() == QProcess::NotRunning);
        const QByteArray now = bytesOf(form);
        QVERIFY2(now == large || now == applied, qPrintable(QStringLiteral("round %1: a mix").arg(round)));
        QVERIFY(importedRows(now) == rows);
    }
    QCOMPARE(runCli({"apply", form, "--no-backup"}).exitCode, 0);
    QCOMPARE(bytesOf(form), applied);
    QCOMPARE(leftovers(m_dir->path()), QStringList());
}

QTEST_GUILESS_MAIN(TestApplyFiles)
#include "tst_applyfiles.moc"
