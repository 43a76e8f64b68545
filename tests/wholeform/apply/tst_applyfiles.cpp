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

#include <sys/file.h>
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
    void backupKeptThroughWritesInPlace_data();
    void backupKeptThroughWritesInPlace();
    void handEditKeptThroughReplace();
    void outputNeverOverTheFileRead_data();
    void outputNeverOverTheFileRead();
    void notAProjectAndNoForms_data();
    void notAProjectAndNoForms();
    void eightAppliesAtOnce();
    void readOnly_data();
    void readOnly();
    void fileChangedUnderneath();
    void secondCommitWritesNothing();
    void wholeFileShorterThanALock_data();
    void wholeFileShorterThanALock();
    void symbolicLinkAndPermissionsKept();
    void dryRunAndCheck();
    void killedAtRandomMoments();
    void killedAfterItsRenameLeavesNothingOnceCurrent();

private:
    QString copy(const QString& name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

ino_t inodeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The files of the folder that an apply might leave: its temporary files and its lock.
QStringList leftovers(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral(".*.fenwold-*")}, QDir::Files | QDir::Hidden | QDir::System);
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
    QVERIFY2(again.output.contains(copy("frmDetail.frm") + ": 書き込みました。置き換えたプロシージャは " +
                                   copy("frmDetail.frm.bak") + " に残しています\n"),
             qPrintable(again.output));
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

// An editor that saves the form in place, through its name or another hard link to it, after the apply: the
// backup keeps the bytes from before. It is the original file itself where that has no other name, else a copy.
void TestApplyFiles::backupKeptThroughWritesInPlace_data() {
    QTest::addColumn<QString>("otherName");
    QTest::newRow("the form's only name") << QString();
    QTest::newRow("a second hard link to the form") << QStringLiteral("shared.frm");
}

void TestApplyFiles::backupKeptThroughWritesInPlace() {
    QFETCH(QString, otherName);
    const QString form = copy("frmSearch.frm");
    const QByteArray original = bytesOf(form);
    const ino_t originalInode = inodeOf(form);
    if (!otherName.isEmpty())
        QCOMPARE(::link(QFile::encodeName(form).constData(), QFile::encodeName(copy(otherName)).constData()), 0);
    QCOMPARE(runCli({"apply", form}).exitCode, 0);
    QCOMPARE(inodeOf(form + ".bak") == originalInode, otherName.isEmpty());
    writeBytes(form, "saved in place");
    if (!otherName.isEmpty()) {
        QCOMPARE(bytesOf(copy(otherName)), original);
        writeBytes(copy(otherName), "saved in place through the other name");
    }
    QCOMPARE(bytesOf(form + ".bak"), original);
    QCOMPARE(leftovers(m_dir->path()), QStringList());
}

// A procedure edited by hand after Fenwold wrote it, replaced with --replace: the edit is kept in a numbered
// backup that the line names, and FORM.frm.bak stays the file from before Fenwold first wrote it; so does a
// second edit, in the next number, and --no-backup keeps it too.
void TestApplyFiles::handEditKeptThroughReplace() {
    const QString form = copy("frmSearch.frm");
    const QByteArray original = bytesOf(form);
    QCOMPARE(runCli({"apply", form}).exitCode, 0);
    QStringList options;
    for (int number = 1; number <= 3; ++number) {
        QByteArray edited = bytesOf(form);
        const QByteArray dim = "Dim W As Single, H As Single\r\n";
        const qsizetype at = edited.indexOf(dim);
        QVERIFY(at > 0);
        edited.insert(at + dim.size(), "    Debug.Print " + QByteArray::number(number) + "\r\n");
        writeBytes(form, edited);
        const CliRun refused = runCli(QStringList{"apply", form} + options);
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.errors.contains("変更されています (置き換えるには --replace)"), qPrintable(refused.errors));
        const QString kept = form + QStringLiteral(".~%1~").arg(number);
        const CliRun replaced = runCli(QStringList{"apply", form, "--replace"} + options);
        QCOMPARE(replaced.exitCode, 0);
        QCOMPARE(replaced.output, form + ": 書き込みました。置き換えたプロシージャは " + kept + " に残しています\n");
        QCOMPARE(bytesOf(kept), edited);
        QCOMPARE(bytesOf(form + ".bak"), original);
        QVERIFY(!bytesOf(form).contains("Debug.Print"));
        options = QStringList{"--no-backup"};
    }
}

