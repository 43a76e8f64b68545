#include "CodePageCheck.h"

#include "CodePageOfFile.h"
#include "Corpus.h"
#include "ItemReader.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTest>

namespace {

AnsiCodePage codePage(const QString& name) {
    return *AnsiCodePage::named(name);
}

QByteArray encoded(const QString& text, const char* name) {
    QStringEncoder encoder(name);
    return encoder.encode(text);
}

// The code page the corpus's listing gives a folder: its encoding column, or for "other" the one its notes name.
QString listedCodePage(const QString& encoding, const QString& notes) {
    if (encoding == u"cp932")
        return QStringLiteral("windows-31j");
    if (encoding == u"other" && notes.contains(u"cp949"))
        return QStringLiteral("cp949");
    if (encoding == u"other" && notes.contains(u"GBK"))
        return QStringLiteral("GBK");
    return QStringLiteral("windows-1252");
}

} // namespace

// A code page that does not fit is noticed on the line where it first shows, with the likely ones; text in its own
// code page costs no notice.
class TestCodePageCheck : public QObject {
    Q_OBJECT
private slots:
    void corpusFormsInAnotherCodePage_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("codePage");
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("undecodable");
        QTest::addColumn<QString>("likeliest");
        QTest::newRow("a Korean form as CP932: half-width katakana alone between kanji")
            << QStringLiteral("jaeyong1__vb6_reference/게시판/FORM1.FRM") << "windows-31j" << 4 << false << "cp949";
        QTest::newRow("a Chinese form as CP932") << "Daniel-Chin__VB-Projects-Middleschool/SSAT/MainMenu2.frm"
                                                 << "windows-31j" << 12 << true << "GBK";
        QTest::newRow("an English form as CP932: the copyright sign alone as katakana")
            << "Planet-Source-Code__guidex-nexirc-v2-27__1-67391/frmOptions.frm"
            << "windows-31j" << 2389 << false << "windows-1252";
        QTest::newRow("a Japanese form as UTF-8") << "EidenSato__weeos/Const_main.frm"
                                                  << "UTF-8" << 0 << true << "windows-31j";
        QTest::newRow("a Japanese project as windows-1252: runs of accented letters")
            << "xxdoc__DependsTree/prjObjectTree.vbp"
            << "windows-1252" << 27 << false << "windows-31j";
    }

    void corpusFormsInAnotherCodePage() {
        FENWOLD_REQUIRE_CORPUS();
        QFETCH(QString, file);
        QFETCH(QString, codePage);
        QFETCH(int, line);
        QFETCH(bool, undecodable);
        QFETCH(QString, likeliest);
        const std::optional<CodePageMismatch> mismatch =
            checkCodePageOfFile(QDir(corpusDir()).filePath(file), ::codePage(codePage));
        QVERIFY(mismatch);
        if (line > 0)
            QCOMPARE(mismatch->line, line);
        QCOMPARE(mismatch->undecodable, undecodable);
        QCOMPARE(mismatch->codePage, codePage);
        QVERIFY2(!mismatch->likely.isEmpty() && mismatch->likely.first() == likeliest,
                 qPrintable(mismatch->likely.join(u' ')));
        QVERIFY(!mismatch->likely.contains(codePage));
    }

    // No notice on any project or form of the corpus read in the code page it was saved in.
    void corpusInItsOwnCodePage() {
        FENWOLD_REQUIRE_CORPUS();
        QFile listing(QDir(corpusDir()).filePath(QStringLiteral("MANIFEST.tsv")));
        QVERIFY(listing.open(QIODevice::ReadOnly));
        std::vector<std::pair<QString, QString>> folders;
        for (const QByteArray& row : listing.readAll().split('\n')) {
            const QStringList columns = QString::fromUtf8(row).split(u'\t');
            // The bytes of this folder are CP932 (the check says so), though the listing says windows-1252.
            if (columns.size() > 5 && columns[0] != u"dir" && columns[0] != u"xxdoc__DependsTree")
                folders.emplace_back(columns[0], listedCodePage(columns[4], columns[5]));
        }
        QVERIFY(folders.size() > 20);
        int checked = 0;
        for (const QString& path : corpusFiles(QStringLiteral(".frm")) + corpusFiles(QStringLiteral(".vbp"))) {
            const QString relative = QDir(corpusDir()).relativeFilePath(path);
            const std::pair<QString, QString>* folder = nullptr;
            for (const auto& candidate : folders)
                if (relative.startsWith(candidate.first + u'/') &&
                    (!folder || candidate.first.size() > folder->first.size()))
                    folder = &candidate;
            if (!folder)
                continue;
            const std::optional<CodePageMismatch> mismatch = checkCodePageOfFile(path, codePage(folder->second));
            QVERIFY2(!mismatch, qPrintable(relative + u' ' + folder->second + u' ' +
                                           QString::number(mismatch ? mismatch->line : 0)));
            ++checked;
        }
        QVERIFY(checked > 400);
    }

    // The bytes alone decide most lines; these are the edges where they must agree with the decoder.
    void linesThatDecide_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("codePage");
        QTest::addColumn<int>("line"); // 0: no notice
        QTest::addColumn<bool>("project");
        const auto form = [](const QString& caption, const char* codePage) {
            return encoded(QStringLiteral("Begin VB.Form F\r\n   Caption = \"%1\"\r\nEnd\r\n").arg(caption), codePage);
        };
        QTest::newRow("half-width katakana in words, as Japanese writes them")
            << form(QStringLiteral("ﾌｧｲﾙ名 ｺｰﾄﾞ ｱ｡"), "windows-31j") << "windows-31j" << 0 << false;
        QTest::newRow("Korean bytes: half-width katakana letters alone between kanji")
            << form(QStringLiteral("삭제"), "cp949") << "windows-31j" << 2 << false;
        QTest::newRow("the copyright sign: a half-width katakana letter alone at the start")
            << form(QStringLiteral("©2003"), "windows-1252") << "windows-31j" << 2 << false;
        QTest::newRow("unlikely text that no other code page reads cleanly either")
            << form(QStringLiteral("結果ｱ漢字"), "windows-31j") << "windows-31j" << 0 << false;
        QTest::newRow("a lone half-width sign is no letter")
            << form(QStringLiteral("結果｢漢｣"), "windows-31j") << "windows-31j" << 0 << false;
        // The description ends at the first Attribute item after a complete header.
        const QByteArray header(
            "Begin VB.Form F\r\nClientHeight = 1\r\nClientLeft = 2\r\nClientTop = 3\r\nClientWidth = 4\r\n");
        const QByteArray code("End\r\nAttribute VB_Name = \"F\"\r\nMsgBox \"\xff\xfe\"\r\n");
        QTest::newRow("the code's text after the description is not looked at")
            << header + code << "windows-31j" << 0 << false;
        QTest::newRow("nor where the code page gives no byte offsets: the description ends at its line")
            << header + code << "ISO-2022-JP" << 0 << false;
        QTest::newRow("a pair CP932 leaves unassigned")
            << QByteArray("Begin VB.Form F\n Caption = \"\x85\x40\"\n") << "windows-31j" << 2 << false;
        QTest::newRow("a lead byte at the end of the line")
            << QByteArray("Begin VB.Form F\n Caption = \x82\nEnd\n") << "windows-31j" << 2 << false;
        QTest::newRow("a byte-order mark makes it UTF-8, whatever the code page")
            << QByteArray("\xEF\xBB\xBF"
                          "Begin VB.Form F\r\n   Caption = \"\xE6\xA4\x9C\xE7\xB4\xA2\"\r\n")
            << "windows-31j" << 0 << false;
        QTest::newRow("UTF-8 that is no UTF-8") << form(QStringLiteral("検索"), "windows-31j") << "UTF-8" << 2 << false;
        QTest::newRow("accented letters among plain ones")
            << form(QStringLiteral("Größe, café"), "windows-1252") << "windows-1252" << 0 << false;
        QTest::newRow("a run of accented letters, as CP932 bytes read as windows-1252")
            << form(QStringLiteral("検索の結果"), "windows-31j") << "windows-1252" << 2 << false;
        QTest::newRow("Korean in its own code page") << form(QStringLiteral("삭제"), "cp949") << "cp949" << 0 << false;
        QTest::newRow("a project, which has no code: all of it")
            << QByteArray("Title=\"\xE6\"\n") << "windows-31j" << 1 << true;
        const QByteArray korean = encoded(QStringLiteral("삭제"), "cp949");
        QTest::newRow("a lone CR ends a line, as the import counts")
            << "VERSION 5.00\rBegin VB.Form F\r   Caption = \"" + korean + "\"\rEnd\r"
            << "windows-31j" << 3 << false;
        QTest::newRow("the code of a form of lone CRs is not looked at")
            << QByteArray(header).replace("\r\n", "\r") + "End\rAttribute VB_Name = \"F\"\rMsgBox \"" + korean + "\"\r"
            << "windows-31j" << 0 << false;
    }

    // The reading itself raises the doubt wherever the check would find something, and stays quiet on clean text.
    void readingRaisesTheDoubt_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("doubt");
        const auto form = [](const QString& caption, const char* codePage) {
            return encoded(
                QStringLiteral("VERSION 5.00\r\nBegin VB.Form F\r\n   Caption = \"%1\"\r\nEnd\r\n").arg(caption),
                codePage);
        };
        QTest::newRow("Japanese in CP932") << form(QStringLiteral("検索 ﾌｧｲﾙ"), "windows-31j") << false;
        QTest::newRow("Korean bytes") << form(QStringLiteral("삭제"), "cp949") << true;
        QTest::newRow("the copyright sign") << form(QStringLiteral("©2003"), "windows-1252") << true;
        QTest::newRow("a pair CP932 lacks")
            << QByteArray("VERSION 5.00\r\nBegin VB.Form F\r\n Caption = \"\x85\x40\"\r\n") << true;
    }

    void readingRaisesTheDoubt() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, doubt);
        ItemReader reader(bytes, QStringLiteral("F.frm"));
        while (!reader.AtEnd())
            reader.ReadItem();
        QCOMPARE(reader.codePageInDoubt(), doubt);
        QCOMPARE(checkFormCodePage(bytes).has_value(), doubt);
    }

    void linesThatDecide() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, codePage);
        QFETCH(int, line);
        QFETCH(bool, project);
        const std::optional<CodePageMismatch> mismatch =
            project ? checkCodePage(bytes, ::codePage(codePage)) : checkFormCodePage(bytes, ::codePage(codePage));
        QCOMPARE(mismatch ? int(mismatch->line) : 0, line);
        if (!mismatch)
            return;
        // The import names the same line for the item that holds the rows' one line beyond ASCII.
        static const QRegularExpression beyondAscii(QStringLiteral("[^\\x00-\\x7F]"));
        ItemReader reader(bytes, QStringLiteral("F.frm"), ::codePage(codePage));
        while (!reader.AtEnd() && !reader.ReadItem().contains(beyondAscii))
            ;
        QCOMPARE(reader.itemLine(), mismatch->line);
    }

    void noticeNamesFileLineAndCodePages() {
        const CodePageMismatch mismatch{QStringLiteral("windows-31j"), 4, false, {"cp949", "GBK"}};
        QCOMPARE(
            codePageNotice(QStringLiteral("FORM1.FRM"), mismatch),
            QStringLiteral("FORM1.FRM 4 行目: 文字コード windows-31j で読むと、その文字コードの文字らしくありません。"
                           "次の文字コードなら読めます: cp949, GBK"));
    }
};

QTEST_GUILESS_MAIN(TestCodePageCheck)
#include "tst_codepagecheck.moc"
