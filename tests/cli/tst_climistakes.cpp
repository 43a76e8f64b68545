/*
 * Runs fenwold-cli once per table row and checks the exit code, a text that must appear and a text
 * that must not. Before the rows run, initTestCase fills a temporary folder with forms and plan
 * files, most of them broken in a known way. Rows name their files through %d, %e and %b, which
 * mistakes() replaces by real paths in the arguments and in the expected texts alike. The folder
 * and the database are shared by the rows, so what one row writes the later ones find.
 */
#include "CliFiles.h"
#include "CliRun.h"
#include "TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The mistakes a new user makes, each with what fenwold-cli says and how it ends: the message says what happened
// and what to do, in terms of the command line.
class TestCliMistakes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void mistakes_data();
    void mistakes();

private:
    QTemporaryDir m_dir;
    TestDatabase m_database;
};

namespace {

const QString Examples = QStringLiteral(FENWOLD_EXAMPLES_DIR);

// Ends the whole test program when the file cannot be read, so callers use the bytes without
// checking.
QByteArray exampleBytes(const QString& name) {
    QFile file(Examples + u'/' + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(name));
    return file.readAll();
}

} // namespace

// QTest runs this before the data function and the rows. The files named with %d below exist by
// then, save nosuch.frm and none.plan, which no step creates.
void TestCliMistakes::initTestCase() {
    QVERIFY(m_dir.isValid());
    const QByteArray search = exampleBytes(QStringLiteral("frmSearch.frm"));
    // Cut in the middle of a line, after "Top =".
    const qsizetype top = search.indexOf("Top             =   960");
    // "Top" and its 13 spaces take 16 characters, so the "=" is the 17th: first(top + 17) ends
    // just after it and drops the value.
    writeFile(m_dir.filePath(QStringLiteral("trunc.frm")), search.first(top + 17));
    // A copy for the row that runs apply without --dry-run, so that a wrong write would hit this
    // file and not the example.
    writeFile(m_dir.filePath(QStringLiteral("search.frm")), search);
    writeFile(m_dir.filePath(QStringLiteral("typo.plan")), "lst_結果 widht\n");
    writeFile(m_dir.filePath(QStringLiteral("both.plan")), "Cmd_閉じる width right\n");
    writeFile(m_dir.filePath(QStringLiteral("gone.plan")), "lst_結果 width\ncmdNone right\n");
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
}

