#include "FaultCheck.h"
#include "TestDatabase.h"

#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// Starts a test-only program and waits for the line that says it has reached its point.
bool startAndAwait(QProcess& process, const QString& program, const QStringList& arguments, const QByteArray& line) {
    process.start(program, arguments);
    while (process.waitForReadyRead(120000)) {
        if (process.canReadLine())
            return process.readLine() == line + '\n';
    }
    return false;
}

} // namespace

class TestProcessFaults : public QObject {
    Q_OBJECT

private slots:
    // Another program in the middle of a write transaction: the import waits for the lock, fails
    // clearly, and works once the other program has let go.
    void lockedByAnotherProgram() {
        TestDatabase db;
        db.setRows(PreviousRows());
        const QString form = db.dir() + QStringLiteral("/Form1.frm");
        WriteFile(form, SmallForm());
        QProcess holder;
        QVERIFY2(startAndAwait(holder, QStringLiteral(FENWOLD_LOCK_HOLDER), {db.path()}, "locked"),
                 holder.readAllStandardError().constData());

        const int descriptors = OpenDescriptorCount();
        const ImportOutcome locked = ImportOutcomeOf(form, db.path());
        QCOMPARE(OpenDescriptorCount(), descriptors);
        QVERIFY2(locked.failure, "the import must fail while the other program holds the lock");
        QCOMPARE(locked.labels, QStringList());
        QVERIFY2(SaysWhatToDo(*locked.failure, db.path()), qPrintable(locked.failure->reportText()));

        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(120000));
        QCOMPARE(holder.exitCode(), 0);
        QCOMPARE(db.rows(), PreviousRows());
        const ImportOutcome after = ImportOutcomeOf(form, db.path());
        QVERIFY2(!after.failure, after.failure ? qPrintable(after.failure->reportText()) : "");
        QCOMPARE(after.labels, QStringList({"cmdOK", "Form1", "Frame1"}));
    }

    // Killed after every insert of a large import, before the commit: the journal left behind brings
    // the previous rows back, and the next import works.
    void killedDuringLargeImport() {
        TestDatabase db;
        db.setRows(PreviousRows());
        const QString large = db.dir() + QStringLiteral("/Large.frm");
        WriteFormWithLabels(large, 50000);
        QProcess importer;
        QVERIFY(startAndAwait(importer, ImportChildPath(), {large, db.path(), "--wait-at-listing"}, "listing"));
        importer.kill();
        QVERIFY(importer.waitForFinished(120000));
        QCOMPARE(importer.exitStatus(), QProcess::CrashExit);
        QVERIFY2(QFile::exists(db.path() + QStringLiteral("-journal")) ||
                     QFile::exists(db.path() + QStringLiteral("-wal")),
                 "the kill must leave a transaction behind");

        QCOMPARE(db.rows(), PreviousRows());
        const QString form = db.dir() + QStringLiteral("/Form1.frm");
        WriteFile(form, SmallForm());
        const int descriptors = OpenDescriptorCount();
        const ImportOutcome next = ImportOutcomeOf(form, db.path());
        QCOMPARE(OpenDescriptorCount(), descriptors);
        QVERIFY2(!next.failure, next.failure ? qPrintable(next.failure->reportText()) : "");
        QCOMPARE(next.labels, QStringList({"cmdOK", "Form1", "Frame1"}));
        QCOMPARE(db.rows().size(), size_t(3));
    }
};

QTEST_GUILESS_MAIN(TestProcessFaults)
#include "tst_processfaults.moc"
