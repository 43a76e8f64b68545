#include "CliFiles.h"
#include "CliRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <set>

// fenwold-cli speaks the user's language: Japanese, as its texts and the libraries' failures are written, under a
// Japanese locale, and otherwise the English translations of cli/translations and of each library's translations/.
class TestCliLocale : public QObject {
    Q_OBJECT
private slots:
    void languageFollowsTheLocale_data();
    void languageFollowsTheLocale();
    void englishTexts_data();
    void englishTexts();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void theTranslationHoldsEveryTextOfTheSources_data();
    void theTranslationHoldsEveryTextOfTheSources();
};

namespace {

const QString EnglishUsage = QStringLiteral("Usage: fenwold-cli [--db PATH] [--encoding NAME] COMMAND [ARGUMENTS]\n");
const QString JapaneseUsage = QStringLiteral("使い方: fenwold-cli [--db PATH] [--encoding NAME] COMMAND [ARGUMENTS]\n");

// The test's environment without any locale variable, then with these NAME=VALUE settings.
QProcessEnvironment environmentWith(const QStringList& settings) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
        environment.remove(QLatin1String(name));
    for (const QString& setting : settings)
        environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    return environment;
}

bool hasKana(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x3040 && c.unicode() <= 0x30FF; });
}

struct Message {
    QString source;
    QStringList translations;
    // "unfinished", "vanished" or "obsolete"; empty for a finished translation.
    QString type;
    bool numerus = false;
};

std::vector<Message> messagesOf(const QString& tsPath) {
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly))
        qWarning("cannot read %s", qPrintable(tsPath));
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == u"message") {
            messages.emplace_back();
            messages.back().numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        } else if (messages.empty()) {
            continue;
        } else if (name == u"source") {
            messages.back().source = xml.readElementText();
        } else if (name == u"translation") {
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            if (!messages.back().numerus)
                messages.back().translations.append(xml.readElementText());
        } else if (name == u"numerusform") {
            messages.back().translations.append(xml.readElementText());
        }
    }
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(tsPath), qPrintable(xml.errorString()));
    return messages;
}

QStringList placeholders(const QString& text) {
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("%[0-9n]")).globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

// A translation and the folder of the sources it is made from; a folder without texts has none.
struct Translation {
    QString ts;
    QString sources;
};

std::vector<Translation> translations() {
    std::vector<Translation> all{{QStringLiteral(FENWOLD_CLI_SOURCE_DIR "/translations/fenwold-cli_en.ts"),
                                  QStringLiteral(FENWOLD_CLI_SOURCE_DIR)}};
    for (const QString& folder : QStringLiteral(FENWOLD_TRANSLATED_DIRS).split(u'|'))
        all.push_back({folder + QStringLiteral("/translations/fenwold-") + QFileInfo(folder).fileName() +
                           QStringLiteral("_en.ts"),
                       folder});
    for (const QString& folder : QStringLiteral(FENWOLD_UNTRANSLATED_DIRS).split(u'|'))
        all.push_back({QString(), folder});
    return all;
}

void addTranslationRows(bool withoutTexts) {
    QTest::addColumn<QString>("ts");
    QTest::addColumn<QString>("folder");
    const QDir root(QFileInfo(QStringLiteral(FENWOLD_CLI_SOURCE_DIR)).path());
    for (const Translation& translation : translations())
        if (withoutTexts || !translation.ts.isEmpty())
            QTest::newRow(qPrintable(root.relativeFilePath(translation.sources)))
                << translation.ts << translation.sources;
}

} // namespace

void TestCliLocale::languageFollowsTheLocale_data() {
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<bool>("english");
    QTest::newRow("no locale at all is English") << QStringList{} << true;
    QTest::newRow("the C locale is English") << QStringList{"LANG=C"} << true;
    QTest::newRow("C.UTF-8 is English") << QStringList{"LANG=C.UTF-8"} << true;
    QTest::newRow("a German locale is English") << QStringList{"LANG=de_DE.UTF-8"} << true;
    QTest::newRow("a Japanese locale is Japanese") << QStringList{"LANG=ja_JP.UTF-8"} << false;
    QTest::newRow("a Japanese locale in EUC-JP is Japanese") << QStringList{"LANG=ja_JP.eucJP"} << false;
    QTest::newRow("LC_ALL wins over LANG") << QStringList{"LANG=C", "LC_ALL=ja_JP.UTF-8"} << false;
    QTest::newRow("LC_MESSAGES wins over LANG") << QStringList{"LANG=ja_JP.UTF-8", "LC_MESSAGES=en_US.UTF-8"} << true;
}

