#include "Clipboard.h"
#include "DemoForm.h"
#include "Form2.h"
#include "Form2Window.h"
#include "ModalRecorder.h"
#include "MousePointer.h"
#include "NoneMark.h"
#include "TestDatabase.h"
#include "VbControls.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <limits>

namespace {

const QString LstObjComment = QStringLiteral("'lstObj移動");
const QString LstObjWidth = QStringLiteral("   lstObj.Width = Form1.Width - 270");
const QString LstObjHeight = QStringLiteral("   lstObj.Height = Form1.Height - 4365");
const QString LstObjLeft = QStringLiteral("   lstObj.Left = Form1.Width - 6525");

QString lines(const QStringList& parts) {
    return parts.join(QStringLiteral("\r\n"));
}

Form2Window& dialogOf(QWidget* window) {
    auto* form = qobject_cast<Form2Window*>(window);
    if (!form)
        qFatal("the modal window is not Form2");
    return *form;
}

// What the user does in the open dialog, one step at a time: "1" to "4" click cmdEdit_Type1 to 4,
// "clear" empties Text1 by hand, "enter" presses Return at its end, any other text is typed at its end.
void act(Form2Window& form, const QString& step) {
    bool isRule = false;
    const int rule = step.toInt(&isRule);
    if (isRule) {
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("cmdEdit_Type%1").arg(rule)), Qt::LeftButton);
        return;
    }
    QTest::keyClick(form.Text1, Qt::Key_End, Qt::ControlModifier);
    if (step == QLatin1String("clear")) {
        QTest::keyClick(form.Text1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form.Text1, Qt::Key_Delete);
    } else if (step == QLatin1String("enter")) {
        QTest::keyClick(form.Text1, Qt::Key_Return);
    } else {
        QTest::keyClicks(form.Text1, step);
    }
}

} // namespace

class TestForm2 : public QObject {
    Q_OBJECT

    TestDatabase m_database;
    Module1 m_selection;

private slots:
    void initTestCase() { importDemoForm(m_database); }

    void cleanup() { QCOMPARE(QApplication::topLevelWidgets().size(), 0); }

