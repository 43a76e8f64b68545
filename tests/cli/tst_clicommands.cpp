#include "CliFiles.h"
#include "CliRun.h"
#include "CodePageOfFile.h"
#include "Corpus.h"
#include "DemoForm.h"
#include "TestDatabase.h"

#include "CodePageCheck.h"
#include "CreateDatabase.h"
#include "Failure.h"
#include "FormImport.h"
#include "NoneMark.h"
#include "ObjectTable.h"
#include "ProjectForms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using Rows = std::vector<ObjectRow>;
Q_DECLARE_METATYPE(Rows)

// fenwold-cli's forms, import, objects, init-db and help, run as a process on files each test writes and on the
// corpus, checked against the library calls the program itself makes.
class TestCliCommands : public QObject {
    Q_OBJECT
private slots:
    void usageErrors_data();
    void usageErrors();
    void help_data();
    void help();
    void version_data();
    void version();
    void failures_data();
    void failures();
    void formsListsFullPathsAsLstForms();
    void formsOnTheCorpusProjects();
    void formsNotices_data();
    void formsNotices();
    void importStoresTheFormAndListsItsLabels();
    void failedImportKeepsThePreviousRows();
    void importOnTheCorpusForms();
    void objects_data();
    void objects();
    void objectsOfCorpusFormsAgreeWithTheTable();
    void objectsWithBadValues_data();
    void objectsWithBadValues();
    void initDbCreatesAnEmptyTable();
    void initDbRefusesToOverwrite();
    void defaultDatabaseIsBesideTheExecutable();
    void outputIsUtf8WhateverTheLocale();

private:
    // The files of the failures table, which lives until the table's rows have run.
    QTemporaryDir m_failureFiles;
    TestDatabase m_database;
    TestDatabase m_withoutTable;
};

namespace {

// What fenwold-cli says on standard error about the code page of the file it read in CP932, in Japanese.
QString codePageNoticeOf(const QString& path) {
    const std::optional<CodePageMismatch> mismatch = checkCodePageOfFile(path);
    if (!mismatch)
        return {};
    return QStringLiteral("fenwold-cli: ") + codePageNotice(QFileInfo(path).fileName(), *mismatch) +
           QStringLiteral("。--encoding NAME で文字コードを指定して、もう一度実行してください\n");
}

const QString Usage = QStringLiteral("使い方: fenwold-cli [--db PATH]");

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray cp932(const QString& text) {
    return encodedAs("windows-31j", text);
}

// The report text of the failure that work throws, with the line break the tool writes after it.
QString failureOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const Failure& failure) {
        return failure.reportText() + QLatin1Char('\n');
    }
    return QStringLiteral("(no failure)");
}

// The program's own import into the same database, for comparison: its labels, or its failure's text.
CliRun importInProcess(const QString& formPath, const QString& databasePath) {
    CliRun run;
    QStringList labels;
    try {
        ImportFormFile(formPath, databasePath, [&labels](const QString& label) { labels.append(label); });
        run.exitCode = 0;
        run.output = lines(labels);
    } catch (const Failure& failure) {
        run.exitCode = 1;
        run.errors = failure.reportText() + QLatin1Char('\n');
    }
    return run;
}

QStringList dbArguments(const QString& databasePath, const QStringList& command) {
    return QStringList{QStringLiteral("--db"), databasePath} + command;
}

ObjectRow formRow(const QString& name) {
    return makeRow(name, NoneMark, 0, QStringLiteral("VB.Form"), NoneMark, NoneMark, QString(), 5820, 60, 345, 6525);
}

// Null where NoneMark stands for no value.
QJsonValue jsonOrNull(const QString& text) {
    return text == NoneMark ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

QJsonObject jsonOf(const ObjectRow& row) {
    return QJsonObject{{"OBJNAME", row.OBJNAME},
                       {"OBJINDEX", jsonOrNull(row.OBJINDEX)},
                       {"OBJLEVEL", row.OBJLEVEL},
                       {"OBJTYPE", row.OBJTYPE},
                       {"OWNEROBJ", jsonOrNull(row.OWNEROBJ)},
                       {"OWNERINDEX", jsonOrNull(row.OWNERINDEX)},
                       {"OBJCAPTION", jsonOrNull(row.OBJCAPTION)},
                       {"OBJHEIGHT", row.OBJHEIGHT},
                       {"OBJLEFT", row.OBJLEFT},
                       {"OBJTOP", row.OBJTOP},
                       {"OBJWIDTH", row.OBJWIDTH}};
}

QJsonArray jsonOf(const Rows& rows) {
    QJsonArray array;
    for (const ObjectRow& row : rows)
        array.append(jsonOf(row));
    return array;
}

QJsonArray parsedJson(const QString& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        qWarning("not a JSON array: %s", qPrintable(error.errorString()));
    return document.array();
}

const QString Header = QStringLiteral(
    "OBJNAME\tOBJINDEX\tOBJLEVEL\tOBJTYPE\tOWNEROBJ\tOWNERINDEX\tOBJCAPTION\tOBJHEIGHT\tOBJLEFT\tOBJTOP\tOBJWIDTH\n");

} // namespace