void TestCliLocale::languageFollowsTheLocale() {
    QFETCH(QStringList, settings);
    QFETCH(bool, english);
    const CliRun run = runCli({"--help"}, {}, cliPath(), environmentWith(settings));
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.utf8);
    QVERIFY2(run.output.startsWith(english ? EnglishUsage : JapaneseUsage), qPrintable(run.output));
    QCOMPARE(hasKana(run.output), !english);
}

void TestCliLocale::englishTexts_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // Standard output and standard error together, %1 standing for the test's folder.
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("the usage lists the options and the commands")
        << QStringList{"--help"} << 0
        << QStringList{EnglishUsage,
                       "  --encoding NAME  the code page of .vbp and .frm files (default windows-31j; UTF-8 if a file "
                       "has a BOM)",
                       "  forms PROJECT.vbp     list the form files of a project",
                       "  init-db [PATH]        create an empty database with OBJTBL", "Exit status: 0 success"};
    QTest::newRow("the usage of a command that reads VB files shows --encoding")
        << QStringList{"help", "import"} << 0
        << QStringList{"Usage: fenwold-cli [--db PATH] import FORM.frm\n\nStores the objects",
                       "Options:\n  --encoding"};
    QTest::newRow("the usage of code explains the rules")
        << QStringList{"code", "--help"} << 0 << QStringList{"width keeps the width's gap", "RULE (one or more)"};
    QTest::newRow("a usage error") << QStringList{"export"} << 2
                                   << QStringList{"fenwold-cli: unknown command: export\n\n" + EnglishUsage};
    QTest::newRow("an unknown code page")
        << QStringList{"--encoding", "x", "forms", "p.vbp"} << 2
        << QStringList{"fenwold-cli: unknown code page: x (known names include: windows-1252, cp949"};
    QTest::newRow("a failure of the store keeps its number")
        << QStringList{"--db", "%1/none.mdb", "objects"} << 1
        << QStringList{"53 The database file '%1/none.mdb' does not exist. Create it with fenwold-cli init-db.\n"};
    QTest::newRow("init-db over a file") << QStringList{"init-db", "%1/one.vbp"} << 1
                                         << QStringList{
                                                "58 The file '%1/one.vbp' already exists. It is not overwritten.\n"};
    QTest::newRow("a project without forms")
        << QStringList{"forms", "%1/empty.vbp"} << 0
        << QStringList{"fenwold-cli: the project file '%1/empty.vbp' has no form entries (Form=)\n"};
    QTest::newRow("one missing form") << QStringList{"forms", "%1/one.vbp"} << 0
                                      << QStringList{"fenwold-cli: 1 listed form file does not exist:\n  %1/a.frm\n"};
    QTest::newRow("two missing forms")
        << QStringList{"forms", "%1/two.vbp"} << 0
        << QStringList{"fenwold-cli: 2 listed form files do not exist:\n  %1/a.frm\n  %1/b.frm\n"};
    QTest::newRow("a failure of the import")
        << QStringList{"--db", "%1/db.mdb", "import", "%1/one.vbp"} << 1
        << QStringList{"321 bad file format: one.vbp is a VB project file, not a form file (.frm)."};
    QTest::newRow("a file that is no project") << QStringList{"forms", "%1/plan.txt"} << 1
                                               << QStringList{"321 bad file format: %1/plan.txt is not a VB project "
                                                              "file (.vbp): it has no Type= or Form= lines."};
    QTest::newRow("a failure of the layout names the plan file and line")
        << QStringList{"procedure", "%1/f.frm", "--plan", "%1/plan.txt"} << 1
        << QStringList{"321 the plan file %1/plan.txt, line 1: unknown RULE: widht\n"};
    QTest::newRow("a failure of the store names what it checked")
        << QStringList{"--db", "%1/blank.mdb", "objects"} << 1
        << QStringList{"3078 The database '%1/blank.mdb' has no table OBJTBL. Replace it with a database made by "
                       "fenwold-cli init-db.\n"};
    QTest::newRow("the code-page notice of the core")
        << QStringList{"--encoding", "windows-1252", "plan", "%1/f.frm"} << 0
        << QStringList{"fenwold-cli: f.frm line 3: read in the code page windows-1252, the text does not look like "
                       "text of that code page. These code pages read it: windows-31j",
                       ". Give the code page with --encoding NAME and run the command again\n"};
    QTest::newRow("a size too large") << QStringList{"preview", "%1/f.frm", "--size", "3000000000x1"} << 2
                                      << QStringList{"fenwold-cli: --size is too large: 3000000000x1"};
    QTest::newRow("a failure of the code")
        << QStringList{"code", "Form1(", "width"} << 1
        << QStringList{"5 invalid procedure call or argument: the parenthesis of the object name \"Form1(\" is not "
                       "closed\n"};
}

