#include "Failure.h"
#include "ApplyToFile.h"
#include "ReplaceCalls.h"
#include "ReplaceLock.h"
#include "SafeReplace.h"
#include "SystemFailure.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <unistd.h>

// Replacing a form while the disk fills or fails at each system call, and while a second apply runs beside one
// held at each step: the form ends old or whole-new, every message is true, and nothing is left behind.
class TestReplaceFaults : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { ReplaceCalls::current() = ReplaceCalls::system(); }
    void failingCall_data();
    void failingCall();
    void twoAppliesHeldAtEveryStep_data();
    void twoAppliesHeldAtEveryStep();
    void abandonedLockAndLeftovers();
    void retryAfterAShortWriteAndAFullDisk();

private:
    QString form() const { return m_dir->filePath(QStringLiteral("frmSearch.frm")); }
    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_original;
    QByteArray m_applied;
};

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Fails the nth call of one kind with the error; the others go through.
struct Failing {
    QString call;
    int nth = 1;
    int error = 0;
    int seen = 0;
    bool now(const char* name) { return call == QLatin1String(name) && ++seen == nth; }
};

void failCalls(const std::shared_ptr<Failing>& failing) {
    ReplaceCalls& calls = ReplaceCalls::current();
    const ReplaceCalls real = ReplaceCalls::system();
    calls.write = [failing, real](int descriptor, const void* data, size_t size) -> ssize_t {
        if (!failing->now("write"))
            return real.write(descriptor, data, size);
        if (failing->error == 0)
            return 0;
        errno = failing->error;
        return -1;
    };
    const auto failingOr = [failing](const char* name, auto call) {
        return [failing, name, call](auto... arguments) {
            if (!failing->now(name))
                return call(arguments...);
            errno = failing->error;
            return -1;
        };
    };
    calls.fsync = failingOr("fsync", real.fsync);
    calls.link = failingOr("link", real.link);
    calls.rename = failingOr("rename", real.rename);
}

} // namespace

void TestReplaceFaults::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QFile::copy(QStringLiteral(FENWOLD_EXAMPLES_DIR "/frmSearch.frm"), form()));
    QVERIFY(QFile::setPermissions(form(), QFile::ReadOwner | QFile::WriteOwner));
    m_original = bytesOf(form());
    QTemporaryDir twin;
    QVERIFY(QFile::copy(form(), twin.filePath(QStringLiteral("frmSearch.frm"))));
    applyFormFile(twin.filePath(QStringLiteral("frmSearch.frm")), {}, ApplyMode::Write, false);
    m_applied = bytesOf(twin.filePath(QStringLiteral("frmSearch.frm")));
    QVERIFY(m_applied != m_original);
}

// Each call that can fail, failing: the number and the cause in the message, and the form and its folder as they
// were; a file system without hard links makes the backup by a copy instead. Only a folder that cannot be
// flushed after the rename leaves the new file, and says so.
void TestReplaceFaults::failingCall_data() {
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("nth");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("written");
    QTest::newRow("write: disk full") << "write" << 1 << ENOSPC << 61 << false;
    QTest::newRow("write: I/O error") << "write" << 1 << EIO << 57 << false;
    QTest::newRow("write: nothing written, a full disk that does not say so") << "write" << 1 << 0 << 61 << false;
    QTest::newRow("fsync of the new file: disk full") << "fsync" << 1 << ENOSPC << 61 << false;
    QTest::newRow("fsync of the new file: I/O error") << "fsync" << 1 << EIO << 57 << false;
    QTest::newRow("fsync of the file as read, before its second name: I/O error") << "fsync" << 2 << EIO << 57 << false;
    QTest::newRow("link: no hard links (FAT)") << "link" << 1 << EPERM << 0 << true;
    QTest::newRow("link: not supported (FUSE)") << "link" << 1 << EOPNOTSUPP << 0 << true;
    QTest::newRow("link: I/O error") << "link" << 1 << EIO << 57 << false;
    QTest::newRow("no hard links, and the copy's flush fails") << "fsync" << 3 << EIO << 57 << false;
    QTest::newRow("rename: I/O error, after the backup's link") << "rename" << 1 << EIO << 57 << false;
    QTest::newRow("rename: read-only file system") << "rename" << 1 << EROFS << 70 << false;
    QTest::newRow("fsync of the folder: I/O error") << "fsync" << 3 << EIO << 57 << true;
}

void TestReplaceFaults::failingCall() {
    QFETCH(QString, call);
    QFETCH(int, nth);
    QFETCH(int, error);
    QFETCH(int, number);
    QFETCH(bool, written);
    const QStringList before = namesIn(m_dir->path());
    auto failing = std::make_shared<Failing>(Failing{call, nth, error});
    failCalls(failing);
    // The copy's flush is the third fsync only where the link fails first.
    const bool withoutLinks = QByteArray(QTest::currentDataTag()).startsWith("no hard links");
    if (withoutLinks) {
        ReplaceCalls::current().link = [](const char*, const char*) {
            errno = EPERM;
            return -1;
        };
    }
    try {
        applyFormFile(form(), {}, ApplyMode::Write);
        QCOMPARE(number, 0);
    } catch (const Failure& failure) {
        QCOMPARE(failure.number(), number);
        QVERIFY2(failure.description().contains(systemCause(error == 0 ? ENOSPC : error)),
                 qPrintable(failure.description()));
    }
    QCOMPARE(bytesOf(form()), written ? m_applied : m_original);
    if (!written) {
        QCOMPARE(namesIn(m_dir->path()), before);
        return;
    }
    QCOMPARE(namesIn(m_dir->path()), QStringList({"frmSearch.frm", "frmSearch.frm.bak"}));
    QCOMPARE(bytesOf(form() + QStringLiteral(".bak")), m_original);
    QCOMPARE(QFile::permissions(form() + QStringLiteral(".bak")), QFile::permissions(form()));
}

