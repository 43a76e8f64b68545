#include <QFile>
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

QStringList pictures(const QString& text) {
    QStringList found;
    static const QRegularExpression picture(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]+)\\)"));
    for (const QRegularExpressionMatch& match : picture.globalMatch(text))
        found.append(match.captured(1));
    return found;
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

QTEST_GUILESS_MAIN(TestReadmes)
#include "tst_readmes.moc"