void TestCliLocale::englishTexts() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, shown);
    const QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("empty.vbp")), "Type=Exe\r\n");
    writeFile(dir.filePath(QStringLiteral("one.vbp")), "Form=a.frm\r\n");
    writeFile(dir.filePath(QStringLiteral("two.vbp")), "Form=b.frm\r\nForm=a.frm\r\n");
    writeFile(dir.filePath(QStringLiteral("plan.txt")), "lst widht\n");
    writeFile(dir.filePath(QStringLiteral("blank.mdb")), "");
    writeFile(
        dir.filePath(QStringLiteral("f.frm")),
        encodedAs("windows-31j", QStringLiteral("VERSION 5.00\r\nBegin VB.Form F\r\n   Caption = \"検索の結果\"\r\n"
                                                "   ClientLeft = 60\r\n   ClientTop = 345\r\n"
                                                "   ClientWidth = 3000\r\n   ClientHeight = 2000\r\n"
                                                "   Begin VB.ListBox lst\r\n      Left = 120\r\n      Top = 120\r\n"
                                                "      Width = 2760\r\n      Height = 1000\r\n   End\r\nEnd\r\n"
                                                "Attribute VB_Name = \"F\"\r\n")));
    arguments.replaceInStrings(QStringLiteral("%1"), dir.path());
    const QProcessEnvironment english = environmentInLocale(QStringLiteral("C"));
    QCOMPARE(runCli({"init-db", dir.filePath(QStringLiteral("db.mdb"))}, dir.path(), cliPath(), english).exitCode, 0);
    const CliRun run = runCli(arguments, dir.path(), cliPath(), english);
    QCOMPARE(run.exitCode, exitCode);
    const QString written = run.output + run.errors;
    for (const QString& text : shown)
        QVERIFY2(written.contains(QString(text).replace(QStringLiteral("%1"), dir.path())), qPrintable(written));
}

void TestCliLocale::everyTextIsTranslated_data() {
    addTranslationRows(false);
}

// Every message has its English text, with the same placeholders and the same line break at its end.
void TestCliLocale::everyTextIsTranslated() {
    QFETCH(QString, ts);
    const std::vector<Message> messages = messagesOf(ts);
    QVERIFY(!messages.empty());
    for (const Message& message : messages) {
        const QByteArray what = message.source.toUtf8();
        QVERIFY2(message.type.isEmpty(), what.constData());
        for (const QString& translation : message.translations) {
            QVERIFY2(!translation.isEmpty(), what.constData());
            // The absent mark is a value of the table, the same in every language.
            QVERIFY2(!hasKana(QString(translation).remove(QStringLiteral("無し"))), what.constData());
            QVERIFY2(placeholders(translation) == placeholders(message.source), what.constData());
            QVERIFY2(translation.endsWith(u'\n') == message.source.endsWith(u'\n'), what.constData());
            QVERIFY2(translation.startsWith(u'\n') == message.source.startsWith(u'\n'), what.constData());
        }
    }
}

void TestCliLocale::theTranslationHoldsEveryTextOfTheSources_data() {
    addTranslationRows(true);
}

// lupdate over the sources of the tool and of each library it links reads every text, finds none that their
// translation lacks, and the translation keeps none that the sources dropped.
void TestCliLocale::theTranslationHoldsEveryTextOfTheSources() {
    QFETCH(QString, ts);
    QFETCH(QString, folder);
    const QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("fresh_en.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(FENWOLD_LUPDATE),
                  QStringList{folder, QStringLiteral("-ts"), fresh, QStringLiteral("-silent")});
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);
    // A text that lupdate cannot take (tr() outside a class, a context that is no literal) would stay Japanese.
    QCOMPARE(QString::fromUtf8(lupdate.readAllStandardError()), QString());
    std::set<QString> sources;
    for (const Message& message : messagesOf(fresh))
        sources.insert(message.source);
    std::set<QString> translated;
    if (!ts.isEmpty())
        for (const Message& message : messagesOf(ts))
            translated.insert(message.source);
    QCOMPARE(translated.size(), sources.size());
    for (const QString& source : sources)
        QVERIFY2(translated.count(source), qPrintable(source));
}

QTEST_GUILESS_MAIN(TestCliLocale)
#include "tst_clilocale.moc"
