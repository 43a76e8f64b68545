#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

QString readme(const char* name) {
    QFile file(QStringLiteral(FENWOLD_SOURCE_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The code of a README: its inline code spans and its indented code lines, where commands are written.
QStringList codeOf(const QString& text) {
    QStringList code;
    static const QRegularExpression span(QStringLiteral("`([^`\n]+)`"));
    for (const QRegularExpressionMatch& match : span.globalMatch(text))
        code.append(match.captured(1));
    static const QRegularExpression indented(QStringLiteral("^ {4,}(\\S.*)$"), QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : indented.globalMatch(text))
        code.append(match.captured(1));
    return code;
}

// "make TARGET", "fenwold-cli COMMAND" (past --db and --encoding with their values) and each script, and
// every --option.
QSet<QString> commandsAndOptions(const QString& text) {
    QSet<QString> found;
    static const QRegularExpression option(QStringLiteral("--[a-z][a-z0-9-]*"));
    static const QRegularExpression script(QStringLiteral("scripts/[a-z-]+\\.sh"));
    for (const QString& line : codeOf(text)) {
        // A shell comment describes the command in the README's own language.
        const QString code = line.section(QStringLiteral(" #"), 0, 0);
        for (const QRegularExpressionMatch& match : option.globalMatch(code))
            found.insert(match.captured());
        for (const QRegularExpressionMatch& match : script.globalMatch(code))
            found.insert(match.captured());
        const QStringList words = code.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (qsizetype at = 0; at + 1 < words.size(); ++at) {
            if (words[at] == QLatin1String("make") && !words[at + 1].contains(QLatin1Char('=')))
                found.insert(QStringLiteral("make ") + words[at + 1]);
            if (!words[at].endsWith(QLatin1String("fenwold-cli")))
                continue;
            qsizetype next = at + 1;
            while (next + 1 < words.size() &&
                   (words[next] == QLatin1String("--db") || words[next] == QLatin1String("--encoding")))
                next += 2;
            if (next < words.size() && !words[next].startsWith(QLatin1Char('-')))
                found.insert(QStringLiteral("fenwold-cli ") + words[next]);
        }
    }
    return found;
}

// The pictures shown, a Japanese variant (docs/NAME.ja.png) under the name of the picture it stands for.
QStringList pictures(const QString& text) {
    QStringList found;
    static const QRegularExpression picture(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]+)\\)"));
    for (const QRegularExpressionMatch& match : picture.globalMatch(text))
        found.append(match.captured(1).replace(QLatin1String(".ja.png"), QLatin1String(".png")));
    return found;
}

// The text of each section (from one heading of level 2 or 3 to the next), the part before the first heading
// first; headings inside code blocks do not count.
QStringList sectionsOf(const QString& text) {
    QStringList sections{QString()};
    bool inCode = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("```")))
            inCode = !inCode;
        if (!inCode && (line.startsWith(QLatin1String("## ")) || line.startsWith(QLatin1String("### "))))
            sections.append(QString());
        sections.last() += line + QLatin1Char('\n');
    }
    return sections;
}

// The prose of a text: code spans, code lines and link targets each as one Latin letter.
QString proseOf(QString text) {
    static const QRegularExpression code(QStringLiteral("`[^`\n]*`|^ {4,}.*$|\\]\\([^)]*\\)"),
                                         QRegularExpression::MultilineOption);
    return text.replace(code, QStringLiteral("x"));
}

} // namespace

// The English and the Japanese README stay in step: each names the other, they show the same pictures, and
// every command and option the English one names is in the Japanese one.
class TestReadmes : public QObject {
    Q_OBJECT
private slots:
    void linkToEachOther();
    void showTheSamePictures();
    void japaneseNamesWhatEnglishNames_data();
    void japaneseNamesWhatEnglishNames();
    void sectionsCorrespond();
    void japaneseHasNoStrayBlanks();
    void japaneseUsesTheWindowsTerms_data();
    void japaneseUsesTheWindowsTerms();
    void manPagesNameEveryCommandAndOption_data();
    void manPagesNameEveryCommandAndOption();
};

void TestReadmes::linkToEachOther() {
    QVERIFY(readme("README.md").contains(QLatin1String("](README.ja.md)")));
    QVERIFY(readme("README.ja.md").contains(QLatin1String("](README.md)")));
}

void TestReadmes::showTheSamePictures() {
    const QStringList english = pictures(readme("README.md"));
    QVERIFY(!english.isEmpty());
    QCOMPARE(pictures(readme("README.ja.md")), english);
}