void TestCliCommands::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("usage");
    const QString general = QStringLiteral("COMMAND [ARGUMENTS]");
    QTest::newRow("no command at all") << QStringList{} << "コマンドを指定してください" << general;
    QTest::newRow("only a database") << QStringList{"--db", "x.mdb"} << "コマンドを指定してください" << general;
    QTest::newRow("an unknown command") << QStringList{"export"} << "不明なコマンドです: export" << general;
    QTest::newRow("a command in capitals") << QStringList{"FORMS", "a.vbp"} << "不明なコマンドです: FORMS" << general;
    QTest::newRow("an unknown option before the command")
        << QStringList{"--verbose", "objects"} << "不明なオプションです: --verbose" << general;
    QTest::newRow("--db without its path") << QStringList{"--db"} << "--db にはデータベース" << general;
    QTest::newRow("--db after the command") << QStringList{"objects", "--db", "x.mdb"} << "--db はコマンドの前に"
                                            << "objects [--json]";
    QTest::newRow("forms without a project") << QStringList{"forms"} << "ファイルを 1 つ指定してください"
                                             << "forms PROJECT.vbp";
    QTest::newRow("import with two forms")
        << QStringList{"import", "a.frm", "b.frm"} << "ファイルを 1 つ指定してください"
        << "import FORM.frm";
    QTest::newRow("objects with an argument") << QStringList{"objects", "OBJTBL"} << "引数は要りません: OBJTBL"
                                              << "objects [--json]";
    QTest::newRow("--json on another command")
        << QStringList{"forms", "--json", "a.vbp"} << "不明なオプションです: --json"
        << "forms PROJECT.vbp";
    QTest::newRow("code with a label and no rule") << QStringList{"code", "lstObj"} << "ラベルと、RULE を 1 つ以上"
                                                   << "code LABEL RULE...";
    QTest::newRow("code with no label") << QStringList{"code"} << "ラベルと、RULE を 1 つ以上"
                                        << "code LABEL RULE...";
    QTest::newRow("a rule in capitals") << QStringList{"code", "lstObj", "width", "Height"}
                                        << "不明な RULE です: Height"
                                        << "code LABEL RULE...";
    QTest::newRow("a rule by its enum name")
        << QStringList{"code", "lstObj", "KeepWidthGap"} << "不明な RULE です: KeepWidthGap"
        << "code LABEL RULE...";
    QTest::newRow("init-db with two paths") << QStringList{"init-db", "a.mdb", "b.mdb"} << "パスは 1 つだけ"
                                            << "init-db [PATH]";
    QTest::newRow("help on an unknown command")
        << QStringList{"help", "export"} << "不明なコマンドです: export" << general;
    QTest::newRow("an unknown code page lists names that work")
        << QStringList{"--encoding", "cp1252x", "import", "a.frm"}
        << "不明な文字コードです: cp1252x (例: windows-1252, cp949, GBK, Big5, windows-31j, UTF-8)" << general;
    QTest::newRow("an unknown code page after the command")
        << QStringList{"forms", "--encoding=latin-9x", "a.vbp"} << "不明な文字コードです: latin-9x"
        << "forms PROJECT.vbp";
    QTest::newRow("--encoding without its name")
        << QStringList{"import", "a.frm", "--encoding"} << "--encoding には文字コードの名前が要ります"
        << "import FORM.frm";
    QTest::newRow("an empty code page name")
        << QStringList{"--encoding=", "forms", "a.vbp"} << "不明な文字コードです:  (例:"
        << "forms PROJECT.vbp";
    QTest::newRow("--encoding before a command that reads no VB file")
        << QStringList{"--encoding", "cp949", "objects"} << "--encoding は VB のファイルを読むコマンドにだけ"
        << "objects [--json]";
    QTest::newRow("--encoding after a command that reads no VB file")
        << QStringList{"code", "lstObj", "width", "--encoding", "GBK"}
        << "--encoding は VB のファイルを読むコマンドにだけ"
        << "code LABEL RULE...";
    QTest::newRow("--db= after the command") << QStringList{"import", "--db=x.mdb", "a.frm"} << "--db はコマンドの前に"
                                             << "import FORM.frm";
}

