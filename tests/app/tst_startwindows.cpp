#include "Form1.h"
#include "ModalRecorder.h"
#include "StartFile.h"
#include "StartWindows.h"
#include "VbControls.h"
#include "WholeFormWindow.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Examples = QStringLiteral(FENWOLD_EXAMPLES_DIR);

// The examples folder as the working folder and the settings in a fresh one, for one test.
struct InExamples {
    QTemporaryDir settings;
    QString before = QDir::currentPath();

    InExamples() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        QDir::setCurrent(Examples);
    }
    ~InExamples() { QDir::setCurrent(before); }
};

QList<QWidget*> visibleWindows() {
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown.append(w);
    return shown;
}

QString noDatabase() {
    QTest::qFail("a form file needs no database", __FILE__, __LINE__);
    return {};
}

} // namespace

// `fenwold [--encoding NAME] [FILE]`: what the command line asks for, the windows it opens and how it fails.
class TestStartWindows : public QObject {
    Q_OBJECT
private slots:
    void init() { ModalSeam::clear(); }

    // In the tests' locale (C): the Japanese texts are the program's, run in a Japanese locale below.
    void arguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("codePage");
        QTest::addColumn<QString>("usageError");
        QTest::newRow("none") << QStringList{} << QString() << "windows-31j" << QString();
        QTest::newRow("form") << QStringList{"a.frm"} << "a.frm"
                              << "windows-31j" << QString();
        QTest::newRow("code page") << QStringList{"--encoding", "windows-1252", "a.frm"} << "a.frm"
                                   << "windows-1252" << QString();
        QTest::newRow("code page after") << QStringList{"A.VBP", "--encoding=cp949"} << "A.VBP"
                                         << "cp949" << QString();
        QTest::newRow("a file after --") << QStringList{"--", "-a.frm"} << "-a.frm"
                                         << "windows-31j" << QString();
        QTest::newRow("unknown code page")
            << QStringList{"--encoding", "nope", "a.frm"} << "a.frm"
            << "windows-31j"
            << "unknown code page: nope (known names include: windows-1252, cp949, GBK, Big5, windows-31j, UTF-8)";
        QTest::newRow("no code page") << QStringList{"a.frm", "--encoding"} << "a.frm"
                                      << "windows-31j"
                                      << "--encoding needs the name of a code page (for example: windows-1252, "
                                         "cp949, GBK, Big5, windows-31j, UTF-8)";
        QTest::newRow("unknown option") << QStringList{"--nope", "a.frm"} << "a.frm"
                                        << "windows-31j"
                                        << "unknown option: --nope";
        QTest::newRow("two files") << QStringList{"a.frm", "b.frm"} << "a.frm"
                                   << "windows-31j"
                                   << "only one file can be given: b.frm";
    }

    void arguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(QString, codePage);
        QFETCH(QString, usageError);
        const ProgramArguments parsed = parseProgramArguments(arguments);
        QCOMPARE(parsed.file, file);
        QCOMPARE(QString::fromLatin1(parsed.codePage.name()), codePage);
        QCOMPARE(parsed.usageError, usageError);
    }

    // Before Qt takes its options, they and their values are no usage error; a code page is judged all the same.
    void qtsOptionsAreLeftBeforeTheApplication() {
        QCOMPARE(parseProgramArguments({"-platform", "offscreen", "a.frm"}, true).usageError, QString());
        QVERIFY(!parseProgramArguments({"-style", "x", "--encoding", "nope"}, true).usageError.isEmpty());
    }

    void pathsAreMadeAbsolute_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("project");
        QTest::newRow("form") << "frmMain.frm" << Examples + "/frmMain.frm" << false;
        QTest::newRow("steps") << "./x/../frmMain.frm" << Examples + "/frmMain.frm" << false;
        QTest::newRow("project") << "AddressBook.VBP" << Examples + "/AddressBook.VBP" << true;
        QTest::newRow("absolute") << "/tmp/a.frm"
                                  << "/tmp/a.frm" << false;
    }

    void pathsAreMadeAbsolute() {
        QFETCH(QString, given);
        QFETCH(QString, path);
        QFETCH(bool, project);
        const InExamples in;
        const std::optional<StartFile> start = startFileOf(parseProgramArguments({given}));
        QVERIFY(start);
        QCOMPARE(start->path, path);
        QCOMPARE(start->isProject, project);
    }

    // A form opens the whole-form window and nothing else: closing it is closing the program's last window.
    void aFormOpensTheWholeFormWindowAlone() {
        const InExamples in;
        const StartWindows windows(parseProgramArguments({"frmMain.frm"}), noDatabase);
        QVERIFY(windows.opened());
        QVERIFY(!windows.mainWindow());
        QCOMPARE(visibleWindows(), QList<QWidget*>{windows.wholeFormWindow()});
        QCOMPARE(windows.wholeFormWindow()->model().path(), Examples + "/frmMain.frm");
        QVERIFY(windows.wholeFormWindow()->testAttribute(Qt::WA_QuitOnClose));
        windows.wholeFormWindow()->close();
        QVERIFY(visibleWindows().isEmpty());
    }

    // A project named by a relative path lists its forms as full paths, as when chosen in the dialog.
    void aProjectListsItsFormsAsFullPaths() {
        const InExamples in;
        const QTemporaryDir database;
        const StartWindows windows(parseProgramArguments({"--encoding", "windows-31j", "AddressBook.vbp"}),
                                   [&] { return database.filePath(QStringLiteral("db.mdb")); });
        QVERIFY(windows.opened());
        QVERIFY(!windows.wholeFormWindow());
        QCOMPARE(visibleWindows(), QList<QWidget*>{windows.mainWindow()});
        const VbListBox& list = *windows.mainWindow()->lstForms;
        QCOMPARE(list.lineCount(), 4);
        for (int i = 0; i < list.lineCount(); ++i)
            QVERIFY2(list.lineText(i).startsWith(Examples + u'/'), qPrintable(list.lineText(i)));
    }

    // --encoding without a file is the code page of what the main window opens later.
    void theCodePageWithoutAFileIsKept() {
        const InExamples in;
        const QTemporaryDir database;
        const StartWindows windows(parseProgramArguments({"--encoding", "UTF-8"}),
                                   [&] { return database.filePath(QStringLiteral("db.mdb")); });
        Form1& form1 = *windows.mainWindow();
        QCOMPARE(form1.lstForms->lineCount(), 0);
        form1.OpenWholeForm(Examples + QStringLiteral("/frmMain.frm"));
        QCOMPARE(form1.wholeFormWindow()->model().codePage().name(), QByteArray("UTF-8"));
        form1.wholeFormWindow()->close();
    }

    // A form that cannot be read shows its failure, numbered as fenwold-cli numbers it, and leaves no window.
    void aFormThatCannotBeReadFails_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("number");
        QTest::newRow("folder") << "."
                                << "75 ";
        QTest::newRow("missing") << "missing.frm"
                                 << "53 ";
    }

    void aFormThatCannotBeReadFails() {
        QFETCH(QString, given);
        QFETCH(QString, number);
        const InExamples in;
        ModalRecorder modal;
        const StartWindows windows(parseProgramArguments({given}), noDatabase);
        QVERIFY(!windows.opened());
        QCOMPARE(modal.texts().size(), 1);
        QVERIFY2(modal.texts().front().startsWith(number), qPrintable(modal.texts().front()));
        QVERIFY(visibleWindows().isEmpty());
    }

    // The program itself: its usage in the locale's language, a usage error as exit status 2 before any window.
    void theProgramsCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errors");
        QTest::newRow("help") << QStringList{"--help"} << "C.UTF-8" << 0 << "Usage: fenwold [--encoding NAME] [FILE]\n"
                              << QString();
        QTest::newRow("help in Japanese")
            << QStringList{"-h"} << "ja_JP.UTF-8" << 0 << "使い方: fenwold [--encoding NAME] [ファイル]\n"
            << QString();
        QTest::newRow("version") << QStringList{"--version"} << "C.UTF-8" << 0 << "fenwold " FENWOLD_VERSION "\n"
                                 << QString();
        QTest::newRow("unknown code page")
            << QStringList{"--encoding", "foo", "a.frm"} << "C.UTF-8" << 2 << QString()
            << "fenwold: unknown code page: foo (known names include: windows-1252, cp949, GBK, Big5, windows-31j, "
               "UTF-8)\n";
        QTest::newRow("unknown code page in Japanese")
            << QStringList{"--encoding=foo"} << "ja_JP.UTF-8" << 2 << QString()
            << "fenwold: 不明な文字コードです: foo (例: windows-1252, cp949, GBK, Big5, windows-31j, UTF-8)\n";
        QTest::newRow("unknown option") << QStringList{"--nope"} << "C.UTF-8" << 2 << QString()
                                        << "fenwold: unknown option: --nope\n";
    }

    void theProgramsCommandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, locale);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
            environment.insert(QLatin1String(name), locale);
        environment.remove(QStringLiteral("LANGUAGE"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QTemporaryDir runtime;
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(FENWOLD_PROGRAM), arguments);
        // A window would keep it running.
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), status);
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(out.startsWith(output), qPrintable(out));
        // A usage error is followed by the usage, after a blank line.
        QVERIFY2(err.startsWith(errors), qPrintable(err));
        QCOMPARE(err.isEmpty() || err.contains(QStringLiteral("\n\nUsage: fenwold")) ||
                     err.contains(QStringLiteral("\n\n使い方: fenwold")),
                 true);
    }
};

QTEST_MAIN(TestStartWindows)
#include "tst_startwindows.moc"