void TestReadmes::japaneseNamesWhatEnglishNames_data() {
    QTest::addColumn<QString>("name");
    QStringList names = commandsAndOptions(readme("README.md")).values();
    names.sort();
    // The extraction itself must keep finding the tool's commands.
    QVERIFY(names.contains(QStringLiteral("fenwold-cli import")) && names.contains(QStringLiteral("--encoding")) &&
            names.contains(QStringLiteral("make test")));
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestReadmes::japaneseNamesWhatEnglishNames() {
    QFETCH(QString, name);
    static const QSet<QString> japanese = commandsAndOptions(readme("README.ja.md"));
    QVERIFY2(japanese.contains(name), qPrintable(name + QStringLiteral(" is missing from README.ja.md")));
}

// Section by section, in the same order: the Japanese one has every section of the English one, and each names
// the commands, options and pictures the English one names there.
void TestReadmes::sectionsCorrespond() {
    const QStringList english = sectionsOf(readme("README.md"));
    const QStringList japanese = sectionsOf(readme("README.ja.md"));
    QVERIFY(english.size() >= 8);
    QCOMPARE(japanese.size(), english.size());
    for (qsizetype i = 0; i < english.size(); ++i) {
        const QString heading = english[i].section(QLatin1Char('\n'), 0, 0);
        QCOMPARE(japanese[i].section(QLatin1Char('\n'), 0, 0).section(QLatin1Char(' '), 0, 0),
                 heading.section(QLatin1Char(' '), 0, 0));
        const QSet<QString> named = commandsAndOptions(japanese[i]);
        for (const QString& name : commandsAndOptions(english[i]))
            QVERIFY2(named.contains(name), qPrintable(name + QStringLiteral(" is missing under ") + heading));
        QVERIFY2(pictures(japanese[i]) == pictures(english[i]), qPrintable(heading));
    }
}

// Japanese words are not set apart by blanks ("OK の隣の キャンセル"), nor by a line break inside a paragraph,
// which a Markdown viewer shows as one; a blank stays beside Latin letters and digits.
void TestReadmes::japaneseHasNoStrayBlanks() {
    static const QRegularExpression stray(
        QStringLiteral("[\\p{Han}\\p{Hiragana}\\p{Katakana}ー、。「」（）：]"
                       "(?: +| *\\n *)[\\p{Han}\\p{Hiragana}\\p{Katakana}ー「」（）]"));
    const QString prose = proseOf(readme("README.ja.md"));
    QStringList found;
    for (const QRegularExpressionMatch& match : stray.globalMatch(prose))
        found.append(match.captured());
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(" | "))));
}

// The words of the whole-form window and the code dialog, not a translation's others for the same things.
void TestReadmes::japaneseUsesTheWindowsTerms_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("instead");
    QTest::newRow("owner") << "所有者"
                           << "親";
    QTest::newRow("rule") << "規則"
                          << "ルール";
    QTest::newRow("plan") << "プラン"
                          << "計画";
}

void TestReadmes::japaneseUsesTheWindowsTerms() {
    QFETCH(QString, word);
    QFETCH(QString, instead);
    const QString prose = proseOf(readme("README.ja.md"));
    QVERIFY2(!prose.contains(word), qPrintable(word + QStringLiteral(" where the window says ") + instead));
}

namespace {

// What a program writes for these arguments in the C locale.
QString usageOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        environment.insert(QLatin1String(name), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList optionsIn(const QString& usage) {
    QStringList found;
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])--[a-z][a-z-]*"));
    for (const QRegularExpressionMatch& match : option.globalMatch(usage))
        if (!found.contains(match.captured()))
            found.append(match.captured());
    return found;
}

} // namespace

// Each man page names every command and option its program's usage names, so that neither falls behind.
void TestReadmes::manPagesNameEveryCommandAndOption_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    const QString cli = QStringLiteral(FENWOLD_CLI);
    const QString general = usageOf(cli, {"--help"});
    static const QRegularExpression command(QStringLiteral("^  ([a-z][a-z-]*) "), QRegularExpression::MultilineOption);
    QStringList usages{general};
    for (const QRegularExpressionMatch& match :
         command.globalMatch(general.section(QStringLiteral("Commands:"), 1).section(QStringLiteral("\n\n"), 0, 0))) {
        QTest::newRow(qPrintable(QStringLiteral("fenwold-cli ") + match.captured(1)))
            << "fenwold-cli.1.in" << QStringLiteral(".SS ") + match.captured(1);
        usages.append(usageOf(cli, {"help", match.captured(1)}));
    }
    QVERIFY(usages.size() > 8);
    for (const QString& option : optionsIn(usages.join(u'\n')))
        QTest::newRow(qPrintable(QStringLiteral("fenwold-cli ") + option)) << "fenwold-cli.1.in" << option;
    const QStringList program = optionsIn(usageOf(QStringLiteral(FENWOLD_PROGRAM), {"--help"}));
    QVERIFY(program.contains(QStringLiteral("--encoding")));
    for (const QString& option : program)
        QTest::newRow(qPrintable(QStringLiteral("fenwold ") + option)) << "fenwold.1.in" << option;
}

void TestReadmes::manPagesNameEveryCommandAndOption() {
    QFETCH(QString, page);
    QFETCH(QString, name);
    const QString text =
        readme(qPrintable(QStringLiteral("man/") + page)).replace(QLatin1String("\\-"), QLatin1String("-"));
    QVERIFY2(text.contains(name), qPrintable(name + QStringLiteral(" is missing from ") + page));
}

QTEST_GUILESS_MAIN(TestReadmes)
#include "tst_readmes.moc"