void TestCliCommands::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QFETCH(QString, usage);
    const QTemporaryDir dir;
    const CliRun run = runCli(arguments, dir.path());
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.output, QString());
    QVERIFY2(run.errors.startsWith(QStringLiteral("fenwold-cli: ") + message), qPrintable(run.errors));
    QVERIFY2(run.errors.contains(Usage), qPrintable(run.errors));
    QVERIFY2(run.errors.contains(usage), qPrintable(run.errors));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestCliCommands::help_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("shown");
    const QStringList everyCommand{"forms PROJECT.vbp", "import FORM.frm", "objects [--json]", "code LABEL RULE...",
                                   "init-db [PATH]",    "help [COMMAND]",  "--db PATH"};
    QTest::newRow("--help lists every command") << QStringList{"--help"} << everyCommand;
    QTest::newRow("-h lists every command") << QStringList{"-h"} << everyCommand;
    QTest::newRow("help alone lists every command") << QStringList{"help"} << everyCommand;
    QTest::newRow("--help after --db lists every command") << QStringList{"--db", "x.mdb", "--help"} << everyCommand;
    QTest::newRow("help code names the rules and their buttons")
        << QStringList{"help", "code"}
        << QStringList{"code LABEL RULE...",
                       "width   横幅は常に親オブジェクトとの差分を保持する",
                       "height  高さは常に親オブジェクトとの差分を保持する",
                       "right   親オブジェクト右端からの位置を保持",
                       "bottom  親オブジェクト下端からの位置を保持",
                       "CR LF"};
    QTest::newRow("code --help is help code") << QStringList{"code", "--help"} << QStringList{"code LABEL RULE..."};
    QTest::newRow("help objects tells the order and the escapes")
        << QStringList{"help", "objects"} << QStringList{"objects [--json]", "格納された順", "\\t"};
    QTest::newRow("help init-db tells it never overwrites")
        << QStringList{"help", "init-db"} << QStringList{"init-db [PATH]", "上書きしません"};
    QTest::newRow("help help") << QStringList{"help", "help"} << QStringList{"help [COMMAND]"};
}

void TestCliCommands::help() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, shown);
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.errors, QString());
    QVERIFY(run.output.startsWith(Usage));
    QVERIFY(run.output.endsWith(QLatin1Char('\n')));
    for (const QString& text : shown)
        QVERIFY2(run.output.contains(text), qPrintable(text));
}

void TestCliCommands::version_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--version alone") << QStringList{"--version"};
    QTest::newRow("--version after --db, before a command") << QStringList{"--db", "x.mdb", "--version", "objects"};
}

void TestCliCommands::version() {
    QFETCH(QStringList, arguments);
    const QTemporaryDir dir;
    const CliRun run = runCli(arguments, dir.path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.output, QStringLiteral("fenwold-cli " FENWOLD_VERSION "\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestCliCommands::failures_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("errors");
    // What the message must tell a user who meets it first.
    QTest::addColumn<QString>("says");
    const QTemporaryDir& dir = m_failureFiles;
    const TestDatabase& database = m_database;
    m_withoutTable.exec(QStringLiteral("DROP TABLE OBJTBL"));
    const TestDatabase& withoutTable = m_withoutTable;

    const QString missingProject = dir.filePath(QStringLiteral("none.vbp"));
    const QString missingForm = dir.filePath(QStringLiteral("none.frm"));
    const QString missingDatabase = dir.filePath(QStringLiteral("none.mdb"));
    const QString form = writeDemoForm(dir.path());

    QTest::newRow("forms of a missing project")
        << QStringList{"forms", missingProject} << failureOf([&] { ReadProjectFormPaths(missingProject); })
        << missingProject;
    QTest::newRow("import of a missing form")
        << dbArguments(database.path(), {"import", missingForm})
        << failureOf([&] { ImportFormFile(missingForm, database.path(), [](const QString&) {}); }) << missingForm;
    QTest::newRow("import into a missing database")
        << dbArguments(missingDatabase, {"import", form}) << failureOf([&] { ObjectTable table(missingDatabase); })
        << "fenwold-cli init-db";
    QTest::newRow("objects of a missing database")
        << dbArguments(missingDatabase, {"objects"}) << failureOf([&] { ObjectTable table(missingDatabase); })
        << missingDatabase;
    QTest::newRow("objects of a database without OBJTBL names the command that makes one")
        << dbArguments(withoutTable.path(), {"objects", "--json"})
        << failureOf([&] { ObjectTable table(withoutTable.path()); }) << "fenwold-cli init-db";
    QTest::newRow("code with a missing database")
        << dbArguments(missingDatabase, {"code", "lstObj", "width"})
        << failureOf([&] { ObjectTable table(missingDatabase); }) << missingDatabase;
}

void TestCliCommands::failures() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, errors);
    QFETCH(QString, says);
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+ \\S")).match(errors).hasMatch());
    QVERIFY2(errors.contains(says), qPrintable(errors));
    QVERIFY2(!errors.contains(QLatin1String("objtbl.sql")), qPrintable(errors));
    const CliRun run = runCli(arguments);
    QCOMPARE(run.errors, errors);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.output, QString());
}

