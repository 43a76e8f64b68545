/*
 * Checks which language each text comes in, from the translation files up to the texts on screen.
 * The first tests read the .ts files as XML and compare them with what lupdate finds in the
 * sources. The others install a locale's translator through InLocale, then build a window, gather
 * its texts and look for Japanese characters once the user's own words are taken out. InLocale
 * must come before the window, because headings are made in the window's constructor. The
 * application object of main takes part too, so these tests do not run on a plain QApplication.
 */
#include "Form1.h"
#include "Corpus.h"
#include "Form2.h"
#include "FormPreview.h"
#include "ModalRecorder.h"
#include "ToolkitTexts.h"
#include "WholeFormTranslation.h"
#include "WholeFormWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <set>

// Lets a ResizeRule travel in a QVariant, which the data tables need for addColumn and QFETCH.
Q_DECLARE_METATYPE(ResizeRule)

namespace {

struct Message {
    QString source;
    QString translation;
    QString type;
};

// Walks the start elements only: a message element opens a new entry, and the source and
// translation elements after it fill the last one. Those met before any message are passed over. A
// file that does not open gives an empty list, not a failure.
std::vector<Message> messagesOf(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"message")
            messages.emplace_back();
        else if (xml.name() == u"source" && !messages.empty())
            messages.back().source = xml.readElementText();
        else if (xml.name() == u"translation" && !messages.empty()) {
            // The attribute is read before the text, because readElementText moves the reader on
            // to the end tag, where the attributes are gone.
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().translation = xml.readElementText();
        }
    }
    return messages;
}

// Kana, ideographs and the full-width forms and punctuation of Japanese text.
bool hasJapanese(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);
    });
}

// The marks a translation must keep, sorted so that it may put them in another order. The letter
// after & is dropped, as each language picks its own access key: "&Yes %1" and "%1 (&H)" both give
// "%1", "&".
QStringList placeholders(const QString& text) {
    QStringList found;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("%[0-9]|&.")).globalMatch(text))
        found.append(m.captured().startsWith(u'&') ? QStringLiteral("&") : m.captured());
    found.sort();
    return found;
}

const QString Source = QStringLiteral(FENWOLD_SOURCE_DIR);
const QString Examples = Source + QStringLiteral("/examples");

// The translator of the program in that locale, for one test, after Qt's Japanese texts as the program has them.
struct InLocale {
    WholeFormTranslator translator;
    QTemporaryDir settings;

    explicit InLocale(const QString& locale) : translator{QLocale(locale)} {
        // Qt asks the translator installed last first, so the program's translator goes in after
        // the Japanese texts and wins where both know a text.
        InstallJapaneseToolkitTexts(*QCoreApplication::instance());
        QCoreApplication::installTranslator(&translator);
        // Holds only for QSettings objects made from now on, so it has to run before a window
        // reads its settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    }
    // The body runs before the members are destroyed, so the translator is taken out of the
    // application while it still exists.
    ~InLocale() { QCoreApplication::removeTranslator(&translator); }
};

// Every text the window shows in its widgets, its tree's headings, rows and tooltips and the preview's notices
// included.
QStringList shownTexts(const WholeFormWindow& window) {
    QStringList texts{window.windowTitle(), window.procedure->toPlainText()};
    texts += window.preview->picture()->notices();
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        texts.append(w->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(w))
            texts.append(label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            texts.append(button->text());
        if (const auto* box = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < box->count(); ++i)
                texts.append(box->itemText(i));
    }
    const QTreeWidget* tree = window.tree;
    QList<const QTreeWidgetItem*> rows{tree->headerItem()};
    // The iterator visits the rows but not the header item, which is why the list began with it.
    // It takes only a non-const tree, hence the cast; nothing is changed through it.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
        rows.append(*it);
    for (const QTreeWidgetItem* row : rows)
        for (int column = 0; column < tree->columnCount(); ++column)
            texts << row->text(column) << row->toolTip(column);
    return texts;
}

// The text without the user's own words: the form's names, types and captions and the file's path.
QString withoutUsersWords(QString text, const WholeFormWindow& window) {
    // A user's caption may be Japanese under any locale, so it must go before a text is searched
    // for Japanese. What is left are the words of the program.
    const WholeFormModel& model = window.model();
    QStringList words{model.path()};
    for (size_t i = 0; i < model.layout().objects.size(); ++i)
        words << codeName(model.layout(), i) << model.layout().objects[i].row.OBJNAME
              << model.layout().objects[i].row.OBJTYPE << model.paint().text(i);
    // The longest first, so that a name inside a longer caption does not leave the rest of the caption behind.
    std::sort(words.begin(), words.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& word : words)
        if (!word.isEmpty())
            text.remove(word);
    return text;
}

// The texts and buttons of the next message box, which is answered with No (or OK).
struct NextMessageBox {
    QStringList texts;

