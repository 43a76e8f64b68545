#include "FuzzChecks.h"
#include "NoneMark.h"
#include "ObjectTable.h"
#include "TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Every input that once broke a fuzz target, through the targets' checks; a broken promise or a
// sanitizer report ends the run.
class TestFuzzRegressions : public QObject {
    Q_OBJECT

private slots:
    void replay_data() {
        QTest::addColumn<QString>("path");
        const QDir dir(QStringLiteral(FENWOLD_FUZZ_REGRESSIONS));
        const QStringList names = dir.entryList(QDir::Files, QDir::Name);
        QVERIFY(!names.isEmpty());
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << dir.filePath(name);
    }

    void replay() {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();

        CheckItemReading(bytes);

        TestDatabase db;
        CheckProjectReading(bytes, db.dir() + QStringLiteral("/Project1.vbp"));

        const ObjectRow kept = makeRow("Kept", NoneMark, 0, "VB.Form", NoneMark, NoneMark, "前回", 3195, 60, 345, 4680);
        db.setRows({kept});
        ObjectTable table(db.path());
        CheckFormImport(bytes, table, kept);

        CheckApply(bytes);
    }
};

QTEST_GUILESS_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