void TestCliCommands::formsListsFullPathsAsLstForms() {
    const QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Sub")));
    writeFile(dir.filePath(QStringLiteral("b.frm")), {});
    writeFile(dir.filePath(QStringLiteral("Sub/Main.frm")), {});
    writeFile(dir.filePath(QStringLiteral("demo.vbp")), cp932(QStringLiteral("Type=Exe\r\n"
                                                                             "Form=b.frm\r\n"
                                                                             "IconForm=\"b\"\r\n"
                                                                             "Form=sub\\main.frm\r\n"
                                                                             "Form=A.frm\r\n"
                                                                             "Module=Module1; Module1.bas\r\n")));
    const QString projectPath = dir.filePath(QStringLiteral("demo.vbp"));
    const QString expected = lines(ReadProjectFormPaths(projectPath));
    QCOMPARE(expected, lines({dir.filePath("A.frm"), dir.filePath("Sub/Main.frm"), dir.filePath("b.frm")}));

    const CliRun absolute = runCli({"forms", projectPath});
    QCOMPARE(absolute.exitCode, 0);
    QCOMPARE(absolute.output, expected);
    QCOMPARE(absolute.errors, QStringLiteral("fenwold-cli: 一覧のうち 1 個のフォーム ファイルがありません:\n  ") +
                                  dir.filePath("A.frm") + QLatin1Char('\n'));
    // The file dialog hands lstForms a full path; a path relative to the working directory gets the same list.
    const CliRun relative = runCli({"forms", "./demo.vbp"}, dir.path());
    QCOMPARE(relative.output, expected);
}

void TestCliCommands::formsOnTheCorpusProjects() {
    FENWOLD_REQUIRE_CORPUS();
    const QStringList projects = corpusFiles(QStringLiteral(".vbp"));
    QVERIFY(!projects.isEmpty());
    for (const QString& project : projects) {
        CliRun run = runCli({"forms", project});
        QVERIFY2(run.utf8, qPrintable(project));
        try {
            const QStringList paths = ReadProjectFormPaths(project);
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.output, lines(paths));
            // The code-page notice comes first, for the projects not saved in CP932.
            const QString notice = codePageNoticeOf(project);
            QVERIFY2(run.errors.startsWith(notice), qPrintable(run.errors));
            run.errors.remove(0, notice.size());
            if (paths.isEmpty()) {
                QVERIFY2(run.errors.contains(QLatin1String("(Form=)")), qPrintable(run.errors));
                continue;
            }
            QStringList missing;
            for (const QString& path : paths)
                if (!QFileInfo::exists(path))
                    missing.append(QStringLiteral("  ") + path);
            const QStringList errorLines = run.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QCOMPARE(errorLines.mid(1), missing);
            QCOMPARE(errorLines.isEmpty(), missing.isEmpty());
        } catch (const Failure& failure) {
            QCOMPARE(run.exitCode, 1);
            QCOMPARE(run.errors, failure.reportText() + QLatin1Char('\n'));
        }
    }
}

