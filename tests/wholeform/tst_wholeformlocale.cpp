/*
 * Checks the English translation of the whole-form window against its sources and at run time. The
 * .ts file is read into a list of messages, which one test examines entry by entry and another
 * compares with a fresh extraction made by lupdate. The last test installs the translation for
 * several locales and looks at one text. The source texts are Japanese, so a Japanese user needs
 * no translator at all.
 */
#include "WholeFormTranslation.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <set>

namespace {

const QString TsPath = QStringLiteral(FENWOLD_WHOLEFORM_SOURCE_DIR "/translations/fenwold-wholeform_en.ts");

// One entry of a .ts file. In that format type is absent from a finished translation and says, for
// instance, "unfinished" otherwise.
struct Message {
    QString source;
    QString translation;
    QString type;
};

std::vector<Message> messagesOf(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A message element opens a new entry, and the source and translation that follow fill the
        // last one. The empty() tests keep back() from being called before any message was seen.
        if (xml.name() == u"message")
            messages.emplace_back();
        else if (xml.name() == u"source" && !messages.empty())
            messages.back().source = xml.readElementText();
        else if (xml.name() == u"translation" && !messages.empty()) {
            // The attribute has to be read first: readElementText moves the reader on to the end
            // tag, where the attributes are gone.
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().translation = xml.readElementText();
        }
    }
    return messages;
}

// The range covers hiragana and katakana. Kanji lie outside it, so a text of kanji alone gives
// false.
bool hasKana(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x3040 && c.unicode() <= 0x30FF; });
}

// Collects the markers a translation has to keep. An accelerator is reduced to "&" because its
// letter may differ between languages, and sorting lets a translation use %2 before %1.
QStringList placeholders(const QString& text) {
    QStringList found;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("%[0-9]|&.")).globalMatch(text))
        found.append(m.captured().startsWith(u'&') ? QStringLiteral("&") : m.captured());
    found.sort();
    return found;
}

} // namespace

// The whole-form window speaks the user's language: its English translation is complete and holds every text of
// its sources.
class TestWholeFormLocale : public QObject {
    Q_OBJECT
private slots:
    void everyTextIsTranslated() {
        const std::vector<Message> messages = messagesOf(TsPath);
        // An empty list would pass the loop without a single check.
        QVERIFY(messages.size() > 10);
        for (const Message& m : messages) {
            QVERIFY2(m.type.isEmpty(), qPrintable(m.source));
            QVERIFY2(!m.translation.isEmpty() && !hasKana(m.translation), qPrintable(m.source));
            QVERIFY2(placeholders(m.translation) == placeholders(m.source), qPrintable(m.source));
        }
    }

    void theTranslationHoldsEveryTextOfTheSources() {
        const QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("fresh_en.ts"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(FENWOLD_LUPDATE),
                      {QStringLiteral(FENWOLD_WHOLEFORM_SOURCE_DIR), "-ts", fresh, "-silent"});
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        // A warning from lupdate fails the test as well, even when its exit code is 0.
        QCOMPARE(QString::fromUtf8(lupdate.readAllStandardError()), QString());
        std::set<QString> sources, translated;
        for (const Message& m : messagesOf(fresh))
            sources.insert(m.source);
        for (const Message& m : messagesOf(TsPath))
            translated.insert(m.source);
        // Equality works both ways: a new source text without an entry fails, and so does an entry
        // whose text has left the sources. The sets merge a text used in several places.
        QCOMPARE(translated, sources);
    }

    void languageFollowsTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English") << "en_US"
                                 << "Close";
        QTest::newRow("C") << "C"
                           << "Close";
        QTest::newRow("Japanese") << "ja_JP"
                                  << "閉じる";
    }

    void languageFollowsTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        QTranslator translator;
        const bool installed = installWholeFormTranslation(translator, QLocale(locale));
        // For Japanese nothing is installed, and translate then returns the source text itself.
        QCOMPARE(installed, shown == u"Close");
        QCOMPARE(QCoreApplication::translate("fenwold-wholeform", "閉じる"), shown);
        // The rows share one application object, so an English translator left installed would
        // also answer in the Japanese row.
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_GUILESS_MAIN(TestWholeFormLocale)
#include "tst_wholeformlocale.moc"