// Exit code 2 marks a command line that is wrong in itself, 1 a command that failed on its files,
// and 0 a command that ran, with or without a notice.
void TestCliMistakes::mistakes_data() {
    QTest::addColumn<QStringList>("arguments"); // %d the test's folder, %e the examples, %b the database
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("notSaid");
    const QString search = QStringLiteral("%e/frmSearch.frm");
    QTest::newRow("a form read in the wrong code page is imported, and the notice names the line and the fix")
        << QStringList{"--db", "%b", "--encoding", "UTF-8", "import", search} << 0
        << "fenwold-cli: frmSearch.frm 3 行目: 文字コード UTF-8 "
           "では読めないバイトがあります。次の文字コードなら読めます: "
           "windows-31j"
        << "";
    QTest::newRow("the notice for a plan too")
        << QStringList{"--encoding", "UTF-8", "plan", search} << 0 << "--encoding NAME で文字コードを指定して"
        << "";
    QTest::newRow("the notice for apply too, from its one reading")
        << QStringList{"--encoding", "UTF-8", "apply", "--dry-run", search} << 0
        << "fenwold-cli: frmSearch.frm 3 行目: 文字コード UTF-8 では読めないバイトがあります"
        << "";
    QTest::newRow("apply on a form it cannot read checks the bytes it read, before the failure")
        << QStringList{"--encoding", "UTF-8", "apply", "--dry-run", "%d/trunc.frm"} << 1
        << "fenwold-cli: trunc.frm 3 行目: 文字コード UTF-8 では読めないバイトがあります"
        << "";
    // With no text to expect, this row rests on notSaid: the notices begin with the program's
    // name, so its absence shows that none was given.
    QTest::newRow("the right code page says nothing") << QStringList{"--db", "%b", "import", search} << 0 << ""
                                                      << "fenwold-cli";
    QTest::newRow("forms on a form file")
        << QStringList{"forms", "%e/frmMain.frm"} << 1
        << "321 ファイル形式が不正です: %e/frmMain.frm は VB のプロジェクト ファイル (.vbp) ではありません"
        << "(Form=)";
    QTest::newRow("forms on a text file") << QStringList{"forms", "%e/README.md"} << 1
                                          << "321 ファイル形式が不正です: %e/README.md は VB のプロジェクト ファイル"
                                          << "(Form=)";
    QTest::newRow("a form cut inside an item keeps its number and says where the file ends")
        << QStringList{"--db", "%b", "import", "%d/trunc.frm"} << 1
        << "13 型が一致しません: ファイルが trunc.frm 16 行目 \"Top             =\" の途中で終わっています"
        << "この行を直して";
    QTest::newRow("a form that is not there: no list to read again")
        << QStringList{"--db", "%b", "import", "%d/nosuch.frm"} << 1
        << "53 ファイルが見つかりません: %d/nosuch.frm。ファイルの場所を確認してください"
        << "一覧";
    QTest::newRow("a folder as the plan file is 75, as every folder")
        << QStringList{"procedure", search, "--plan", "%d/folder"} << 1
        << "75 プラン ファイルではなくフォルダーです: %d/folder"
        << "使い方";
    QTest::newRow("a plan file that is not there") << QStringList{"procedure", search, "--plan", "%d/none.plan"} << 1
                                                   << "53 プラン ファイルを開けません: %d/none.plan"
                                                   << "使い方";
    // The width has the right form but is beyond a 32-bit int (at most 2147483647), so the message
    // must not fall back on explaining the form of a size.
    QTest::newRow("a size too large is too large, not of the wrong form")
        << QStringList{"preview", search, "--size", "99999999999x5"} << 2 << "--size の値が大きすぎます: 99999999999x5"
        << "幅x高さ";
    QTest::newRow("a typo inside a plan file is a failure with the file and line, not a usage error")
        << QStringList{"procedure", search, "--plan", "%d/typo.plan"} << 1
        << "321 プラン ファイル %d/typo.plan の 1 行目: 不明な RULE です: widht"
        << "使い方";
    QTest::newRow("a plan file naming a label the form lacks")
        << QStringList{"preview", search, "--size", "100x100", "--plan", "%d/gone.plan"} << 1
        << "321 プラン ファイル %d/gone.plan の 2 行目: フォームにないラベルです: cmdNone"
        << "使い方";
    QTest::newRow("width and right on one control are refused with the line")
        << QStringList{"procedure", search, "--plan", "%d/both.plan"} << 1
        << "321 プラン ファイル %d/both.plan の 1 行目: Cmd_閉じる には width と right を一緒に指定できません"
        << "Private Sub";
    QTest::newRow("apply refuses the same plan and writes nothing")
        << QStringList{"apply", "%d/search.frm", "--plan", "%d/both.plan"} << 1
        << "%d/search.frm: 失敗しました: 321 プラン ファイル %d/both.plan の 1 行目"
        << "使い方";
    // In this row and the next two, 100 is below the least width of 2760 and the least height of
    // 1755, while 100000 is above both. This row expects the words for the whole size; the other
    // two rule them out and expect one direction.
    QTest::newRow("preview below the least size says where the layout stops shrinking")
        << QStringList{"preview", search, "--size", "100x100"} << 0
        << "fenwold-cli: 100 x 100 twip は、このレイアウトが縮む最小の大きさ"
        << "";
    QTest::newRow("preview below the least width alone names only the width")
        << QStringList{"preview", search, "--size", "100x100000"} << 0
        << "fenwold-cli: 幅 100 twip は、このレイアウトが縮む最小の幅 2760 twip より小さいため、横の配置"
        << "最小の大きさ";
    QTest::newRow("preview below the least height alone names only the height")
        << QStringList{"preview", search, "--size", "100000x100"} << 0
        << "fenwold-cli: 高さ 100 twip は、このレイアウトが縮む最小の高さ 1755 twip より小さいため、縦の配置"
        << "最小の大きさ";
}

void TestCliMistakes::mistakes() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    QFETCH(QString, notSaid);
    // Used on the expected texts too, since messages quote the paths: in both, "%d/nosuch.frm"
    // becomes the temporary folder's path followed by /nosuch.frm.
    const auto placed = [this](QString text) {
        return text.replace(QStringLiteral("%d"), m_dir.path())
            .replace(QStringLiteral("%e"), Examples)
            .replace(QStringLiteral("%b"), m_database.path());
    };
    for (QString& argument : arguments)
        argument = placed(argument);
    const CliRun run = runCli(arguments);
    const QString shown = run.output + run.errors;
    // Checked before the exit code, so a form that apply wrote to fails the row whatever the
    // command returned. A procedure added to the form would make it longer than the example.
    if (arguments.first() == u"apply")
        QCOMPARE(QFile(m_dir.filePath(QStringLiteral("search.frm"))).size(), exampleBytes("frmSearch.frm").size());
    QVERIFY2(run.exitCode == exitCode, qPrintable(shown));
    QVERIFY2(shown.contains(placed(said)), qPrintable(shown));
    // contains() is true for an empty text, so without this test the rows with an empty notSaid
    // would fail.
    if (!notSaid.isEmpty())
        QVERIFY2(!shown.contains(placed(notSaid)), qPrintable(shown));
}

QTEST_GUILESS_MAIN(TestCliMistakes)
#include "tst_climistakes.moc"