void TestCliCommands::formsNotices_data() {
    QTest::addColumn<QByteArray>("project");
    QTest::addColumn<QStringList>("files");
    // Standard error, %1 standing for the project's folder.
    QTest::addColumn<QString>("errors");
    const QString none =
        QStringLiteral("fenwold-cli: プロジェクト ファイル '%1/p.vbp' にはフォームの項目 (Form=) がありません\n");
    QTest::newRow("a project without form entries says so")
        << QByteArray("Type=Exe\r\nModule=Module1; Module1.bas\r\n") << QStringList{"Module1.bas"} << none;
    QTest::newRow("an empty project file says so") << QByteArray() << QStringList{} << none;
    QTest::newRow("an IconForm entry alone is no form entry")
        << QByteArray("IconForm=\"Form1\"\r\n") << QStringList{"Form1.frm"} << none;
    QTest::newRow("every listed form present says nothing")
        << QByteArray("Form=a.frm\r\nForm=b.frm\r\n") << QStringList{"a.frm", "b.frm"} << QString();
    QTest::newRow("the missing forms are counted and named in the list's order")
        << QByteArray("Form=c.frm\r\nForm=b.frm\r\nForm=a.frm\r\n") << QStringList{"b.frm"}
        << QStringLiteral("fenwold-cli: 一覧のうち 2 個のフォーム ファイルがありません:\n  %1/a.frm\n  %1/c.frm\n");
    QTest::newRow("a folder of the form's name is no form")
        << QByteArray("Form=sub\r\n") << QStringList{"sub/x.frm"}
        << QStringLiteral("fenwold-cli: 一覧のうち 1 個のフォーム ファイルがありません:\n  %1/sub\n");
}

// What a newcomer would wonder about goes to standard error; the list and the exit status stay as they were.
void TestCliCommands::formsNotices() {
    QFETCH(QByteArray, project);
    QFETCH(QStringList, files);
    QFETCH(QString, errors);
    const QTemporaryDir dir;
    for (const QString& file : files) {
        QVERIFY(QDir(dir.path()).mkpath(QFileInfo(file).path()));
        writeFile(dir.filePath(file), {});
    }
    const QString projectPath = dir.filePath(QStringLiteral("p.vbp"));
    writeFile(projectPath, project);
    const CliRun run = runCli({"forms", projectPath});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.output, lines(ReadProjectFormPaths(projectPath)));
    QCOMPARE(run.errors, errors.arg(dir.path()));
}

void TestCliCommands::importStoresTheFormAndListsItsLabels() {
    const TestDatabase database;
    const QString form = writeDemoForm(database.dir());
    const CliRun run = runCli(dbArguments(database.path(), {"import", form}));
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.output, lines({"cmdE", "cmdP", "Form1", "Frame2(7)", "lstObj", "Picture1(3)"}));
    const Rows stored = database.rows();

    const CliRun own = importInProcess(form, database.path());
    QCOMPARE(run.output, own.output);
    QCOMPARE(database.rows(), stored);
    QCOMPARE(stored.size(), std::size_t(6));
}

void TestCliCommands::failedImportKeepsThePreviousRows() {
    TestDatabase database;
    const Rows previous{formRow(QStringLiteral("OldForm")),
                        makeRow("cmdOld", "2", 1, "VB.CommandButton", "OldForm", NoneMark, "Old", 10, 20, 30, 40)};
    database.setRows(previous);
    const QString form = database.dir() + QStringLiteral("/Broken.frm");
    writeFile(form, "VERSION 5.00\r\n"
                    "Begin VB.Form Broken \r\n"
                    "   Caption         =   \"Broken\"\r\n"
                    "   ClientHeight    =   3195\r\n"
                    "   ClientLeft      =   60\r\n"
                    "   ClientTop       =   345\r\n"
                    "   ClientWidth     =   4680\r\n"
                    "   Begin VB.CommandButton cmdA \r\n"
                    "      Height          =   435\r\n"
                    "   End\r\n"
                    "   Begin VB.CommandButton cmdB \r\n"
                    "      Height          =   many\r\n"
                    "   End\r\n"
                    "End\r\n"
                    "Attribute VB_Name = \"Broken\"\r\n");

    const CliRun run = runCli(dbArguments(database.path(), {"import", form}));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.output, QString());
    QCOMPARE(database.rows(), previous);
    const CliRun own = importInProcess(form, database.path());
    QCOMPARE(own.exitCode, 1);
    QCOMPARE(run.errors, own.errors);
    QVERIFY2(run.errors.contains(QLatin1String("Broken.frm")), qPrintable(run.errors));
}