// --output and --png never write over a file the command reads, whatever names it; another file is replaced
// whole, keeping its permissions.
void TestApplyFiles::outputNeverOverTheFileRead_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("refused");
    QTest::newRow("--output: the form") << QStringList{"procedure", "frmSearch.frm", "--output", "frmSearch.frm"}
                                        << "frmSearch.frm" << true;
    QTest::newRow("--output: the form by another spelling")
        << QStringList{"procedure", "frmSearch.frm", "--output", "./sub/../frmSearch.frm"} << "frmSearch.frm" << true;
    QTest::newRow("--output: a symbolic link to the form")
        << QStringList{"procedure", "frmSearch.frm", "--output", "link.frm"} << "frmSearch.frm" << true;
    QTest::newRow("--output: a hard link to the form")
        << QStringList{"procedure", "frmSearch.frm", "--output", "hard.frm"} << "frmSearch.frm" << true;
    QTest::newRow("--output: the plan read")
        << QStringList{"procedure", "frmSearch.frm", "--plan", "my.plan", "--output", "my.plan"} << "my.plan" << true;
    QTest::newRow("--png: the form") << QStringList{"preview",   "frmSearch.frm", "--size",
                                                    "9000x6000", "--png",         "frmSearch.frm"}
                                     << "frmSearch.frm" << true;
    QTest::newRow("--png: a symbolic link to the form")
        << QStringList{"preview", "frmSearch.frm", "--size", "9000x6000", "--png", "link.frm"} << "frmSearch.frm"
        << true;
    QTest::newRow("--png: the form's .frx")
        << QStringList{"preview", "frmSearch.frm", "--size", "9000x6000", "--png", "FRMSEARCH.FRX"} << "FRMSEARCH.FRX"
        << true;
    QTest::newRow("--output: another file")
        << QStringList{"procedure", "frmSearch.frm", "--output", "other.bas"} << "other.bas" << false;
    QTest::newRow("--png: another file") << QStringList{"preview",   "frmSearch.frm", "--size",
                                                        "9000x6000", "--png",         "other.bas"}
                                         << "other.bas" << false;
}

void TestApplyFiles::outputNeverOverTheFileRead() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, target);
    QFETCH(bool, refused);
    QVERIFY(QDir(m_dir->path()).mkdir("sub"));
    QVERIFY(QFile::link(copy("frmSearch.frm"), copy("link.frm")));
    QCOMPARE(
        ::link(QFile::encodeName(copy("frmSearch.frm")).constData(), QFile::encodeName(copy("hard.frm")).constData()),
        0);
    writeBytes(copy("my.plan"), "lst_結果 width\n");
    writeBytes(copy("other.bas"), "older");
    writeBytes(copy("FRMSEARCH.FRX"), QByteArray(16, '\0'));
    QCOMPARE(::chmod(QFile::encodeName(copy("other.bas")).constData(), 0640), 0);
    const QByteArray before = bytesOf(copy(target));
    const CliRun run = runCli(arguments, m_dir->path());
    QCOMPARE(run.exitCode, refused ? 1 : 0);
    QCOMPARE(leftovers(m_dir->path()), QStringList());
    if (refused) {
        QVERIFY2(run.errors.contains("同じファイルです。何も書き込んでいません"), qPrintable(run.errors));
        QCOMPARE(bytesOf(copy(target)), before);
        return;
    }
    const QByteArray after = bytesOf(copy(target));
    QVERIFY(
        after.startsWith(arguments[0] == "preview" ? QByteArray("\x89PNG") : QByteArray("Private Sub Form_Resize")));
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(copy(target)).constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, 0640u);
}

// A .vbp that is no project fails as forms does; one without forms says so and succeeds; --check says what it
// checked.
void TestApplyFiles::notAProjectAndNoForms_data() {
    QTest::addColumn<QByteArray>("project");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errors");
    const QByteArray notProject = "[Settings]\r\nColor=1\r\n";
    const QByteArray noForms = "Type=Exe\r\nModule=Main; Main.bas\r\n";
    QTest::newRow("no project") << notProject << QStringList{} << 1 << "321 ファイル形式が不正です: ";
    QTest::newRow("no project, --check") << notProject << QStringList{"--check"} << 1 << "321 ファイル形式が不正です: ";
    QTest::newRow("no forms") << noForms << QStringList{} << 0 << "にはフォームがありません。何もしていません\n";
    QTest::newRow("no forms, --check") << noForms << QStringList{"--check"} << 0 << "0 個のフォームを確かめました\n";
}

