/*
 * Runs the bash completion script in a real bash for a set of command lines and compares what it
 * offers with fixed lists and with the tool's own behaviour. Qt Test calls initTestCase first,
 * which fills the folder of m_database; every later test uses that folder as its working
 * directory, so the files in it decide which paths can be offered. The tests go through runBash,
 * mostly by way of offered, which sets the variables bash would set on a Tab, calls the completion
 * function and returns the sorted replies. Two tests also run the tool itself, so that the script
 * and the program can't drift apart unnoticed.
 */
#include "CliFiles.h"
#include "CliRun.h"
#include "DemoForm.h"
#include "TestDatabase.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The bash completion of cli/completion, sourced in a bash of its own and asked as bash asks it on a Tab.
class TestCliCompletion : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void completes_data();
    void completes();
    void everyOfferedCodePageWorks();
    void everyCommandOfTheUsageIsOffered();
    void sourcingRegistersTheCompletion();

private:
    // The database with the demo form imported from Form1.frm beside it, and a.frm, B.FRM, p.vbp, Q.VBP, old.mdb,
    // notes.txt and sub/x.frm.
    TestDatabase m_database;
};

namespace {

// The macro has to expand to a string literal, since it is joined to the rest of the path at
// compile time.
const QString CompletionFile = QStringLiteral(FENWOLD_CLI_SOURCE_DIR "/completion/fenwold-cli.bash");

// An exitCode still at -1 means that bash didn't start or didn't finish in time; output is then
// empty.
struct Bash {
    int exitCode = -1;
    QString output;
};

// After -c and the script, the next argument becomes $0 (here "bash"), so the completion file is
// $1 and the caller's arguments begin at $2. Scripts passed in rely on this numbering. The startup
// files are skipped to keep the user's own completions and settings out of the result.
Bash runBash(const QString& script, const QStringList& arguments, const QString& workingDirectory) {
    QProcess bash;
    bash.setWorkingDirectory(workingDirectory);
    bash.setProcessEnvironment(japaneseEnvironment());
    bash.start(QStringLiteral("bash"),
               QStringList{QStringLiteral("--norc"), QStringLiteral("--noprofile"), QStringLiteral("-c"), script,
                           QStringLiteral("bash"), CompletionFile} +
                   arguments);
    Bash result;
    if (!bash.waitForFinished(60000))
        return result;
    result.exitCode = bash.exitCode();
    result.output = QString::fromUtf8(bash.readAllStandardOutput());
    return result;
}

// What the completion offers when the cursor is at the end of the last word, sorted.
QStringList offered(const QStringList& words, const QString& workingDirectory) {
    // COMP_CWORD is the index of the last word: $# counts the completion file as well, and indexes
    // start at 0. For {cli, "pr"}, $# is 3 and COMP_CWORD is 1, the place of "pr" in COMP_WORDS.
    const Bash bash =
        runBash(QStringLiteral("source \"$1\"; COMP_WORDS=(\"${@:2}\"); COMP_CWORD=$(($# - 2)); _fenwold_cli; "
                               "printf '%s\\n' \"${COMPREPLY[@]}\""),
                words, workingDirectory);
    if (bash.exitCode != 0)
        qWarning("bash ended with %d", bash.exitCode);
    // With an empty COMPREPLY, printf still prints one bare newline; skipping empty parts turns
    // that into an empty list.
    QStringList lines = bash.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.sort();
    return lines;
}

} // namespace

void TestCliCompletion::initTestCase() {
    importDemoForm(m_database);
    const QDir dir(m_database.dir());
    QVERIFY(dir.mkpath(QStringLiteral("sub")));
    // The mixed case of the extensions serves the rows on letter case, and notes.txt must never be
    // offered. A further form, project or database here would change the expected lists of
    // completes_data.
    for (const char* name : {"a.frm", "B.FRM", "p.vbp", "Q.VBP", "old.mdb", "notes.txt", "sub/x.frm"})
        writeFile(dir.filePath(QLatin1String(name)), {});
}

