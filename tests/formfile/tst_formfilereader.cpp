#include "FormCode.h"
#include "FormFileReader.h"

#include "CodePageCheck.h"
#include "Corpus.h"
#include "ItemReader.h"
#include "LineEnds.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

namespace {

QByteArray joined(const QStringList& lines, const char* lineEnd, const char* codePage = "windows-31j") {
    QStringEncoder encoder(codePage);
    return encoder.encode(lines.join(QString::fromLatin1(lineEnd)) + QString::fromLatin1(lineEnd));
}

QString objectText(size_t object) {
    return object == FormItem::NoObject ? QStringLiteral("-") : QString::number(object);
}

// One item as "Begin 2<1 @5": its part, its object, for a Begin its owner, and its line.
QString shown(const FormItem& item) {
    static const char* const Parts[] = {"Begin",    "End",       "Property",      "BlockBegin",
                                        "BlockEnd", "BlockItem", "DescriptionEnd"};
    QString text = QString::fromLatin1(Parts[size_t(item.part)]) + u' ' + objectText(item.object);
    if (item.part == FormPart::Begin && !item.inHeader)
        text += u'<' + objectText(item.owner);
    text += QStringLiteral(" @%1").arg(item.line);
    if (item.completesHeader)
        text += QStringLiteral(" header");
    if (item.endsFile)
        text += QStringLiteral(" cut");
    return text;
}

struct Reading {
    QStringList items;
    FormFilePlace end;
};

Reading readAll(const QByteArray& bytes) {
    ItemReader items(bytes, QStringLiteral("F.frm"));
    FormFileReader reader(items);
    Reading reading;
    while (const FormItem* item = reader.next())
        reading.items.append(shown(*item));
    reading.end = reader.descriptionEnd();
    return reading;
}

const QStringList Header{"VERSION 5.00",      "Begin VB.Form F",  "   ClientHeight = 300",
                         "   ClientLeft = 1", "   ClientTop = 2", "   ClientWidth = 400"};
const QStringList HeaderItems{"Property - @1", "Begin 0 @2",    "Property 0 @3",
                              "Property 0 @4", "Property 0 @5", "Property 0 @6 header"};

// Every item's bytes are where the reader says: its line begins at lineStart, and its bytes decode to its text.
void checkPlaces(const QByteArray& bytes, const char* codePage) {
    ItemReader items(bytes, QStringLiteral("F.frm"), *AnsiCodePage::named(QString::fromLatin1(codePage)));
    FormFileReader reader(items);
    const qsizetype skip = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    QStringDecoder decoder(skip ? "UTF-8" : codePage, QStringConverter::Flag::Stateless);
    qsizetype lineStart = 0;
    int64_t line = 1;
    while (const FormItem* item = reader.next()) {
        const FormFilePlace place = item->place();
        const QByteArray what = item->item().toUtf8();
        QVERIFY2(place.lineStart == skip || isLineEndByte(bytes[place.lineStart - 1]), what.constData());
        // Counted on from the last item's line, lines being in file order.
        QVERIFY2(place.lineStart >= lineStart, what.constData());
        line += lineEndsBetween(bytes, lineStart, place.lineStart);
        lineStart = place.lineStart;
        QCOMPARE(place.line, line);
        QVERIFY2(place.lineStart <= place.begin && place.begin <= place.end && place.end <= bytes.size(),
                 what.constData());
        if (item->item().startsWith(u'"'))
            continue;
        const QByteArray span = bytes.sliced(place.begin, place.end - place.begin);
        // A lead byte at the end of the item meets its delimiter, as in the file.
        decoder.resetState();
        QString text = decoder.decode(span + '\n');
        text.chop(1);
        // The reader's mark for a byte that does not decode, as ItemReader gives it.
        if (!span.contains('\x1A'))
            text.replace(QChar(0x1A), QChar::ReplacementCharacter);
        QCOMPARE(text, item->item());
    }
}

} // namespace