void TestApplyFiles::notAProjectAndNoForms() {
    QFETCH(QByteArray, project);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, errors);
    writeBytes(copy("Odd.vbp"), project);
    const CliRun run = runCli(QStringList{"apply", copy("Odd.vbp")} + options);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.errors.contains(errors), qPrintable(run.errors));
    QCOMPARE(run.output, QString());
    if (exitCode != 0)
        QCOMPARE(runCli({"forms", copy("Odd.vbp")}).errors, run.errors);
}

// Eight applies of one project at once: each form ends whole and new, each run's every line is true (written,
// current, or being written by another process, which it then left alone), and nothing is left behind.
void TestApplyFiles::eightAppliesAtOnce() {
    QTemporaryDir twin;
    for (const QString& name : QDir(m_dir->path()).entryList({"*.frm", "*.vbp"}))
        QVERIFY(QFile::copy(copy(name), twin.filePath(name)));
    const CliRun alone = runCli({"apply", twin.filePath("AddressBook.vbp")});
    QCOMPARE(alone.exitCode, 0);
    const qsizetype toWrite = alone.output.count(": 書き込みました\n");
    QVERIFY(toWrite > 1);
    std::vector<std::unique_ptr<QProcess>> runs;
    for (int i = 0; i < 8; ++i) {
        runs.push_back(std::make_unique<QProcess>());
        runs.back()->setProcessEnvironment(japaneseEnvironment());
        runs.back()->start(cliPath(), {"apply", copy("AddressBook.vbp")});
    }
    int written = 0;
    for (const auto& run : runs) {
        QVERIFY(run->waitForFinished(60000));
        const QString output = QString::fromUtf8(run->readAllStandardOutput());
        const QString errors = QString::fromUtf8(run->readAllStandardError());
        QCOMPARE(run->exitCode(), errors.contains("が書き込み中です") ? 1 : 0);
        for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts)) {
            QVERIFY2(line.endsWith(": 書き込みました") || line.endsWith(": 最新です (変更なし)") ||
                         line.endsWith(": 何もしません (大きさの変わらないフォームか、RULE がありません)"),
                     qPrintable(line));
            written += line.endsWith(": 書き込みました") ? 1 : 0;
        }
        for (const QString& line : errors.split(u'\n', Qt::SkipEmptyParts))
            QVERIFY2(line.contains("が書き込み中です。何も書き込んでいません"), qPrintable(line));
    }
    QCOMPARE(written, toWrite);
    for (const QString& name : QDir(twin.path()).entryList({"*.frm", "*.bak"}))
        QCOMPARE(bytesOf(copy(name)), bytesOf(twin.filePath(name)));
    QCOMPARE(leftovers(m_dir->path()), QStringList());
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
    QByteArray theirs;
    {
        FileReplacement replacement(copy("frmSearch.frm"));
        const FileSnapshot& snapshot = replacement.snapshot();
        theirs = snapshot.bytes;
        theirs.replace("Option Explicit", "Option Explicit\r\nDim x");
        writeBytes(copy("frmSearch.frm"), theirs);
        try {
            replacement.commit(snapshot.bytes + "' mine\r\n", {true, true});
            QFAIL("replaced a file that changed");
        } catch (const Failure& failure) {
            QCOMPARE(failure.number(), int(Failure::PathFileAccess));
        }
    }
    QCOMPARE(bytesOf(copy("frmSearch.frm")), theirs);
    QCOMPARE(leftovers(m_dir->path()), QStringList());
    QVERIFY(!QFile::exists(copy("frmSearch.frm.bak")));
}