// Each corpus form through the tool and through the program's import into the same file: the same labels or
// the same failure, and the same rows.
void TestCliCommands::importOnTheCorpusForms() {
    FENWOLD_REQUIRE_CORPUS();
    const QStringList forms = corpusFiles(QStringLiteral(".frm"));
    QVERIFY(!forms.isEmpty());
    TestDatabase database;
    int imported = 0;
    for (const QString& form : forms) {
        database.setRows({});
        const CliRun run = runCli(dbArguments(database.path(), {"import", form}));
        const Rows stored = database.rows();
        database.setRows({});
        const CliRun own = importInProcess(form, database.path());
        QVERIFY2(run.exitCode == own.exitCode, qPrintable(form + QLatin1Char(' ') + run.errors + own.errors));
        QCOMPARE(run.output, own.output);
        // A form saved in another code page than CP932 is imported all the same, with the notice.
        QCOMPARE(run.errors, run.exitCode == 0 ? codePageNoticeOf(form) : own.errors);
        QCOMPARE(stored, database.rows());
        QVERIFY2(run.utf8, qPrintable(form));
        imported += run.exitCode == 0;
    }
    QVERIFY2(imported > forms.size() * 9 / 10, qPrintable(QString::number(imported)));
}

void TestCliCommands::objects_data() {
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("tabSeparated");
    QTest::addColumn<QString>("json");
    // Whether json is the exact text or only the same JSON value.
    QTest::addColumn<bool>("exact");
    QTest::newRow("an empty table is the header alone and an empty array") << Rows{} << Header << "[]\n" << true;
    QTest::newRow("one row is written exactly")
        << Rows{formRow(QStringLiteral("Form1"))}
        << Header + QStringLiteral("Form1\t無し\t0\tVB.Form\t無し\t無し\t\t5820\t60\t345\t6525\n")
        << QStringLiteral("[\n  {\"OBJNAME\": \"Form1\", \"OBJINDEX\": null, \"OBJLEVEL\": 0, \"OBJTYPE\": "
                          "\"VB.Form\", \"OWNEROBJ\": null, \"OWNERINDEX\": null, \"OBJCAPTION\": \"\", "
                          "\"OBJHEIGHT\": 5820, \"OBJLEFT\": 60, \"OBJTOP\": 345, \"OBJWIDTH\": 6525}\n]\n")
        << true;
    QTest::newRow("the absent mark is null only where it stands for no value")
        << Rows{makeRow(NoneMark, "0", 1, NoneMark, "Form1", "2", NoneMark, 1, 2, 3, 4)}
        << Header + QStringLiteral("無し\t0\t1\t無し\tForm1\t2\t無し\t1\t2\t3\t4\n")
        << QStringLiteral("[\n  {\"OBJNAME\": \"無し\", \"OBJINDEX\": \"0\", \"OBJLEVEL\": 1, \"OBJTYPE\": "
                          "\"無し\", \"OWNEROBJ\": \"Form1\", \"OWNERINDEX\": \"2\", \"OBJCAPTION\": null, "
                          "\"OBJHEIGHT\": 1, \"OBJLEFT\": 2, \"OBJTOP\": 3, \"OBJWIDTH\": 4}\n]\n")
        << true;
    const Rows stored{
        formRow(QStringLiteral("zForm")),
        makeRow("cmdB", "1", 1, "VB.CommandButton", "zForm", NoneMark, "b", -5, -2147483648, 0, 2147483647),
        makeRow("Abc", NoneMark, 1, "VB.Label", "zForm", NoneMark, "a", 1, 2, 3, 4),
        makeRow("cmdB", "0", 1, "VB.CommandButton", "zForm", NoneMark, "b0", 1, 2, 3, 4)};
    QTest::newRow("rows come in the order stored, not by name")
        << stored
        << Header + QStringLiteral("zForm\t無し\t0\tVB.Form\t無し\t無し\t\t5820\t60\t345\t6525\n"
                                   "cmdB\t1\t1\tVB.CommandButton\tzForm\t無し\tb\t-5\t-2147483648\t0\t2147483647\n"
                                   "Abc\t無し\t1\tVB.Label\tzForm\t無し\ta\t1\t2\t3\t4\n"
                                   "cmdB\t0\t1\tVB.CommandButton\tzForm\t無し\tb0\t1\t2\t3\t4\n")
        << QString::fromUtf8(QJsonDocument(jsonOf(stored)).toJson()) << false;
    const Rows awkward{makeRow("lbl", NoneMark, 1, "VB.Label", "F", NoneMark,
                               QStringLiteral("「言\"葉」\tC:\\tmp\r\nnext\x01 'x'"), 1, 2, 3, 4)};
    QTest::newRow("tabs, line breaks, backslashes and quotes keep one row on one line")
        << awkward
        << Header +
               QStringLiteral("lbl\t無し\t1\tVB.Label\tF\t無し\t「言\"葉」\\tC:\\\\tmp\\r\\nnext\x01 'x'\t1\t2\t3\t4\n")
        << QString::fromUtf8(QJsonDocument(jsonOf(awkward)).toJson()) << false;
}