// The one reading of a form file: what each item is, the object it belongs to, its owner and its place.
class TestFormFileReader : public QObject {
    Q_OBJECT
private slots:
    void structure_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        const QStringList nested = Header + QStringList{"   Begin VB.Frame Frame1",
                                                        "      Begin VB.CommandButton cmdOK",
                                                        "      End",
                                                        "      Caption = \"Frame\"",
                                                        "   End",
                                                        "   Begin VB.Label Label1",
                                                        "   End",
                                                        "End",
                                                        "Attribute VB_Name = \"F\"",
                                                        "Private Sub Form_Load()"};
        const QStringList nestedItems =
            HeaderItems + QStringList{"Begin 1<0 @7",  "Begin 2<1 @8", "End 2 @9",  "Property 1 @10",      "End 1 @11",
                                      "Begin 3<0 @12", "End 3 @13",    "End 0 @14", "DescriptionEnd 0 @15"};
        QTest::newRow("nested objects, CR LF") << joined(nested, "\r\n") << nestedItems;
        QTest::newRow("nested objects, LF") << joined(nested, "\n") << nestedItems;
        QTest::newRow("nested objects, a lone CR as VB's input reads it") << joined(nested, "\r") << nestedItems;
        QTest::newRow("a property block is its object's and begins nothing")
            << joined(Header + QStringList{"   BeginProperty Font", "      Name = \"MS UI Gothic\"",
                                           "      Begin VB.Label Fake", "   EndProperty", "   Begin VB.Label L",
                                           "      BeginProperty Font", "         BeginProperty Inner",
                                           "         EndProperty", "      EndProperty", "   End", "End",
                                           "Attribute VB_Name = \"F\""},
                      "\r\n")
            << HeaderItems + QStringList{"BlockBegin 0 @7",  "BlockItem 0 @8", "BlockItem 0 @9",
                                         "BlockEnd 0 @10",   "Begin 1<0 @11",  "BlockBegin 1 @12",
                                         "BlockBegin 1 @13", "BlockEnd 1 @14", "BlockEnd 1 @15",
                                         "End 1 @16",        "End 0 @17",      "DescriptionEnd 0 @18"};
        QTest::newRow("an Attribute item inside a property block ends the description")
            << joined(Header + QStringList{"   Begin VB.Label L", "      BeginProperty Font",
                                           "Attribute VB_Name = \"F\"", "      EndProperty", "   End", "End"},
                      "\r\n")
            << HeaderItems + QStringList{"Begin 1<0 @7", "BlockBegin 1 @8", "DescriptionEnd 1 @9"};
        QTest::newRow("Attribute items before the header is complete end nothing")
            << joined(QStringList{"Begin VB.Form F", "Attribute X = 1", "ClientHeight = 1", "ClientLeft = 1",
                                  "ClientTop = 1", "ClientWidth = 1", "Attribute VB_Name = \"F\""},
                      "\n")
            << QStringList{"Begin 0 @1",    "Property 0 @2",        "Property 0 @3",      "Property 0 @4",
                           "Property 0 @5", "Property 0 @6 header", "DescriptionEnd 0 @7"};
        QTest::newRow("a client value inside a property block completes no header")
            << joined(QStringList{"Begin VB.Form F", "ClientHeight = 1", "ClientLeft = 1", "ClientTop = 1",
                                  "BeginProperty Font", "ClientWidth = 1", "EndProperty", "ClientWidth = 1"},
                      "\n")
            << QStringList{"Begin 0 @1",      "Property 0 @2",  "Property 0 @3", "Property 0 @4",
                           "BlockBegin 0 @5", "BlockItem 0 @6", "BlockEnd 0 @7", "Property 0 @8 header"};
        QTest::newRow("a file cut inside its last item")
            << joined(Header, "\r\n") + QByteArray("   Begin VB.Label L\r\n      Capt")
            << HeaderItems + QStringList{"Begin 1<0 @7", "Property 1 @8 cut"};
        QTest::newRow("an End too many leaves the next object without an owner")
            << joined(Header + QStringList{"End", "End", "Begin VB.Label L"}, "\n")
            << HeaderItems + QStringList{"End 0 @7", "End - @8", "Begin 1<- @9"};
    }

    void structure() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        QCOMPARE(readAll(bytes).items, expected);
    }

    // The description ends at the Attribute item, or past the last byte; what follows is the Attribute lines and
    // then the code, line by line, numbered as the items are.
    void codeAfterTheDescription_data() {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("a lone CR") << QByteArray("\r");
    }

    void codeAfterTheDescription() {
        QFETCH(QByteArray, lineEnd);
        const QByteArray bytes =
            joined(Header + QStringList{"End", "Attribute VB_Name = \"F\"", "  Attribute VB_Creatable = False",
                                        "Option Explicit", "", "MsgBox \"x\""},
                   lineEnd.constData());
        const Reading reading = readAll(bytes);
        QCOMPARE(reading.end.line, 8);
        QCOMPARE(bytes.sliced(reading.end.begin).first(17), QByteArray("Attribute VB_Name"));
        const FormCode code = readFormCode(bytes, reading.end);
        QCOMPARE(code.attributes.size(), size_t(2));
        QCOMPARE(code.lines.size(), size_t(3));
        QCOMPARE(code.lines.front().number, 10);
        QCOMPARE(code.begin, code.lines.front().begin);
        QCOMPARE(bytes.sliced(code.begin).first(15), QByteArray("Option Explicit"));
        QCOMPARE(bytes.sliced(code.lines.back().begin, code.lines.back().end - code.lines.back().begin),
                 QByteArray("MsgBox \"x\""));
        QCOMPARE(code.lines.back().next, bytes.size());

        const Reading noAttributes = readAll(joined(Header + QStringList{"End"}, lineEnd.constData()));
        QCOMPARE(noAttributes.end.line, 8);
        QCOMPARE(noAttributes.end.begin, joined(Header + QStringList{"End"}, lineEnd.constData()).size());
    }

    // The code page's check stops where the reading says the description ends, and names the import's line.
    void codePageCheckStopsWhereTheDescriptionEnds() {
        QStringEncoder korean("cp949");
        const QByteArray bytes = joined(Header + QStringList{"End", "Attribute VB_Name = \"F\""}, "\r") +
                                 korean.encode(QStringLiteral("MsgBox \"삭제\"\r"));
        const Reading reading = readAll(bytes);
        QVERIFY(!checkCodePage(bytes, *AnsiCodePage::named(QStringLiteral("windows-31j")), reading.end.begin,
                               reading.end.line));
        const QByteArray caption = joined(Header, "\r") + korean.encode(QStringLiteral("Caption = \"삭제\"\rEnd\r"));
        const std::optional<CodePageMismatch> mismatch =
            checkCodePage(caption, *AnsiCodePage::named(QStringLiteral("windows-31j")), readAll(caption).end.begin,
                          readAll(caption).end.line);
        QVERIFY(mismatch);
        QCOMPARE(mismatch->line, 7);
    }

    void placesHoldTheirBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("codePage");
        const QStringList form = Header + QStringList{"   Begin VB.Label 検索", "      Caption = \"ﾌｧｲﾙ, 名前\"",
                                                      "      Tag = 表示", "   End", "End"};
        QTest::newRow("CP932, CR LF") << joined(form, "\r\n") << "windows-31j";
        QTest::newRow("CP932, a lone CR") << joined(form, "\r") << "windows-31j";
        QTest::newRow("UTF-8 after its byte-order mark")
            << QByteArray("\xEF\xBB\xBF") + joined(form, "\n", "UTF-8") << "windows-31j";
        QTest::newRow("GBK, whose trail bytes may be ASCII letters")
            << joined(Header + QStringList{"Caption = \"中文@\"", "End"}, "\r\n", "GBK") << "GBK";
        // The first byte of a double-byte character is the last of the reader's first chunk.
        const QByteArray start = joined(Header, "\r\n");
        const QByteArray filler = "Tag = " + QByteArray(16384 - 1 - start.size() - 6 - 2, 'a') + "\r\n";
        QTest::newRow("a character the read buffer cuts")
            << start + filler + joined({"検索 = 1", "End"}, "\r\n") << "windows-31j";
    }

    void placesHoldTheirBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, codePage);
        checkPlaces(bytes, codePage.toLatin1().constData());
    }

    void corpusPlacesHoldTheirBytes() {
        FENWOLD_REQUIRE_CORPUS();
        const QStringList forms = corpusFiles(QStringLiteral(".frm"));
        QVERIFY(forms.size() > 100);
        for (const QString& path : forms) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            checkPlaces(file.readAll(), "windows-31j");
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(path));
        }
    }
};

QTEST_GUILESS_MAIN(TestFormFileReader)
#include "tst_formfilereader.moc"
