#include "Failure.h"
#include "ItemReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestItemReader : public QObject {
    Q_OBJECT

    static QStringList readAll(ItemReader& reader) {
        QStringList items;
        while (!reader.AtEnd())
            items.append(reader.ReadItem());
        return items;
    }

private slots:
    void items_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("commas and CR LF end items") << QByteArray("a,b\r\nc\r\n") << QStringList{"a", "b", "c"};
        QTest::newRow("a lone LF ends a line") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("a lone CR ends a line") << QByteArray("a\rb") << QStringList{"a", "b"};
        QTest::newRow("the last item may end at the end of the file") << QByteArray("x=1") << QStringList{"x=1"};
        QTest::newRow("blanks and tabs at the start are skipped, at the end kept")
            << QByteArray("   a  ,\t\t b\t") << QStringList{"a  ", "b\t"};
        QTest::newRow("an empty line is one empty item") << QByteArray("a\r\n\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("a comma after a comma is an empty item") << QByteArray("a,,b") << QStringList{"a", "", "b"};
        QTest::newRow("a quoted item drops its quotes and keeps its commas")
            << QByteArray("\"x, y\",z") << QStringList{"x, y", "z"};
        QTest::newRow("text after the closing quote is dropped") << QByteArray("\"x\"junk,z") << QStringList{"x", "z"};
        QTest::newRow("a line end closes an unclosed quoted item")
            << QByteArray("\"open\r\nnext") << QStringList{"open", "next"};
        QTest::newRow("quotes inside an item stay, their commas belong to it")
            << QByteArray("Caption = \"Yes, go on\",x") << QStringList{"Caption = \"Yes, go on\"", "x"};
        QTest::newRow("an unclosed stretch ends at the line end")
            << QByteArray("Tip = \"a, b\r\nc,d") << QStringList{"Tip = \"a, b", "c", "d"};
        QTest::newRow("items without quotes split at every comma")
            << QByteArray("Form=a.frm,Form=b.frm") << QStringList{"Form=a.frm", "Form=b.frm"};
        QTest::newRow("CP932 captions decode") << QByteArray("Caption = \"\x83\x65\x83\x58\x83\x67\"")
                                               << QStringList{QStringLiteral("Caption = \"テスト\"")};
        QTest::newRow("a double-byte character whose second byte is ASCII")
            << QByteArray("Caption = \"\x83\x40\x95\x5C\x8E\x7E\"")
            << QStringList{QStringLiteral("Caption = \"ァ表止\"")};
        QTest::newRow("a first byte before a line end is no character, the line end stays")
            << QByteArray("a\x81\r\nb") << QStringList{QStringLiteral("a\uFFFD"), "b"};
        QTest::newRow("control bytes decode as the code page maps them")
            << QByteArray("a\x1C\x7F\x1Bz") << QStringList{QStringLiteral("a\u007F\uFFFD\u001Bz")};
        QTest::newRow("bytes that are no CP932 become U+FFFD")
            << QByteArray("a\xFF\x62") << QStringList{QStringLiteral("a\uFFFDb")};
        QTest::newRow("a file cut inside a double-byte character keeps a U+FFFD")
            << QByteArray("ab\x83") << QStringList{QStringLiteral("ab\uFFFD")};
        QTest::newRow("a UTF-8 byte-order mark switches to UTF-8")
            << QByteArray("\xEF\xBB\xBF\xE3\x83\x86,x") << QStringList{QStringLiteral("テ"), "x"};
        QTest::newRow("an empty file has no item") << QByteArray() << QStringList{};
        QTest::newRow("blanks after the last line end are one empty item")
            << QByteArray("a\r\n  ") << QStringList{"a", ""};
    }

    void items() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, items);
        ItemReader reader(bytes, QStringLiteral("t.frm"));
        QCOMPARE(readAll(reader), items);
    }

    void otherCodePages_data() {
        QTest::addColumn<QString>("codePage");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("item");
        QTest::newRow("Western European accents") << "windows-1252" << QByteArray("Caf\xE9 \x80") << u"Café €"_qs;
        QTest::newRow("Korean") << "cp949" << QByteArray("\xC7\xD1\xB1\xDB") << u"한글"_qs;
        QTest::newRow("Simplified Chinese") << "GBK" << QByteArray("\xD6\xD0\xCE\xC4") << u"中文"_qs;
        QTest::newRow("a UTF-8 byte-order mark still wins")
            << "windows-1252" << QByteArray("\xEF\xBB\xBF\xC3\xA9") << u"é"_qs;
        QTest::newRow("a code page whose escapes change the meaning of ASCII bytes")
            << "ISO-2022-JP" << QByteArray("\x1B$B%F%9%H\x1B(B") << u"テスト"_qs;
    }

    void otherCodePages() {
        QFETCH(QString, codePage);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, item);
        const std::optional<AnsiCodePage> named = AnsiCodePage::named(codePage);
        QVERIFY(named);
        ItemReader reader(bytes, QStringLiteral("t.frm"), *named);
        QCOMPARE(readAll(reader), QStringList{item});
    }

    void unknownCodePageNames() {
        QVERIFY(!AnsiCodePage::named(QStringLiteral("no-such-code-page")));
        QVERIFY(!AnsiCodePage::named(QString()));
    }

    // The reader streams through a small buffer: a line end, a quote or a double-byte character may
    // fall on a chunk border.
    void itemsAcrossChunkBorders() {
        QByteArray bytes;
        QStringList expected;
        for (int i = 0; bytes.size() < 300 * 1024; ++i) {
            const QByteArray caption = "\x83\x65\x95\x5C" + QByteArray::number(i) + ", x";
            bytes += "Caption = \"" + caption + "\"\r\n";
            expected.append(QStringLiteral("Caption = \"テ表%1, x\"").arg(i));
        }
        ItemReader reader(bytes, QStringLiteral("big.frm"));
        QCOMPARE(readAll(reader), expected);
    }

    // Plain text is read many bytes at a time: a blank, a delimiter, a quote or a swapped control byte may stand
    // anywhere in such a block.
    void longLinesAtEveryAlignment() {
        QByteArray bytes;
        QStringList expected;
        for (int at = 1; at < 40; ++at) {
            const QByteArray pad(at, 'a');
            bytes += QByteArray(at, ' ') + pad + "\x1C" + pad + ",\t" + pad + "\"q,\"" + pad + ",\"" + pad + "," + pad +
                     "\"\r\n";
            expected << QString::fromLatin1(pad) + QChar(0x7F) + QString::fromLatin1(pad)
                     << QString::fromLatin1(pad + "\"q,\"" + pad) << QString::fromLatin1(pad + "," + pad);
        }
        ItemReader reader(bytes, QStringLiteral("long.frm"));
        QCOMPARE(readAll(reader), expected);
    }

    void lineNumbers() {
        ItemReader reader(QByteArray("a\r\nb,c\n\rd"), QStringLiteral("t.frm"));
        QList<qint64> lines;
        while (!reader.AtEnd()) {
            reader.ReadItem();
            lines.append(reader.itemLine());
        }
        QCOMPARE(lines, (QList<qint64>{1, 2, 2, 3, 4}));
    }

    void readingPastTheEndFails() {
        ItemReader reader(QByteArray("a\r\n"), QStringLiteral("t.frm"));
        QCOMPARE(reader.ReadItem(), QStringLiteral("a"));
        QVERIFY(reader.AtEnd());
        try {
            reader.ReadItem();
            QFAIL("no failure at the end of the file");
        } catch (const Failure& failure) {
            QCOMPARE(failure.number(), int(Failure::InputPastEnd));
            QVERIFY(failure.description().contains(QStringLiteral("t.frm")));
        }
    }

    void openingFailures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::newRow("a missing file") << QStringLiteral("missing.vbp") << 53;
        QTest::newRow("a directory") << QStringLiteral("dir") << 75;
        QTest::newRow("an unreadable file") << QStringLiteral("locked.vbp") << 70;
    }

    void openingFailures() {
        QFETCH(QString, name);
        QFETCH(int, number);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("dir"));
        QFile locked(dir.filePath(QStringLiteral("locked.vbp")));
        QVERIFY(locked.open(QIODevice::WriteOnly));
        locked.close();
        locked.setPermissions(QFile::Permissions());
        if (name == QLatin1String("locked.vbp") && QFile(locked.fileName()).open(QIODevice::ReadOnly))
            QSKIP("running as a user who reads every file");
        const QString path = dir.filePath(name);
        try {
            ItemReader reader(path);
            QFAIL("the reader opened");
        } catch (const Failure& failure) {
            QCOMPARE(failure.number(), number);
            QVERIFY(failure.description().contains(path));
        }
    }

    // A whole file is read to its last byte whatever its size: a large one goes another way into its buffer.
    void wholeFiles_data() {
        QTest::addColumn<qsizetype>("size");
        QTest::newRow("empty") << qsizetype(0);
        QTest::newRow("small") << qsizetype(4097);
        QTest::newRow("large, not a whole number of huge pages") << (qsizetype(9) << 20) + 12345;
    }

    void wholeFiles() {
        QFETCH(qsizetype, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("whole.frm"));
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = char('A' + (i * 7 + i / 4096) % 26);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == size);
        file.close();
        QVERIFY(readWholeFile(path) == bytes);
    }
};

QTEST_GUILESS_MAIN(TestItemReader)
#include "tst_itemreader.moc"