void TestCliCommands::objects() {
    QFETCH(Rows, rows);
    QFETCH(QString, tabSeparated);
    QFETCH(QString, json);
    QFETCH(bool, exact);
    TestDatabase database;
    database.setRows(rows);

    const CliRun tsv = runCli(dbArguments(database.path(), {"objects"}));
    QCOMPARE(tsv.errors, QString());
    QCOMPARE(tsv.exitCode, 0);
    QCOMPARE(tsv.output, tabSeparated);

    const CliRun asJson = runCli(dbArguments(database.path(), {"objects", "--json"}));
    QCOMPARE(asJson.exitCode, 0);
    QCOMPARE(parsedJson(asJson.output), parsedJson(json));
    if (exact)
        QCOMPARE(asJson.output, json);
    QCOMPARE(database.rows(), rows);
}

void TestCliCommands::objectsOfCorpusFormsAgreeWithTheTable() {
    FENWOLD_REQUIRE_CORPUS();
    const QStringList forms = corpusFiles(QStringLiteral(".frm"));
    TestDatabase database;
    int compared = 0;
    // Every tenth form: enough captions in Japanese, commas and quotes, and control arrays.
    for (qsizetype i = 0; i < forms.size(); i += 10) {
        if (runCli(dbArguments(database.path(), {"import", forms[i]})).exitCode != 0)
            continue;
        const Rows rows = database.rows();
        const CliRun json = runCli(dbArguments(database.path(), {"objects", "--json"}));
        QCOMPARE(json.exitCode, 0);
        QCOMPARE(parsedJson(json.output), jsonOf(rows));
        const CliRun tsv = runCli(dbArguments(database.path(), {"objects"}));
        QCOMPARE(tsv.exitCode, 0);
        const QStringList tsvLines = tsv.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(tsvLines.size(), qsizetype(rows.size()) + 1);
        for (const QString& line : tsvLines)
            QCOMPARE(line.count(QLatin1Char('\t')), 10);
        ++compared;
    }
    QVERIFY(compared > 0);
}

void TestCliCommands::objectsWithBadValues_data() {
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("failure");
    QTest::newRow("a null text") << "INSERT INTO OBJTBL (OBJNAME, OBJLEVEL) VALUES ('cmdA', 1)"
                                 << "^94 .*OBJINDEX";
    QTest::newRow("an integer outside 32 bits") << "UPDATE OBJTBL SET OBJWIDTH = 4294967296 WHERE OBJNAME = 'cmdB'"
                                                << "^6 .*OBJWIDTH";
    QTest::newRow("a text in an integer column") << "UPDATE OBJTBL SET OBJTOP = 'top' WHERE OBJNAME = 'cmdB'"
                                                 << "^13 .*OBJTOP";
}

// Values only a hand-edited database holds: the failure's number, the file and the column, and no half output.
void TestCliCommands::objectsWithBadValues() {
    QFETCH(QString, statement);
    QFETCH(QString, failure);
    TestDatabase database;
    database.setRows({formRow(QStringLiteral("Form1")),
                      makeRow("cmdB", NoneMark, 1, "VB.CommandButton", "Form1", NoneMark, "B", 1, 2, 3, 4)});
    database.exec(statement);
    for (const QStringList& command : {QStringList{"objects"}, QStringList{"objects", "--json"}}) {
        const CliRun run = runCli(dbArguments(database.path(), command));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.output, QString());
        QVERIFY2(QRegularExpression(failure).match(run.errors).hasMatch(), qPrintable(run.errors));
        QVERIFY2(run.errors.contains(database.path()), qPrintable(run.errors));
    }
}

void TestCliCommands::initDbCreatesAnEmptyTable() {
    const QTemporaryDir dir;
    const QString given = dir.filePath(QStringLiteral("given.mdb"));
    const QString selected = dir.filePath(QStringLiteral("selected.mdb"));
    const QString other = dir.filePath(QStringLiteral("other.mdb"));

    const CliRun byPath = runCli({"init-db", given});
    QCOMPARE(byPath.errors, QString());
    QCOMPARE(byPath.exitCode, 0);
    QCOMPARE(byPath.output, given + QLatin1Char('\n'));
    const CliRun byDb = runCli(dbArguments(selected, {"init-db"}));
    QCOMPARE(byDb.output, selected + QLatin1Char('\n'));
    // A path of its own wins over --db.
    const CliRun both = runCli(dbArguments(other, {"init-db", given + QStringLiteral("2")}));
    QCOMPARE(both.exitCode, 0);
    QVERIFY(!QFileInfo::exists(other));

    for (const QString& path : {given, selected, given + QStringLiteral("2")}) {
        const CliRun listed = runCli(dbArguments(path, {"objects"}));
        QCOMPARE(listed.exitCode, 0);
        QCOMPARE(listed.output, Header);
        ObjectTable table(path);
    }
}