// A replacement that has put its file in place writes nothing more: its lock's file is the form now, and a second
// commit through it would write the form in place, under the backup's feet.
void TestApplyFiles::secondCommitWritesNothing() {
    const QString form = copy("frmSearch.frm");
    const QByteArray original = bytesOf(form);
    FileReplacement replacement(form);
    QCOMPARE(replacement.commit(original + "' first\r\n", {true, true}), form + ".bak");
    try {
        replacement.commit("second", {true, true});
        QFAIL("committed twice");
    } catch (const Failure& failure) {
        QCOMPARE(failure.number(), int(Failure::PathFileAccess));
    }
    QCOMPARE(bytesOf(form), original + "' first\r\n");
    QCOMPARE(bytesOf(form + ".bak"), original);
    QCOMPARE(leftovers(m_dir->path()), QStringList());
}

// The whole file as given, however short, where there was one and where there was none: the lock's file that it
// is written to first held the writer's process id.
void TestApplyFiles::wholeFileShorterThanALock_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("existing");
    QTest::newRow("empty, over a file") << QByteArray() << true;
    QTest::newRow("one byte, over a file") << QByteArray("1") << true;
    QTest::newRow("empty, a new file") << QByteArray() << false;
    QTest::newRow("one byte, a new file") << QByteArray("1") << false;
}

void TestApplyFiles::wholeFileShorterThanALock() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, existing);
    const QString path = existing ? copy("frmSearch.frm") : copy("new.bas");
    saveWholeFile(path, bytes);
    QCOMPARE(bytesOf(path), bytes);
    QCOMPARE(QFileInfo(path).size(), bytes.size());
    QCOMPARE(leftovers(m_dir->path()), QStringList());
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

    // The seed replays a failing run: FENWOLD_KILL_SEED=N.
    const quint32 seed = qEnvironmentVariableIsSet("FENWOLD_KILL_SEED")
                             ? quint32(qEnvironmentVariableIntValue("FENWOLD_KILL_SEED"))
                             : QRandomGenerator::system()->generate();
    qInfo("killed at random moments: seed %u", seed);
    QRandomGenerator random(seed);
    for (int round = 0; round < 12; ++round) {
        writeBytes(form, large);
        QProcess apply;
        apply.setProcessEnvironment(japaneseEnvironment());
        apply.start(cliPath(), {"apply", form, "--no-backup"});
        QVERIFY(apply.waitForStarted());
        QTest::qWait(int(random.bounded(span)));
        apply.kill();
        QVERIFY(apply.waitForFinished(60000) || apply.state() == QProcess::NotRunning);
        const QByteArray now = bytesOf(form);
        QVERIFY2(now == large || now == applied,
                 qPrintable(QStringLiteral("round %1 of seed %2: a mix").arg(round).arg(seed)));
        QVERIFY(importedRows(now) == rows);
    }
    const CliRun last = runCli({"apply", form, "--no-backup"});
    QVERIFY2(last.exitCode == 0, qPrintable(last.errors));
    QCOMPARE(bytesOf(form), applied);
    QCOMPARE(leftovers(m_dir->path()), QStringList());
}

// A writer killed between its rename and the removal of its lock leaves the form current; the next apply has nothing
// to write, and clears what it left all the same. A lock whose writer is at work stays.
void TestApplyFiles::killedAfterItsRenameLeavesNothingOnceCurrent() {
    const QString form = copy("frmSearch.frm");
    QCOMPARE(runCli({"apply", form}).exitCode, 0);
    const QByteArray applied = bytesOf(form);
    writeBytes(copy(".frmSearch.frm.fenwold-lock"), "999999\n");
    writeBytes(copy(".frmSearch.frm.fenwold-abcdefgh"), "half");
    const CliRun again = runCli({"apply", form});
    QCOMPARE(again.exitCode, 0);
    QVERIFY2(again.output.endsWith(": 最新です (変更なし)\n"), qPrintable(again.output));
    QCOMPARE(bytesOf(form), applied);
    QCOMPARE(leftovers(m_dir->path()), QStringList());

    QFile held(copy(".frmSearch.frm.fenwold-lock"));
    QVERIFY(held.open(QIODevice::WriteOnly));
    QCOMPARE(::flock(held.handle(), LOCK_EX), 0);
    QCOMPARE(runCli({"apply", form}).exitCode, 0);
    QCOMPARE(leftovers(m_dir->path()), QStringList{".frmSearch.frm.fenwold-lock"});
}

QTEST_GUILESS_MAIN(TestApplyFiles)
#include "tst_applyfiles.moc"