    // The timer fires when an event loop next runs, which is the loop of the modal box itself, so
    // this must be made just before the click that opens the box. It fires once and must outlive
    // the box, as the lambda writes into this object.
    NextMessageBox() {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // With no box up the texts stay empty, which the caller's count then shows.
            if (!box)
                return;
            texts.append(box->text());
            for (const QAbstractButton* button : box->buttons())
                texts.append(button->text());
            // Ends the box's loop; without it the click that opened the box would not return.
            box->done(QMessageBox::No);
        });
    }
};

} // namespace

// The whole-form window speaks the locale's language, its failures, refusals, notices and Qt's texts included;
// the main window stays Japanese.
class TestWholeFormLocale : public QObject {
    Q_OBJECT
private slots:
    // Hooks set by one test would otherwise answer the boxes of the next.
    void init() { ModalSeam::clear(); }

    void everyTextIsTranslated_data() {
        QTest::addColumn<QString>("ts");
        QTest::newRow("whole-form window")
            << Source + QStringLiteral("/wholeform/window/translations/fenwold-wholeform_en.ts");
        QTest::newRow("program") << Source + QStringLiteral("/app/translations/fenwold_en.ts");
    }

    void everyTextIsTranslated() {
        QFETCH(QString, ts);
        const std::vector<Message> messages = messagesOf(ts);
        // A file that is missing or not readable gives no messages, and the loop below would then
        // pass without checking a single one.
        QVERIFY(messages.size() >= 5);
        for (const Message& m : messages) {
            // Qt Linguist's files mark an unfinished, vanished or obsolete entry in the type
            // attribute, so a finished one has none.
            QVERIFY2(m.type.isEmpty(), qPrintable(m.source));
            QVERIFY2(!m.translation.isEmpty() && !hasJapanese(m.translation), qPrintable(m.source));
            QVERIFY2(placeholders(m.translation) == placeholders(m.source), qPrintable(m.source));
        }
    }

    void theTranslationHoldsEveryTextOfTheSources_data() {
        QTest::addColumn<QString>("ts");
        QTest::addColumn<QStringList>("sources");
        QTest::newRow("whole-form window")
            << Source + QStringLiteral("/wholeform/window/translations/fenwold-wholeform_en.ts")
            << QStringList{Source + QStringLiteral("/wholeform/window"),
                           Source + QStringLiteral("/vocabulary/ResizeRule.h")};
        QTest::newRow("program") << Source + QStringLiteral("/app/translations/fenwold_en.ts")
                                 << QStringList{Source + QStringLiteral("/app/StartFile.cpp"),
                                                Source + QStringLiteral("/app/ProgramOptions.cpp")};
    }

    // Has lupdate write a fresh file from the sources and compares the two sets of source texts.
    // It fails both ways: for a text in the code that has no entry, and for an entry whose text
    // the code no longer has.
    void theTranslationHoldsEveryTextOfTheSources() {
        QFETCH(QString, ts);
        QFETCH(QStringList, sources);
        const QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("fresh_en.ts"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(FENWOLD_LUPDATE), sources + QStringList{"-ts", fresh, "-silent"});
        // False too when the program could not be started, not only when two minutes have passed.
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        // Warnings count as failures, even with an exit code of 0.
        QCOMPARE(QString::fromUtf8(lupdate.readAllStandardError()), QString());
        // Sets, because the same text may stand in more than one context and its order does not
        // matter.
        std::set<QString> found, translated;
        for (const Message& m : messagesOf(fresh))
            found.insert(m.source);
        for (const Message& m : messagesOf(ts))
            translated.insert(m.source);
        QCOMPARE(translated, found);
    }