// Expected lists must be in the order offered sorts them, by character code, so capitals come
// before small letters: "B.FRM", "Form1.frm", "a.frm". A last word of "" stands for a cursor after
// a space, with nothing typed yet.
void TestCliCompletion::completes_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("completions");
    const QString cli = cliPath();
    const QStringList commands{"apply",   "code",    "forms", "help",    "import",
                               "init-db", "objects", "plan",  "preview", "procedure"};
    const QStringList rules{"bottom", "height", "right", "width"};
    QTest::newRow("every command at the start") << QStringList{cli, ""} << commands;
    QTest::newRow("a command from its first letters") << QStringList{cli, "pr"} << QStringList{"preview", "procedure"};
    QTest::newRow("the options before a command")
        << QStringList{cli, "--"} << QStringList{"--db", "--encoding", "--help", "--version"};
    // No x.mdb exists in the folder: the word after --db counts as its value whether or not the
    // file is there.
    QTest::newRow("a command after --db and its path")
        << QStringList{cli, "--db", "x.mdb", "im"} << QStringList{"import"};
    QTest::newRow("the path of --db: databases and folders")
        << QStringList{cli, "--db", ""} << QStringList{"db.mdb", "old.mdb", "sub"};
    QTest::newRow("forms takes projects in any letter case")
        << QStringList{cli, "forms", ""} << QStringList{"Q.VBP", "p.vbp", "sub"};
    QTest::newRow("import takes forms") << QStringList{cli, "import", ""}
                                        << QStringList{"B.FRM", "Form1.frm", "a.frm", "sub"};
    // The reply replaces the whole typed word, so it has to carry the folder too.
    QTest::newRow("import takes forms inside a folder")
        << QStringList{cli, "import", "sub/"} << QStringList{"sub/x.frm"};
    QTest::newRow("the options of import") << QStringList{cli, "import", "-"} << QStringList{"--encoding", "--help"};
    QTest::newRow("the options of objects") << QStringList{cli, "objects", "--"} << QStringList{"--help", "--json"};
    QTest::newRow("the options of plan") << QStringList{cli, "plan", "--"} << QStringList{"--encoding", "--help"};
    QTest::newRow("the options of preview")
        << QStringList{cli, "preview", "--"}
        << QStringList{"--encoding", "--help", "--json", "--plan", "--png", "--size"};
    QTest::newRow("the options of apply")
        << QStringList{cli, "apply", "--"}
        << QStringList{"--check", "--dry-run", "--encoding", "--help", "--no-backup", "--plan", "--replace"};
    QTest::newRow("apply takes forms and projects")
        << QStringList{cli, "apply", ""} << QStringList{"B.FRM", "Form1.frm", "Q.VBP", "a.frm", "p.vbp", "sub"};
    QTest::newRow("preview takes forms") << QStringList{cli, "preview", "--size", "800x600", ""}
                                         << QStringList{"B.FRM", "Form1.frm", "a.frm", "sub"};
    QTest::newRow("code pages after --encoding")
        << QStringList{cli, "import", "--encoding", "c"} << QStringList{"cp949"};
    // Bash breaks words at "=" by default, so --encoding=G reaches the completion as three words.
    QTest::newRow("code pages after --encoding= as bash splits it")
        << QStringList{cli, "--encoding", "=", "G"} << QStringList{"GB18030", "GBK"};
    // Here the word isn't split, so the reply must repeat "--encoding=" or the option would be
    // lost from the command line.
    QTest::newRow("code pages inside one --encoding= word")
        << QStringList{cli, "forms", "--encoding=UT"} << QStringList{"--encoding=UTF-8"};
    QTest::newRow("a command after --encoding= and its name")
        << QStringList{cli, "--encoding", "=", "GBK", "fo"} << QStringList{"forms"};
    // Parentheses are shell syntax, so a label such as Frame2(7) must come back with a backslash
    // before each one.
    QTest::newRow("the labels of the database, quoted for the shell")
        << QStringList{cli, "--db", m_database.path(), "code", ""}
        << QStringList{"Form1", "Frame2\\(7\\)", "Picture1\\(3\\)", "cmdE", "cmdP", "lstObj"};
    QTest::newRow("a label from its first letters")
        << QStringList{cli, "--db", m_database.path(), "code", "cmd"} << QStringList{"cmdE", "cmdP"};
    QTest::newRow("no label from a database that is not there")
        << QStringList{cli, "--db", "none.mdb", "code", ""} << QStringList{};
    QTest::newRow("the rules after the label") << QStringList{cli, "code", "lstObj", ""} << rules;
    QTest::newRow("the rules after other rules")
        << QStringList{cli, "code", "lstObj", "width", "h"} << QStringList{"height"};
    QTest::newRow("help takes commands") << QStringList{cli, "help", "i"} << QStringList{"import", "init-db"};
    QTest::newRow("init-db takes databases") << QStringList{cli, "init-db", "o"} << QStringList{"old.mdb"};
    QTest::newRow("objects takes no operand") << QStringList{cli, "objects", ""} << QStringList{};
}

void TestCliCompletion::completes() {
    QFETCH(QStringList, words);
    QFETCH(QStringList, completions);
    QCOMPARE(offered(words, m_database.dir()), completions);
}

// Each code page the completion offers is one the tool takes.
void TestCliCompletion::everyOfferedCodePageWorks() {
    const QStringList names = offered({cliPath(), "--encoding", ""}, m_database.dir());
    // Without a lower bound, an empty list would pass the loop below without testing anything.
    QVERIFY(names.size() > 6);
    // The cursor is right on the "=" here, which must count as an empty name and not as a prefix
    // to match.
    QCOMPARE(offered({cliPath(), "forms", "--encoding", "="}, m_database.dir()), names);
    for (const QString& name : names) {
        const CliRun run = runCli({"--encoding", name, "forms", "p.vbp"}, m_database.dir());
        QVERIFY2(run.exitCode == 0, qPrintable(name + QLatin1Char(' ') + run.errors));
    }
}

// A command added to the tool and not to the completion fails here.
void TestCliCompletion::everyCommandOfTheUsageIsOffered() {
    const CliRun usage = runCli({"--help"});
    QCOMPARE(usage.exitCode, 0);
    // Takes the text between the Japanese heading and the next blank line, so the usage must come
    // out in Japanese. If the heading isn't found the result is empty, which the size check below
    // catches.
    const QString commandList =
        usage.output.section(QStringLiteral("コマンド:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
    const QStringList commandLines = commandList.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(commandLines.size() >= 6);
    const QStringList commands = offered({cliPath(), ""}, m_database.dir());
    for (const QString& line : commandLines) {
        // simplified() drops the indent, so the first word of the line is the command's name.
        const QString command = line.simplified().section(QLatin1Char(' '), 0, 0);
        QVERIFY2(commands.contains(command), qPrintable(command));
    }
}

void TestCliCompletion::sourcingRegistersTheCompletion() {
    // The && makes a failed source end the script with its error code, and complete -p fails too
    // when nothing is registered for the name.
    const Bash bash = runBash(QStringLiteral("source \"$1\" && complete -p fenwold-cli"), {}, m_database.dir());
    QCOMPARE(bash.exitCode, 0);
    QCOMPARE(bash.output, QStringLiteral("complete -F _fenwold_cli fenwold-cli\n"));
}

// The test needs no GUI application, so it runs without a display.
QTEST_GUILESS_MAIN(TestCliCompletion)
#include "tst_clicompletion.moc"