void TestCliCommands::initDbRefusesToOverwrite() {
    TestDatabase database;
    database.setRows({formRow(QStringLiteral("Form1"))});
    const QString notADatabase = database.dir() + QStringLiteral("/notes.mdb");
    writeFile(notADatabase, "keep me");
    for (const QString& path : {database.path(), notADatabase}) {
        const QByteArray before = readFile(path);
        const CliRun run = runCli({"init-db", path});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.output, QString());
        QCOMPARE(run.errors, failureOf([&] { CreateObjectDatabase(path); }));
        QCOMPARE(readFile(path), before);
    }
}

// A copy of the tool in a folder of its own: without --db every command uses db.mdb there.
void TestCliCommands::defaultDatabaseIsBesideTheExecutable() {
    const QTemporaryDir dir;
    const QTemporaryDir elsewhere;
    const QString program = dir.filePath(QStringLiteral("fenwold-cli"));
    QVERIFY(QFile::copy(cliPath(), program));
    const QString form = writeDemoForm(elsewhere.path());
    const auto run = [&](const QStringList& arguments) { return runCli(arguments, elsewhere.path(), program); };

    QCOMPARE(run({"objects"}).errors, failureOf([&] { ObjectTable table(dir.filePath(QStringLiteral("db.mdb"))); }));
    const CliRun created = run({"init-db"});
    QCOMPARE(created.exitCode, 0);
    QCOMPARE(created.output, dir.filePath(QStringLiteral("db.mdb")) + QLatin1Char('\n'));
    QCOMPARE(run({"import", form}).exitCode, 0);
    const CliRun listed = run({"objects"});
    QCOMPARE(listed.exitCode, 0);
    QVERIFY(listed.output.contains(QLatin1String("\nlstObj\t")));
    QCOMPARE(run({"code", "lstObj", "width"}).output,
             QStringLiteral("'lstObj移動\r\n   lstObj.Width = Form1.Width - 270\r\n"));
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{"Form1.frm"});
}

// Japanese names in arguments and output, in the C locale too: the bytes are UTF-8 either way.
void TestCliCommands::outputIsUtf8WhateverTheLocale() {
    const TestDatabase database;
    const QString form = database.dir() + QStringLiteral("/画面.frm");
    writeFile(form, cp932(QStringLiteral("VERSION 5.00\r\n"
                                         "Begin VB.Form frm画面 \r\n"
                                         "   Caption         =   \"受注入力\"\r\n"
                                         "   ClientHeight    =   3000\r\n"
                                         "   ClientLeft      =   60\r\n"
                                         "   ClientTop       =   345\r\n"
                                         "   ClientWidth     =   4000\r\n"
                                         "   Begin VB.Label lbl名前 \r\n"
                                         "      Caption         =   \"お名前\"\r\n"
                                         "      Height          =   255\r\n"
                                         "      Left            =   120\r\n"
                                         "      Top             =   120\r\n"
                                         "      Width           =   1000\r\n"
                                         "   End\r\n"
                                         "End\r\n"
                                         "Attribute VB_Name = \"frm画面\"\r\n")));
    QProcessEnvironment cLocale = QProcessEnvironment::systemEnvironment();
    cLocale.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    cLocale.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    for (const QProcessEnvironment& environment : {QProcessEnvironment::systemEnvironment(), cLocale}) {
        const CliRun imported = runCli(dbArguments(database.path(), {"import", form}), {}, cliPath(), environment);
        QCOMPARE(imported.errors, QString());
        QCOMPARE(imported.output, lines({"frm画面", "lbl名前"}));
        const CliRun listed = runCli(dbArguments(database.path(), {"objects"}), {}, cliPath(), environment);
        QVERIFY(listed.utf8);
        QVERIFY(listed.output.contains(QStringLiteral("lbl名前\t無し\t1\tVB.Label\tfrm画面\t無し\tお名前\t")));
        const CliRun code =
            runCli(dbArguments(database.path(), {"code", "lbl名前", "right"}), {}, cliPath(), environment);
        QCOMPARE(code.output, QStringLiteral("'lbl名前移動\r\n   lbl名前.Left = frm画面.Width - 4000\r\n"));
    }
}

QTEST_GUILESS_MAIN(TestCliCommands)
#include "tst_clicommands.moc"