    // A rule's column is headed by the resize dialog's caption of the rule on short lines, and the rule's plan word.
    void theRuleColumnsAreHeadedByTheDialogsCaptions_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<ResizeRule>("rule");
        QTest::addColumn<QString>("heading");
        QTest::newRow("Japanese, width") << "ja_JP" << ResizeRule::KeepWidthGap
                                         << "横幅は常に\n親オブジェクトとの\n差分を保持する\n(width)";
        QTest::newRow("Japanese, bottom")
            << "ja_JP" << ResizeRule::KeepBottomGap << "親オブジェクト\n下端からの\n位置を保持\n(bottom)";
        QTest::newRow("English, height") << "en_US" << ResizeRule::KeepHeightGap
                                         << "Keeps the\nheight's gap\nto the owner\n(height)";
        QTest::newRow("English, right") << "en_US" << ResizeRule::KeepRightGap
                                        << "Keeps its place\nfrom the owner's\nright edge\n(right)";
    }

    void theRuleColumnsAreHeadedByTheDialogsCaptions() {
        QFETCH(QString, locale);
        QFETCH(ResizeRule, rule);
        QFETCH(QString, heading);
        // Made before the window and destroyed after it. The window is neither shown nor given a
        // form, so the heading compared here is the one its constructor set.
        const InLocale in(locale);
        const WholeFormWindow window;
        QCOMPARE(window.tree->headerItem()->text(WholeFormWindow::columnOf(rule)), heading);
    }

    // Outside the window's events the libraries' and Qt's texts stay those of the other windows.
    void textsFollowTheWindowTheyAreMadeFor_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("speaks");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("library");
        const QString japanese = QStringLiteral("ファイルが見つかりません: a.frm。ファイルの場所を確認してください");
        const QString english = QStringLiteral("file not found: a.frm. Check where the file is");
        QTest::newRow("English, whole-form") << "en_US" << true << "Close" << english;
        // The row that separates the two: the window's own text follows the locale whether or not
        // the window speaks, while the library's text turns English only when it does.
        QTest::newRow("English, other windows") << "en_US" << false << "Close" << japanese;
        QTest::newRow("C, whole-form") << "C" << true << "Close" << english;
        QTest::newRow("Japanese, whole-form") << "ja_JP" << true << "閉じる" << japanese;
    }

    void textsFollowTheWindowTheyAreMadeFor() {
        QFETCH(QString, locale);
        QFETCH(bool, speaks);
        QFETCH(QString, window);
        QFETCH(QString, library);
        const InLocale in(locale);
        const WholeFormSpeaks scope(speaks);
        // translate gives back its source text when no translator knows it. The sources here are
        // Japanese, so the Japanese results need no entry of their own.
        QCOMPARE(QCoreApplication::translate("fenwold-wholeform", "閉じる"), window);
        QCOMPARE(QCoreApplication::translate("fenwold-core",
                                             "ファイルが見つかりません: %1。ファイルの場所を確認してください")
                     .arg(QStringLiteral("a.frm")),
                 library);
        const QString yes = QCoreApplication::translate("QPlatformTheme", "&Yes");
        if (locale != u"ja_JP" && speaks)
            QCOMPARE(yes, QStringLiteral("&Yes"));
        else if (yes == u"&Yes")
            qInfo("Qt's Japanese translation is not installed: its texts stay English");
        else
            QVERIFY2(hasJapanese(yes), qPrintable(yes));
    }

    // A form with Japanese captions read in a code page that does not fit, so that the notice, the refusals and a
    // failure show: the window's texts are the locale's, the user's words aside.
    void theWindowSpeaksTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "en_US";
        QTest::newRow("C") << "C";
        QTest::newRow("Japanese") << "ja_JP";
    }

    void theWindowSpeaksTheLocale() {
        QFETCH(QString, locale);
        const InLocale in(locale);
        WholeFormWindow window;
        QVERIFY(window.openForm(Examples + QStringLiteral("/frmMain.frm"), *AnsiCodePage::named("UTF-8")));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // isHidden tells the notice's own state, whatever its parents are; the wrong code page
        // must have brought it up.
        QVERIFY(!window.codePageNotice->isHidden());
        // Gathered before the dialogs, whose texts are added as they come.
        QStringList texts = shownTexts(window);
        // The question before writing, with its buttons, answered No; then a refused rule, by the keyboard.
        NextMessageBox question;
        QTest::mouseClick(window.cmdWrite, Qt::LeftButton);
        // The question and its two buttons.
        QCOMPARE(question.texts.size(), 3);
        texts += question.texts;
        // Made only now: the question above had to come up as a real QMessageBox for its buttons
        // to be read, while the refusal below is only recorded.
        ModalRecorder modal;
        // Looks for a control that keeps its right gap, since its width rule is then sure to be
        // refused. It starts at 1, past the entry of the form itself.
        size_t moving = 1;
        while (moving < window.model().layout().objects.size() &&
               !window.model().plan().has(moving, ResizeRule::KeepRightGap))
            ++moving;
        QVERIFY(moving < window.model().layout().objects.size());
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.tree->setFocus();
        window.tree->setCurrentItem(window.rowOf(moving), WholeFormWindow::columnOf(ResizeRule::KeepWidthGap));
        // Space toggles the box in the current column, so the column given to setCurrentItem
        // decides which rule is tried.
        QTest::keyClick(window.tree, Qt::Key_Space);
        QCOMPARE(modal.texts().size(), 1);
        texts += modal.texts();

        const bool japanese = locale == u"ja_JP";
        // Shows that the window's texts were gathered at all; a list without them would pass the
        // loop below.
        QVERIFY(texts.contains(japanese ? QStringLiteral("閉じる") : QStringLiteral("Close")));
        for (const QString& text : texts) {
            const QString rest = withoutUsersWords(text, window);
            if (!japanese)
                QVERIFY2(!hasJapanese(rest), qPrintable(rest));
        }
    }

    // A real form whose .frx files its repository lacks: the notices under the preview are the window's too.
    void aFrxNoticeSpeaksTheLocale() {
        FENWOLD_REQUIRE_CORPUS();
        const InLocale in(QStringLiteral("en_US"));
        WholeFormWindow window;
        QVERIFY(window.openForm(corpusDir() + QStringLiteral("/Malme3DModel__WebPierDiagram/regacy/frmAbout.frm")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList texts = shownTexts(window);
        // Without this the test would pass on a form that gives no .frx notice.
        QVERIFY(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.contains(u".frx"); }));
        for (const QString& text : texts) {
            const QString rest = withoutUsersWords(text, window);
            QVERIFY2(!hasJapanese(rest), qPrintable(rest));
        }
    }

    // The main window speaks Japanese under any locale, the failures of the libraries included.
    void theMainWindowStaysJapanese() {
        const InLocale in(QStringLiteral("en_US"));
        const QTemporaryDir dir;
        // The forms are built from the selection and from each other, so they are declared in this
        // order and destroyed in the reverse one.
        Module1 selection;
        Form2 form2(selection, dir.filePath(QStringLiteral("db.mdb")));
        Form1 form1(selection, form2, dir.filePath(QStringLiteral("db.mdb")));
        form1.show();
        ModalRecorder modal;
        // The folder is fresh, so the project file cannot exist and the failure is certain.
        form1.ListProjectForms(dir.filePath(QStringLiteral("missing.vbp")));
        QCOMPARE(modal.texts().size(), 1);
        QVERIFY2(modal.texts().front().contains(QStringLiteral("ファイルが見つかりません")),
                 qPrintable(modal.texts().front()));
    }

    // In its first size the window shows every rule column whole beside the objects.
    void theFirstSizeShowsEveryRuleColumn_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("form");
        QTest::newRow("English") << "en_US"
                                 << "frmMain.frm";
        QTest::newRow("Japanese") << "ja_JP"
                                  << "frmMain.frm";
        QTest::newRow("Japanese, long names") << "ja_JP"
                                              << "frmDetail.frm";
    }

    void theFirstSizeShowsEveryRuleColumn() {
        QFETCH(QString, locale);
        QFETCH(QString, form);
        const InLocale in(locale);
        WholeFormWindow window;
        QVERIFY(window.openForm(Examples + u'/' + form));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QHeaderView* header = window.tree->header();
        const int last = WholeFormWindow::columnOf(ResizeRule::KeepBottomGap);
        // The right edge of the last rule column, measured in the viewport, must not pass the
        // viewport's width. At 500 + 90 in a viewport of 600 it fits; at 520 + 90 it would be cut.
        QVERIFY2(header->sectionViewportPosition(last) + header->sectionSize(last) <= window.tree->viewport()->width(),
                 qPrintable(QStringLiteral("%1 + %2 > %3")
                                .arg(header->sectionViewportPosition(last))
                                .arg(header->sectionSize(last))
                                .arg(window.tree->viewport()->width())));
        // The columns must not get their room by squeezing the preview away.
        QVERIFY(window.preview->width() > 0);
    }
};

// Written out because QTEST_MAIN would make a plain QApplication. The application comes first and
// so outlives the test object.
int main(int argc, char* argv[]) {
    // The program's application: the window's events carry its language.
    WindowLanguageApplication app(argc, argv);
    TestWholeFormLocale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wholeformlocale.moc"