    void clicks_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("text1");
        QTest::newRow("the first click writes the comment and the line")
            << QStringList{"1"} << lines({LstObjComment, LstObjWidth});
        QTest::newRow("later clicks by any rule add one line each, the comment once")
            << QStringList{"1", "2", "3", "1"}
            << lines({LstObjComment, LstObjWidth, LstObjHeight, LstObjLeft, LstObjWidth});
        QTest::newRow("a Text1 emptied by hand gets the comment again")
            << QStringList{"1", "clear", "2"} << lines({LstObjComment, LstObjHeight});
        QTest::newRow("a Text1 of blanks only is not empty") << QStringList{"  ", "1"} << lines({"  ", LstObjWidth});
        QTest::newRow("a Text1 of a line break only is not empty")
            << QStringList{"enter", "4"} << lines({"", "", "   lstObj.Top = Form1.Height - 2805"});
        QTest::newRow("a line the user typed ends in CR LF like the others")
            << QStringList{"1", "enter", "' typed", "2"}
            << lines({LstObjComment, LstObjWidth, "' typed", LstObjHeight});
        QTest::newRow("text the user added at the end of a line is kept")
            << QStringList{"1", " ' note", "2"} << lines({LstObjComment, LstObjWidth + " ' note", LstObjHeight});
        QTest::newRow("a non-breaking space the user typed stays one")
            << QStringList{"1", QStringLiteral(" '\u00A0note"), "2"}
            << lines({LstObjComment, LstObjWidth + QStringLiteral(" '\u00A0note"), LstObjHeight});
    }

    void clicks() {
        QFETCH(QStringList, steps);
        QFETCH(QString, text1);
        SetClipboardText(QStringLiteral("held before"));
        m_selection = Module1{QStringLiteral("lstObj"), NoneMark};
        Form2 form2(m_selection, m_database.path());
        ModalRecorder recorder;
        QString shown;
        recorder.onModalWindow = [&](QWidget* window) {
            Form2Window& form = dialogOf(window);
            for (const QString& step : steps) {
                act(form, step);
                if (step.toInt() != 0)
                    QCOMPARE(ClipboardText(), form.Text1->text());
            }
            shown = form.Text1->text();
        };
        form2.Show();
        QCOMPARE(shown, text1);
        QCOMPARE(ClipboardText(), text1);
        QCOMPARE(recorder.texts(), QStringList());
    }

    void overflowLeavesText1AndTheClipboard() {
        TestDatabase database;
        const int32_t min = std::numeric_limits<int32_t>::min();
        database.setRows(
            {makeRow("Form1", NoneMark, 0, "VB.Form", NoneMark, NoneMark, "", 5820, 60, 345, 6525),
             makeRow("picWide", NoneMark, 1, "VB.PictureBox", "Form1", NoneMark, NoneMark, 100, 0, 0, min + 100)});
        m_selection = Module1{QStringLiteral("picWide"), NoneMark};
        Form2 form2(m_selection, database.path());
        ModalRecorder recorder;
        recorder.onModalWindow = [&](QWidget* window) {
            Form2Window& form = dialogOf(window);
            act(form, QStringLiteral("2"));
            const QString before = form.Text1->text();
            act(form, QStringLiteral("1"));
            QCOMPARE(form.Text1->text(), before);
            QCOMPARE(ClipboardText(), before);
            QCOMPARE(mousePointer(window), MousePointer::Normal);
        };
        form2.Show();
        QCOMPARE(recorder.messages.size(), size_t(1));
        QCOMPARE(recorder.messages[0].icon, MessageIcon::Exclamation);
        QVERIFY2(recorder.messages[0].text.startsWith(QLatin1String("6 ")), qPrintable(recorder.messages[0].text));
        QVERIFY2(recorder.messages[0].text.contains(QLatin1String("KeepWidthGap")),
                 qPrintable(recorder.messages[0].text));
        QCOMPARE(ClipboardText(), lines({"'picWide移動", "   picWide.Height = Form1.Height - 6125"}));
    }

    void loadOutcomes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("database");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("text1");
        QTest::newRow("found with its owner: no message")
            << "lstObj" << true << "lstObj  Form_Resize  コードの記述  親オブジェクト：Form1"
            << "" << 0 << lines({LstObjComment, LstObjWidth});
        QTest::newRow("no row: plain guidance, then the caption and a line from the earlier owner")
            << "lstGone" << true << "lstGone  Form_Resize  コードの記述  親オブジェクト：Form1"
            << "パラメータエラー" << int(MessageIcon::None)
            << lines({"'lstGone移動", "   lstGone.Width = Form1.Width - 270"});
        QTest::newRow("the form's own row: the failure, Form3, and a line from the form's own numbers")
            << "Form1" << true << "Form3"
            << "94 " << int(MessageIcon::Exclamation) << lines({LstObjComment, "   lstObj.Width = 無し.Width - 120"});
        QTest::newRow("no database: the failure, Form3, and a line from the earlier load")
            << "cmdE" << false << "Form3"
            << "53 " << int(MessageIcon::Exclamation) << lines({LstObjComment, LstObjWidth});
    }

    // Each row opens the dialog once after an opening for lstObj, which leaves its variables.
    void loadOutcomes() {
        QFETCH(QString, name);
        QFETCH(bool, database);
        QFETCH(QString, caption);
        QFETCH(QString, message);
        QFETCH(int, icon);
        QFETCH(QString, text1);
        TestDatabase store;
        importDemoForm(store);
        m_selection = Module1{QStringLiteral("lstObj"), NoneMark};
        Form2 form2(m_selection, store.path());
        {
            ModalRecorder first;
            form2.Show();
        }
        if (!database)
            QVERIFY(QFile::remove(store.path()));
        ModalRecorder recorder;
        QList<MousePointer> pointerAtMessage;
        recorder.onMessage = [&](const ShownMessage&) { pointerAtMessage.append(mousePointer(form2.window())); };
        QString shownCaption, shownText;
        MousePointer pointerWhenShown = MousePointer::Hourglass;
        recorder.onModalWindow = [&](QWidget* window) {
            Form2Window& form = dialogOf(window);
            shownCaption = form.caption();
            pointerWhenShown = mousePointer(window);
            act(form, QStringLiteral("1"));
            shownText = form.Text1->text();
        };
        m_selection = Module1{name, NoneMark};
        form2.Show();
        QCOMPARE(shownCaption, caption);
        QCOMPARE(pointerWhenShown, MousePointer::Normal);
        QCOMPARE(shownText, text1);
        QCOMPARE(recorder.messages.size(), size_t(message.isEmpty() ? 0 : 1));
        if (!message.isEmpty()) {
            QVERIFY2(recorder.messages[0].text.startsWith(message), qPrintable(recorder.messages[0].text));
            QCOMPARE(int(recorder.messages[0].icon), icon);
            QCOMPARE(pointerAtMessage, QList<MousePointer>{MousePointer::Hourglass});
        }
    }

    void reopeningStartsWithAnEmptyText1() {
        m_selection = Module1{QStringLiteral("lstObj"), NoneMark};
        Form2 form2(m_selection, m_database.path());
        ModalRecorder recorder;
        QStringList texts;
        recorder.onModalWindow = [&](QWidget* window) {
            Form2Window& form = dialogOf(window);
            texts.append(form.Text1->text());
            act(form, QStringLiteral("1"));
            texts.append(form.Text1->text());
        };
        form2.Show();
        QCOMPARE(form2.window(), nullptr);
        m_selection = Module1{QStringLiteral("Picture1"), QStringLiteral("3")};
        form2.Show();
        QCOMPARE(texts, (QStringList{"", lines({LstObjComment, LstObjWidth}), "",
                                     lines({"'Picture1(3)移動", "   Picture1(3).Width = Frame2(7).Width - 120"})}));
    }

    // Without the seam: the dialog waits in its own event loop until the user closes it.
    void theRealModalLoopEndsWhenTheUserClosesTheDialog() {
        m_selection = Module1{QStringLiteral("lstObj"), NoneMark};
        Form2 form2(m_selection, m_database.path());
        QStringList messages;
        ModalSeam::onMessage = [&](const ShownMessage& message) { messages.append(message.text); };
        QString shown;
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<Form2Window*>(QApplication::activeModalWidget());
            if (!form)
                return;
            act(*form, QStringLiteral("1"));
            shown = form->Text1->text();
            form->close();
        });
        form2.Show();
        ModalSeam::clear();
        QCOMPARE(messages, QStringList());
        QCOMPARE(shown, lines({LstObjComment, LstObjWidth}));
        QCOMPARE(form2.window(), nullptr);
    }
};

QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
