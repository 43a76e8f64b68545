#include "FaultCheck.h"
#include "ProjectForms.h"
#include "TestDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// Form1 holding Frame1, which holds Frame2, and so on down to Frame<depth>.
QByteArray nestedForm(int depth) {
    const QByteArray form = SmallForm();
    QByteArray bytes = form.left(form.indexOf("   Begin VB.Frame"));
    for (int i = 1; i <= depth; ++i)
        bytes += "Begin VB.Frame Frame" + QByteArray::number(i) +
                 "\r\nHeight = 100\r\nLeft = 1\r\nTop = 1\r\nWidth = 100\r\n";
    for (int i = 0; i <= depth; ++i)
        bytes += "End\r\n";
    return bytes + "Attribute VB_Name = \"Form1\"\r\n";
}

} // namespace

class TestLargeInputs : public QObject {
    Q_OBJECT

private slots:
    // Ten lines of a kilobyte that set nothing follow each of 20,000 labels: the file is streamed,
    // and every label is stored.
    void formOf200Megabytes() {
        TestDatabase db;
        db.setRows(PreviousRows());
        const QString form = db.dir() + QStringLiteral("/Form1.frm");
        QByteArray padding;
        for (int i = 0; i < 10; ++i)
            padding += "      Tag             =   \"" + QByteArray(1000, 'x') + "\"\r\n";
        WriteFormWithLabels(form, 20000, padding);
        QVERIFY(QFileInfo(form).size() > 200'000'000);
        const int descriptors = OpenDescriptorCount();
        const ImportOutcome outcome = ImportOutcomeOf(form, db.path());
        QCOMPARE(OpenDescriptorCount(), descriptors);
        QVERIFY2(!outcome.failure, outcome.failure ? qPrintable(outcome.failure->reportText()) : "");
        QCOMPARE(outcome.labels.size(), 20001);
        QCOMPARE(db.rows().size(), size_t(20001));
    }

    // The owners of an import live on the heap: ten thousand levels need no deep stack.
    void formNested10000LevelsDeep() {
        TestDatabase db;
        const QString form = db.dir() + QStringLiteral("/Form1.frm");
        WriteFile(form, nestedForm(10000));
        const ImportOutcome outcome = ImportOutcomeOf(form, db.path());
        QVERIFY2(!outcome.failure, outcome.failure ? qPrintable(outcome.failure->reportText()) : "");
        const std::vector<ObjectRow> rows = db.rows();
        QCOMPARE(rows.size(), size_t(10001));
        QCOMPARE(rows.back().OBJNAME, QStringLiteral("Frame10000"));
        QCOMPARE(rows.back().OBJLEVEL, 10000);
        QCOMPARE(rows.back().OWNEROBJ, QStringLiteral("Frame9999"));
    }

    void projectListing100000Forms_data() {
        QTest::addColumn<bool>("otherCase");
        QTest::newRow("entries written as the files are named") << false;
        QTest::newRow("entries in another case than the files, as in a project copied from Windows") << true;
    }

    // Every form listed exists.
    void projectListing100000Forms() {
        QFETCH(bool, otherCase);
        QTemporaryDir dir;
        QByteArray project = "Type=Exe\r\n";
        for (int i = 0; i < 100000; ++i) {
            const QByteArray name = "frm" + QByteArray::number(i) + ".frm";
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            project += "Form=" + (otherCase ? name.toUpper() : name) + "\r\n";
        }
        const QString projectPath = dir.filePath(QStringLiteral("Project1.vbp"));
        WriteFile(projectPath, project);
        const int descriptors = OpenDescriptorCount();
        const QStringList forms = ReadProjectFormPaths(projectPath);
        QCOMPARE(OpenDescriptorCount(), descriptors);
        QCOMPARE(forms.size(), 100000);
        QCOMPARE(forms.first(), dir.filePath(QStringLiteral("frm0.frm")));
        QCOMPARE(forms.last(), dir.filePath(QStringLiteral("frm99999.frm")));
    }

    void pathOf10000Characters_data() {
        QTest::addColumn<QString>("part");
        QTest::newRow("one name of 10,000 characters") << QString(10000, QLatin1Char('f'));
        QTest::newRow("a hundred folders of 100 characters")
            << QString(QString(99, QLatin1Char('d')) + QLatin1Char('/')).repeated(100);
    }

    // The system opens no such path: the project reading and the import fail, say the name is too long
    // and show its two ends, and OBJTBL keeps its rows.
    void pathOf10000Characters() {
        QFETCH(QString, part);
        TestDatabase db;
        db.setRows(PreviousRows());
        const QString longPath = db.dir() + QLatin1Char('/') + part + QStringLiteral(".frm");
        const int descriptors = OpenDescriptorCount();
        QStringList listed;
        try {
            ReadProjectFormPaths(longPath.chopped(4) + QStringLiteral(".vbp"));
            QFAIL("the project reading must fail");
        } catch (const Failure& failure) {
            QCOMPARE(failure.number(), 52);
            QVERIFY2(SaysWhatToDo(failure, part.left(50)), qPrintable(failure.reportText()));
            QVERIFY(failure.description().size() < 400);
        }
        const ImportOutcome outcome = ImportOutcomeOf(longPath, db.path());
        QCOMPARE(OpenDescriptorCount(), descriptors);
        QVERIFY2(outcome.failure, "the import must fail");
        QCOMPARE(outcome.failure->number(), 52);
        QVERIFY2(SaysWhatToDo(*outcome.failure, part.left(50)), qPrintable(outcome.failure->reportText()));
        QCOMPARE(db.rows(), PreviousRows());
    }

    // A project entry of 10,000 characters is listed as written, below the project's folder.
    void projectEntryOf10000Characters() {
        QTemporaryDir dir;
        const QString entry = QString(10000, QLatin1Char('f')) + QStringLiteral(".frm");
        const QString projectPath = dir.filePath(QStringLiteral("Project1.vbp"));
        WriteFile(projectPath, "Form=" + entry.toLatin1() + "\r\n");
        QCOMPARE(ReadProjectFormPaths(projectPath), QStringList(dir.filePath(entry)));
    }
};

QTEST_GUILESS_MAIN(TestLargeInputs)
#include "tst_largeinputs.moc"