// A first apply held at each step of its replacement, and a second run meanwhile: the second finds the lock at
// once and says so (or, once the new file is in place, finds it current), the form is old or whole-new whatever
// the second did, and the first writes it whole. Then the second finds it current.
void TestReplaceFaults::twoAppliesHeldAtEveryStep_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("renamed");
    for (const char* step : {"Locked", "Read", "Written", "Checked", "BackedUp", "Renamed", "Unlocking"})
        QTest::newRow(step) << QString::fromLatin1(step)
                            << (qstrcmp(step, "Renamed") == 0 || qstrcmp(step, "Unlocking") == 0);
}

void TestReplaceFaults::twoAppliesHeldAtEveryStep() {
    QFETCH(QString, step);
    QFETCH(bool, renamed);
    QProcess first;
    first.start(QStringLiteral(FENWOLD_APPLY_CHILD), {form(), step});
    QVERIFY(first.waitForStarted());
    while (!first.canReadLine())
        QVERIFY2(first.waitForReadyRead(30000), qPrintable(first.readAllStandardError()));
    QCOMPARE(first.readLine(), "held " + step.toLatin1() + '\n');

    QProcess second;
    second.start(QStringLiteral(FENWOLD_APPLY_CHILD), {form(), QStringLiteral("-")});
    QVERIFY(second.waitForFinished(30000));
    const QString said = QString::fromUtf8(second.readAllStandardOutput());
    if (renamed) {
        QCOMPARE(said, QStringLiteral("state 1 \n"));
    } else {
        QCOMPARE(second.exitCode(), 1);
        QVERIFY2(said.startsWith(QStringLiteral("failure 70 ")) && said.contains(QStringLiteral("別のプロセス")),
                 qPrintable(said));
        // The holder is named while its lock holds its process id, and not at all once the new bytes are there.
        const bool named = said.contains(QStringLiteral("別のプロセス (%1) が").arg(first.processId()));
        QVERIFY2(named || said.contains(QStringLiteral("は別のプロセスが")), qPrintable(said));
        QCOMPARE(named, step == "Locked" || step == "Read");
    }
    QCOMPARE(bytesOf(form()), renamed ? m_applied : m_original);

    first.write("\n");
    first.closeWriteChannel();
    QVERIFY(first.waitForFinished(30000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(first.readAll(), QByteArray("state 0 \n"));
    QCOMPARE(bytesOf(form()), m_applied);
    QCOMPARE(namesIn(m_dir->path()), QStringList({"frmSearch.frm", "frmSearch.frm.bak"}));
    QCOMPARE(bytesOf(form() + QStringLiteral(".bak")), m_original);

    second.start(QStringLiteral(FENWOLD_APPLY_CHILD), {form(), QStringLiteral("-")});
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.readAllStandardOutput(), QByteArray("state 1 \n"));
}

// A killed apply's lock and temporary files: the next writer removes them, as nobody holds the lock; a file that
// only looks like them stays.
void TestReplaceFaults::abandonedLockAndLeftovers() {
    QProcess killed;
    killed.start(QStringLiteral(FENWOLD_APPLY_CHILD), {form(), QStringLiteral("Written")});
    QVERIFY(killed.waitForStarted());
    while (!killed.canReadLine())
        QVERIFY(killed.waitForReadyRead(30000));
    killed.kill();
    QVERIFY(killed.waitForFinished(30000));
    // The new bytes went to the lock's own file; the form is the old one.
    QCOMPARE(namesIn(m_dir->path()), QStringList({".frmSearch.frm.fenwold-lock", "frmSearch.frm"}));
    QCOMPARE(bytesOf(form()), m_original);
    // A copy made for a backup where links are refused, or a file of an earlier version, left beside it.
    for (const char* name :
         {".frmSearch.frm.fenwold-abcdefgh", ".frmSearch.frm.fenwold-new", ".frmSearch.frm.fenwold-notes"}) {
        QFile file(m_dir->filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QCOMPARE(int(applyFormFile(form(), {}, ApplyMode::Write).outcome.state), int(ApplyState::Changes));
    QCOMPARE(bytesOf(form()), m_applied);
    QCOMPARE(namesIn(m_dir->path()),
             QStringList({".frmSearch.frm.fenwold-notes", "frmSearch.frm", "frmSearch.frm.bak"}));
}

// A commit that failed after writing part of the new bytes, tried again by the same replacement: the form holds the
// new bytes alone, from their first byte.
void TestReplaceFaults::retryAfterAShortWriteAndAFullDisk() {
    FileReplacement replacement(form());
    int calls = 0;
    ReplaceCalls::current().write = [&calls](int descriptor, const void* data, size_t size) -> ssize_t {
        if (++calls == 1)
            return ::write(descriptor, data, size / 2);
        errno = ENOSPC;
        return -1;
    };
    try {
        replacement.commit(m_applied);
        QFAIL("wrote to a full disk");
    } catch (const Failure& failure) {
        QCOMPARE(failure.number(), int(Failure::DiskFull));
    }
    QCOMPARE(bytesOf(form()), m_original);
    ReplaceCalls::current() = ReplaceCalls::system();
    QCOMPARE(replacement.commit(m_applied), QString());
    QCOMPARE(bytesOf(form()), m_applied);
    QCOMPARE(namesIn(m_dir->path()), QStringList{"frmSearch.frm"});
}

QTEST_GUILESS_MAIN(TestReplaceFaults)
#include "tst_replacefaults.moc"
