#include "CodeUnitSort.h"
#include "Corpus.h"
#include "Failure.h"
#include "FolderNamesListing.h"
#include "ItemReader.h"
#include "ProjectForms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The resolution asked of the file system path by path: as written when that exists, else part by
// part, an existing exact name first, else the first name in code-unit order that differs only in case.
QString resolvedByStat(const QString& directory, const QString& entry, bool* found) {
    QString relative = entry;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = relative.split(QLatin1Char('/'));
    QString path = directory;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const bool step = part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..");
        if (!step && !QFileInfo::exists(path + part)) {
            QStringList names =
                QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            std::sort(names.begin(), names.end());
            const auto match = std::find_if(names.begin(), names.end(), [&](const QString& name) {
                return name.toCaseFolded() == part.toCaseFolded();
            });
            if (match == names.end()) {
                *found = false;
                return directory + relative;
            }
            path += *match;
        } else {
            path += part;
        }
        if (i + 1 < parts.size())
            path += QLatin1Char('/');
        *found = !step;
    }
    return path;
}

} // namespace

class TestProjectForms : public QObject {
    Q_OBJECT

private slots:
    void projectDirectory_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("directory");
        QTest::newRow("up to and including the last slash") << "/p/q/demo.vbp"
                                                            << "/p/q/";
        QTest::newRow("a path without a slash is its own directory") << "proj.vbp"
                                                                     << "proj.vbp";
    }

    void projectDirectory() {
        QFETCH(QString, path);
        QFETCH(QString, directory);
        QCOMPARE(ProjectDirectory(path), directory);
    }

    // Entries are relative to the project's folder; the files named need not exist, except where a
    // row shows the case-insensitive match.
    void formPaths_data() {
        QTest::addColumn<QByteArray>("project");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QStringList>("relativePaths");
        QTest::newRow("sorted by code unit: digits, upper case, backslash-turned-slash, lower case")
            << QByteArray("Form=a.frm\r\nForm=Form2.frm\r\nForm=Form10.frm\r\nForm=Form1.frm\r\nForm=Z.frm\r\n")
            << QStringList{} << QStringList{"Form1.frm", "Form10.frm", "Form2.frm", "Z.frm", "a.frm"};
        QTest::newRow("IconForm= is no entry although it holds Form=")
            << QByteArray("IconForm=\"Form1\"\r\nForm=Form1.frm\r\n") << QStringList{} << QStringList{"Form1.frm"};
        QTest::newRow("the markers are case-sensitive")
            << QByteArray("form=x.frm\r\nFORM=y.frm\r\n") << QStringList{} << QStringList{};
        QTest::newRow("Form= after other text is an entry; the text after the first one counts")
            << QByteArray("MDIForm=m.frm=Form=x\r\n") << QStringList{} << QStringList{"m.frm=Form=x"};
        QTest::newRow("an item ending in Form= gives the project folder")
            << QByteArray("Form=\r\n") << QStringList{} << QStringList{""};
        QTest::newRow("two entries on one line give two paths")
            << QByteArray("Form=b.frm,Form=a.frm\r\n") << QStringList{} << QStringList{"a.frm", "b.frm"};
        QTest::newRow("blank lines and a project without entries give nothing")
            << QByteArray("\r\nType=Exe\r\n\r\n\r\n") << QStringList{} << QStringList{};
        QTest::newRow("duplicates stay, side by side") << QByteArray("Form=b.frm\r\nForm=a.frm\r\nForm=b.frm\r\n")
                                                       << QStringList{} << QStringList{"a.frm", "b.frm", "b.frm"};
        QTest::newRow("a subfolder written with a backslash")
            << QByteArray("Form=forms\\main.frm\r\n") << QStringList{"forms/main.frm"} << QStringList{"forms/main.frm"};
        QTest::newRow("a name in other case finds the file on disk, folder and file")
            << QByteArray("Form=Forms\\Form1.frm\r\n") << QStringList{"FORMS/FORM1.FRM"}
            << QStringList{"FORMS/FORM1.FRM"};
        QTest::newRow("an exact match wins over another case")
            << QByteArray("Form=Form1.frm\r\n") << QStringList{"FORM1.FRM", "Form1.frm"} << QStringList{"Form1.frm"};
        QTest::newRow("no match leaves the path as written")
            << QByteArray("Form=sub\\Gone.frm\r\n") << QStringList{"sub/other.frm"} << QStringList{"sub/Gone.frm"};
        QTest::newRow("a parent folder step is kept")
            << QByteArray("Form=..\\x.frm\r\n") << QStringList{} << QStringList{"../x.frm"};
        QTest::newRow("CP932 names decode and find UTF-8 names on disk")
            << QByteArray("Form=Form\x95\xB6\x8E\x9A.frm\r\n") << QStringList{QStringLiteral("Form文字.frm")}
            << QStringList{QStringLiteral("Form文字.frm")};
        QTest::newRow("an empty project file") << QByteArray() << QStringList{} << QStringList{};
    }

    void formPaths() {
        QFETCH(QByteArray, project);
        QFETCH(QStringList, existing);
        QFETCH(QStringList, relativePaths);
        QTemporaryDir dir;
        const QString root = dir.path() + QLatin1String("/p/");
        writeFile(root + QLatin1String("demo.vbp"), project);
        for (const QString& name : existing)
            writeFile(root + name, "VERSION 5.00\r\n");
        QStringList expected;
        for (const QString& relative : relativePaths)
            expected.append(root + relative);
        QCOMPARE(ReadProjectFormPaths(root + QLatin1String("demo.vbp")), expected);
    }

    // The folders are listed once and looked up in memory; the result is what asking the file system
    // for each path gives.
    void resolutionMatchesTheFileSystem_data() {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("backslash subfolders, nested, some forms missing")
            << QStringList{"forms/a.frm", "forms/sub/b.frm", "c.frm"}
            << QStringList{"forms\\a.frm", "forms\\sub\\b.frm", "forms\\sub\\gone.frm", "c.frm", "none\\d.frm"};
        QTest::newRow("case mismatches in folders and files, the first in code-unit order wins")
            << QStringList{"Forms/FORM1.FRM", "Forms/form1.frm", "Forms/Main.frm", "MDI.frm"}
            << QStringList{"forms\\Form1.frm", "FORMS\\MAIN.FRM", "Forms\\form1.frm", "mdi.FRM", "forms\\x.frm"};
        QTest::newRow("folder steps, empty parts and a trailing backslash")
            << QStringList{"p2/x.frm", "forms/y.frm"}
            << QStringList{"..\\p2\\X.frm", ".\\forms\\Y.frm", "forms\\\\y.frm", "forms\\", "", ".", "..\\gone.frm"};
        QTest::newRow("hidden files, a file used as a folder, Japanese names")
            << QStringList{".hidden.frm", "a.frm", QStringLiteral("画面/受注.frm")}
            << QStringList{".HIDDEN.frm", "a.frm\\b.frm", QStringLiteral("画面\\受注.FRM"),
                           QStringLiteral("画面\\なし.frm")};
    }

    void resolutionMatchesTheFileSystem() {
        QFETCH(QStringList, existing);
        QFETCH(QStringList, entries);
        QTemporaryDir dir;
        const QString root = dir.path() + QLatin1String("/p/");
        QDir().mkpath(root);
        for (const QString& name : existing)
            writeFile(name.startsWith(QLatin1String("p2/")) ? dir.path() + QLatin1Char('/') + name : root + name,
                      "VERSION 5.00\r\n");
        QByteArray project;
        QStringList expected, expectedMissing;
        for (const QString& entry : entries) {
            project += "Form=" + entry.toUtf8() + "\r\n";
            bool found = false;
            const QString path = resolvedByStat(root, entry, &found);
            expected.append(path);
            if (!found)
                expectedMissing.append(path);
        }
        writeFile(root + QLatin1String("demo.vbp"), "\xEF\xBB\xBF" + project);
        SortFormPaths(expected);
        SortFormPaths(expectedMissing);
        const ProjectFormList list = ReadProjectFormList(root + QLatin1String("demo.vbp"));
        QCOMPARE(list.paths, expected);
        QCOMPARE(list.missing, expectedMissing);
        QCOMPARE(ReadProjectFormPaths(root + QLatin1String("demo.vbp")), expected);
    }

    // File names that are no UTF-8 are listed as QFile decodes them, and an entry that names them so
    // finds them; without a file the entry is missing.
    // Hidden and undecodable names are listed as their bytes; "." and ".." are not names.
    void listingGivesEveryNameAsItsBytes() {
        QTemporaryDir dir;
        const QByteArray root = QFile::encodeName(dir.path()) + "/";
        const QList<QByteArray> files{".hidden", "a.frm", "bad\x82\xA0.frm"};
        for (const QByteArray& name : files) {
            const int fd = ::open((root + name).constData(), O_CREAT | O_WRONLY, 0644);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        const auto removeFile = qScopeGuard([&] { ::unlink((root + files.last()).constData()); });
        QVERIFY(QDir().mkpath(dir.path() + QLatin1String("/Forms")));
        const FolderListing listing = listFolderNames(dir.path() + QLatin1Char('/'));
        QList<QByteArray> names;
        for (const FolderListing::Name& name : listing.names)
            names.append(QByteArray(listing.bytes.data() + name.offset, qsizetype(name.length)));
        std::sort(names.begin(), names.end());
        QCOMPARE(names, (QList<QByteArray>{".hidden", "Forms", "a.frm", "bad\x82\xA0.frm"}));
    }

    void listingOfNoFolderIsEmpty_data() {
        QTest::addColumn<QString>("relative");
        QTest::newRow("missing") << QStringLiteral("gone/");
        QTest::newRow("a file") << QStringLiteral("a.frm");
        QTest::newRow("below a file") << QStringLiteral("a.frm/sub/");
    }

    void listingOfNoFolderIsEmpty() {
        QFETCH(QString, relative);
        QTemporaryDir dir;
        writeFile(dir.path() + QLatin1String("/a.frm"), "x");
        const FolderListing listing = listFolderNames(dir.path() + QLatin1Char('/') + relative);
        QVERIFY(listing.names.empty());
        QVERIFY(listing.bytes.empty());
    }

    void undecodableNamesAreFound_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("CP932 bytes") << QByteArray("bad\x82\xA0.frm");
        QTest::newRow("a cut UTF-8 sequence at the end") << QByteArray("cut\xE3\x81");
        QTest::newRow("an overlong encoding") << QByteArray("over\xC0\xAF.frm");
        QTest::newRow("a byte-order mark at the start") << QByteArray("\xEF\xBB\xBF"
                                                                      "bom.frm");
    }

    void undecodableNamesAreFound() {
        QFETCH(QByteArray, name);
        QTemporaryDir dir;
        const QString root = dir.path() + QLatin1String("/p/");
        QDir().mkpath(root + QLatin1String("sub"));
        const QString decoded = QFile::decodeName(name);
        const QByteArray path = QFile::encodeName(root) + "sub/" + name;
        const int fd = ::open(path.constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        // QTemporaryDir removes by decoded names, which do not reach this file.
        const auto removeFile = qScopeGuard([&] { ::unlink(path.constData()); });
        writeFile(root + QLatin1String("demo.vbp"), "\xEF\xBB\xBF"
                                                    "Form=sub\\" +
                                                        decoded.toUtf8() + "\r\nForm=sub\\gone" + decoded.toUtf8() +
                                                        "\r\n");
        const ProjectFormList list = ReadProjectFormList(root + QLatin1String("demo.vbp"));
        QStringList expected{root + QLatin1String("sub/") + decoded, root + QLatin1String("sub/gone") + decoded};
        SortFormPaths(expected);
        QCOMPARE(list.paths, expected);
        QCOMPARE(list.missing, QStringList{root + QLatin1String("sub/gone") + decoded});
    }

    // Every project of the corpus, read in place.
    void corpusResolutionMatchesTheFileSystem_data() {
        QTest::addColumn<QString>("project");
        for (const QString& project : corpusFiles(QStringLiteral(".vbp")))
            QTest::newRow(qPrintable(project.mid(corpusDir().size() + 1))) << project;
    }

    void corpusResolutionMatchesTheFileSystem() {
        FENWOLD_REQUIRE_CORPUS();
        QFETCH(QString, project);
        const QString directory = ProjectDirectory(project);
        QStringList expected, expectedMissing;
        ItemReader reader(project);
        while (!reader.AtEnd()) {
            const QString item = reader.ReadItem();
            const qsizetype at = item.indexOf(QLatin1String("Form="));
            if (at < 0 || item.contains(QLatin1String("IconForm=")))
                continue;
            bool found = false;
            expected.append(resolvedByStat(directory, item.mid(at + 5), &found));
            if (!found)
                expectedMissing.append(expected.last());
        }
        SortFormPaths(expected);
        SortFormPaths(expectedMissing);
        const ProjectFormList list = ReadProjectFormList(project);
        QCOMPARE(list.paths, expected);
        QCOMPARE(list.missing, expectedMissing);
    }

    void missingProjectFails() {
        QTemporaryDir dir;
        try {
            ReadProjectFormPaths(dir.filePath(QStringLiteral("none.vbp")));
            QFAIL("no failure");
        } catch (const Failure& failure) {
            QCOMPARE(failure.number(), int(Failure::FileNotFound));
        }
    }

    // The sort reads eight code units at a time; these put the differences at and around the edges
    // of those blocks, and ends of text against code unit 0.
    void sortIsTheExchangeSort_data() {
        QTest::addColumn<QStringList>("paths");
        QStringList many;
        for (int i = 0; i < 2000; ++i)
            many.append(QStringLiteral("/p/F%1.frm").arg((i * 7919) % 1000));
        QTest::newRow("many, with duplicates") << many;
        const QString block = QStringLiteral("/p/Forms/");
        QTest::newRow("a text and its prefixes, across blocks")
            << QStringList{block + "frmOrder1", block,         block + "frmOrder", block.left(8),
                           block + "frmOrder1", block.left(7), QString(),          block + "f"};
        QTest::newRow("code unit 0 against the end of the text")
            << QStringList{QStringLiteral("/p/a"),
                           QStringLiteral("/p/a") + QChar(0),
                           QStringLiteral("/p/a") + QChar(0) + "b",
                           QStringLiteral("/p/abcdefg") + QChar(0),
                           QStringLiteral("/p/abcdefg"),
                           QStringLiteral("/p/abcdefg") + QChar(0) + QChar(0)};
        QTest::newRow("code units, not code points: a surrogate before U+FFxx") << QStringList{
            QStringLiteral("/p/\uFF21.frm"), QString::fromUcs4(U"/p/\U0001F600.frm"), QStringLiteral("/p/\uE000.frm"),
            QStringLiteral("/p/\u00E9.frm"), QStringLiteral("/p/Z.frm")};
        QStringList longShared;
        for (int i = 0; i < 40; ++i)
            longShared.append(QString(30, u'x') + QString::number((i * 17) % 23) + QString(i % 3, u'y'));
        QTest::newRow("a long shared beginning, differences in the fourth block") << longShared;
    }

    void sortIsTheExchangeSort() {
        QFETCH(QStringList, paths);
        QStringList expected = paths;
        // The exchange sort the order is defined by, on a copy.
        for (qsizetype j = 0; j < expected.size(); ++j)
            for (qsizetype k = j + 1; k < expected.size(); ++k)
                if (QStringView(expected[j]).compare(expected[k]) > 0)
                    expected.swapItemsAt(j, k);
        QStringList sorted = paths;
        SortFormPaths(sorted);
        QCOMPARE(sorted, expected);
        // Texts that share a beginning sort alike from any point within it.
        QStringList shared;
        for (const QString& path : paths)
            shared.append(QStringLiteral("/common/") + path);
        sortByCodeUnits(shared, 5);
        for (QString& path : shared)
            path.remove(0, 8);
        QCOMPARE(shared, expected);
    }

    // Real projects, read in place.
    void corpusProjects_data() {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("firstForm");
        QTest::addColumn<int>("count");
        QTest::newRow("Korean project naming Form1.frm for FORM1.FRM")
            << QStringLiteral("jaeyong1__vb6_reference/게시판/PROJECT1.VBP") << QStringLiteral("FORM1.FRM") << 2;
        QTest::newRow("forms in a subfolder written with backslashes")
            << QStringLiteral("Planet-Source-Code__joey-a-caballero-hotel-management-system__1-71396/HMS/HMS.vbp")
            << QStringLiteral("forms/") << 31;
        QTest::newRow("Japanese project with CP932 form names")
            << QStringLiteral("Malme3DModel__WebPierDiagram/regacy/橋脚図化.vbp")
            << QStringLiteral("../橋脚配筋図/frmCalc.frm") << 15;
    }

    void corpusProjects() {
        FENWOLD_REQUIRE_CORPUS();
        QFETCH(QString, project);
        QFETCH(QString, firstForm);
        QFETCH(int, count);
        const QString path = corpusDir() + QLatin1Char('/') + project;
        const QStringList forms = ReadProjectFormPaths(path);
        QVERIFY(!forms.isEmpty());
        QCOMPARE(forms.size(), count);
        QVERIFY2(forms.first().startsWith(ProjectDirectory(path) + firstForm), qPrintable(forms.first()));
        // Entries that step out of the project's folder name files the corpus does not hold.
        for (const QString& form : forms)
            if (!form.contains(QLatin1String("/../")))
                QVERIFY2(QFileInfo::exists(form), qPrintable(form));
    }
};

QTEST_GUILESS_MAIN(TestProjectForms)
#include "tst_projectforms.moc"
