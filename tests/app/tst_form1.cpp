#include "Form1.h"
#include "Failure.h"
#include "Form2.h"
#include "ModalRecorder.h"
#include "MousePointer.h"
#include "NoneMark.h"
#include "Twips.h"
#include "VbControls.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <stdexcept>
#include <system_error>

namespace {

struct Geometry {
    float left, top, width, height;
};

Geometry geometryOf(const QWidget* control) {
    return {twipsLeft(control), twipsTop(control), twipsWidth(control), twipsHeight(control)};
}

// A main window as the program builds it, with its own selection and dialog object.
struct MainWindow {
    QTemporaryDir dir;
    Module1 selection;
    Form2 form2{selection, dir.filePath(QStringLiteral("db.mdb"))};
    Form1 form1{selection, form2, dir.filePath(QStringLiteral("db.mdb"))};

    MainWindow() {
        form1.runLoad();
        form1.show();
    }

    QString writeProject(const QByteArray& text) {
        const QString path = dir.filePath(QStringLiteral("demo.vbp"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text);
        return path;
    }

    QStringList formLines() const {
        QStringList lines;
        for (int i = 0; i < form1.lstForms->lineCount(); ++i)
            lines.append(form1.lstForms->lineText(i));
        return lines;
    }
};

} // namespace

class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty() ||
                    std::none_of(QApplication::topLevelWidgets().cbegin(), QApplication::topLevelWidgets().cend(),
                                 [](const QWidget* w) { return w->isVisible(); }));
    }

    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<float>>("geometry");
        QTest::newRow("cmdP") << "cmdP"
                              << "プロジェクトのオープン（フォームの検索）" << QList<float>{60, 60, 6435, 435};
        QTest::newRow("Label1") << "Label1"
                                << "フォーム一覧" << QList<float>{60, 540, 1875, 195};
        QTest::newRow("lstForms") << "lstForms"
                                  << "" << QList<float>{120, 780, 6375, 1860};
        QTest::newRow("cmdF") << "cmdF"
                              << "フォームのオープン（オブジェクトの検索）" << QList<float>{60, 2700, 6435, 435};
        QTest::newRow("Label2") << "Label2"
                                << "オブジェクト一覧" << QList<float>{60, 3180, 1875, 195};
        QTest::newRow("lstObj") << "lstObj"
                                << "" << QList<float>{120, 3420, 6375, 1860};
        QTest::newRow("cmdE") << "cmdE"
                              << "Form_Resize コードの記述" << QList<float>{60, 5340, 6435, 435};
    }

    void layout() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QList<float>, geometry);
        MainWindow window;
        const QWidget* control = window.form1.findChild<QWidget*>(name);
        QVERIFY(control);
        const Geometry g = geometryOf(control);
        QCOMPARE((QList<float>{g.left, g.top, g.width, g.height}), geometry);
        QCOMPARE(control->geometry(),
                 QRect(int(geometry[0]) / 15, int(geometry[1]) / 15, int(geometry[2]) / 15, int(geometry[3]) / 15));
        if (auto* button = qobject_cast<const QPushButton*>(control))
            QCOMPARE(button->text(), caption);
        if (auto* label = qobject_cast<const QLabel*>(control))
            QCOMPARE(label->text(), caption);
    }

    void window() {
        MainWindow window;
        Form1& form1 = window.form1;
        QCOMPARE(form1.caption(), QStringLiteral("Form1"));
        QCOMPARE(form1.outerWidth(), 6645.f);
        QCOMPARE(form1.outerHeight(), 6225.f);
        QCOMPARE(form1.lstForms->lineCount(), 0);
        QCOMPARE(form1.lstObj->lineCount(), 0);
        QCOMPARE(form1.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 7);
        QCOMPARE(form1.Label1->focusPolicy(), Qt::NoFocus);
        form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form1));
        QList<QWidget*> order{QApplication::focusWidget()};
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order.append(QApplication::focusWidget());
        }
        QCOMPARE(order,
                 (QList<QWidget*>{form1.lstForms, form1.cmdP, form1.cmdF, form1.lstObj, form1.cmdE, form1.lstForms}));
    }

    void resizing() {
        MainWindow window;
        Form1& form1 = window.form1;
        form1.setOuterSize(9000, 8000);
        QCOMPARE(twipsWidth(form1.cmdP), 8790.f);
        QCOMPARE(twipsWidth(form1.lstForms), 8730.f);
        QCOMPARE(twipsWidth(form1.cmdF), 8790.f);
        QCOMPARE(twipsWidth(form1.lstObj), 8730.f);
        QCOMPARE(twipsHeight(form1.lstObj), 3635.f);
        QCOMPARE(twipsWidth(form1.cmdE), 8790.f);
        QCOMPARE(twipsTop(form1.cmdE), 7115.f);
        QCOMPARE(twipsHeight(form1.lstForms), 1860.f);
        QCOMPARE(twipsLeft(form1.lstObj), 120.f);
        QCOMPARE(twipsTop(form1.cmdF), 2700.f);

        form1.setOuterSize(6000, 8000);
        QCOMPARE(twipsWidth(form1.cmdP), 8790.f);
        QCOMPARE(twipsHeight(form1.lstObj), 3635.f);
        form1.setOuterSize(7000, 8000);
        QCOMPARE(twipsWidth(form1.cmdP), 6790.f);

        form1.showMinimized();
        QCOMPARE(twipsWidth(form1.cmdP), 6790.f);
        form1.showNormal();
        QCOMPARE(twipsWidth(form1.cmdP), 6790.f);
        QCOMPARE(mousePointer(&form1), MousePointer::Normal);
    }

    // What the file dialog throws: only the user's Cancel ends the command silently; every other exception is
    // shown as a Failure, and the list stays as it was.
    void projectDialogExceptions_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message"); // empty: none
        QTest::newRow("Cancel") << 0 << QString();
        QTest::newRow("another Failure of the dialog") << 1 << "75 x";
        QTest::newRow("out of memory") << 2 << "7 メモリが不足しています";
        QTest::newRow("a system error") << 3 << "70 システム エラー: dialog";
        QTest::newRow("any other exception") << 4 << "51 内部エラー: dialog";
    }

    void projectDialogExceptions() {
        QFETCH(int, kind);
        QFETCH(QString, message);
        MainWindow window;
        window.form1.lstForms->appendLine(QStringLiteral("earlier"));
        ModalRecorder modal;
        ModalSeam::onFileOpen = [kind](const QString&) -> std::optional<QString> {
            switch (kind) {
            case 0:
                throw Failure(Failure::Cancelled, QStringLiteral("x"));
            case 1:
                throw Failure(Failure::PathFileAccess, QStringLiteral("x"));
            case 2:
                throw std::bad_alloc();
            case 3:
                throw std::system_error(EACCES, std::generic_category(), "dialog");
            default:
                throw std::runtime_error("dialog");
            }
        };

        window.form1.cmdP->click();

        QCOMPARE(window.formLines(), QStringList{QStringLiteral("earlier")});
        QCOMPARE(modal.texts().size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QVERIFY2(modal.texts().first().startsWith(message), qPrintable(modal.texts().first()));
        QCOMPARE(mousePointer(&window.form1), MousePointer::Normal);
    }

    void projectCommand_data() {
        QTest::addColumn<QByteArray>("project");
        QTest::addColumn<QStringList>("answer"); // empty: Cancel; "@": the project file
        QTest::addColumn<QStringList>("lines");  // relative to the project folder; "=" keeps the earlier lines
        QTest::addColumn<bool>("failure");
        QTest::newRow("forms listed in code-unit order")
            << QByteArray("Type=Exe\r\nForm=b.frm\r\nForm=A.frm\r\nModule=M; m.bas\r\n") << QStringList{"@"}
            << QStringList{"A.frm", "b.frm"} << false;
        QTest::newRow("Cancel keeps the list") << QByteArray() << QStringList{} << QStringList{"="} << false;
        QTest::newRow("a name of blanks empties the list silently")
            << QByteArray() << QStringList{"   "} << QStringList{} << false;
        QTest::newRow("a missing file reports and empties the list")
            << QByteArray() << QStringList{"/nonexistent/x.vbp"} << QStringList{} << true;
    }

    void projectCommand() {
        QFETCH(QByteArray, project);
        QFETCH(QStringList, answer);
        QFETCH(QStringList, lines);
        QFETCH(bool, failure);
        MainWindow window;
        window.form1.lstForms->appendLine(QStringLiteral("earlier"));
        const QString path = window.writeProject(project);
        ModalRecorder modal;
        if (!answer.isEmpty())
            modal.fileAnswers.push_back(answer.first() == QLatin1String("@") ? path : answer.first());
        QList<MousePointer> pointerDuringMessage;
        modal.onMessage = [&](const ShownMessage&) { pointerDuringMessage.append(mousePointer(&window.form1)); };

        window.form1.cmdP->click();

        QCOMPARE(modal.fileFilters, QStringList{QStringLiteral("Visual Basic Project (*.vbp)")});
        QStringList expected;
        for (const QString& line : lines)
            expected.append(line == QLatin1String("=") ? QStringLiteral("earlier") : window.dir.path() + '/' + line);
        QCOMPARE(window.formLines(), expected);
        QCOMPARE(window.form1.lstForms->listIndex(), -1);
        QCOMPARE(int(modal.messages.size()), failure ? 1 : 0);
        if (failure) {
            QCOMPARE(modal.messages[0].icon, MessageIcon::Exclamation);
            QCOMPARE(modal.messages[0].title, QStringLiteral("Fenwold"));
            QVERIFY(modal.messages[0].text.startsWith(QStringLiteral("53 ")));
            QCOMPARE(pointerDuringMessage, QList<MousePointer>{MousePointer::Hourglass});
        }
        QCOMPARE(mousePointer(&window.form1), MousePointer::Normal);
    }

    void codeCommandGuidance() {
        MainWindow window;
        window.selection = {QStringLiteral("kept"), QStringLiteral("1")};
        ModalRecorder modal;
        bool dialogShown = false;
        modal.onModalWindow = [&](QWidget*) { dialogShown = true; };
        emit window.form1.lstObj->dblClick();
        QCOMPARE(modal.texts(),
                 QStringList{QStringLiteral("フォームオープン後オブジェクト一覧よりオブジェクトを選択してください")});
        QCOMPARE(modal.messages[0].icon, MessageIcon::None);
        QCOMPARE(modal.messages[0].title, QStringLiteral("Fenwold"));
        QVERIFY(!dialogShown);
        QCOMPARE(window.selection.SelectedObjName, QStringLiteral("kept"));
        QCOMPARE(mousePointer(&window.form1), MousePointer::Normal);
    }

    void codeCommandBadLabel() {
        MainWindow window;
        window.form1.lstObj->appendLine(QStringLiteral("a(1"));
        window.form1.lstObj->setCurrentRow(0);
        ModalRecorder modal;
        bool dialogShown = false;
        modal.onModalWindow = [&](QWidget*) { dialogShown = true; };
        window.form1.cmdE->click();
        QCOMPARE(int(modal.messages.size()), 1);
        QVERIFY(modal.messages[0].text.startsWith(QStringLiteral("5 ")));
        QCOMPARE(modal.messages[0].icon, MessageIcon::Exclamation);
        QVERIFY(!dialogShown);
        QCOMPARE(window.selection.SelectedObjName, QStringLiteral("a"));
        QCOMPARE(mousePointer(&window.form1), MousePointer::Normal);
    }

    // The real box and its nested event loop, with no seam: the command waits in it with the
    // hourglass and gets the normal pointer back only after OK.
    void realMessageBox() {
        MainWindow window;
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::Warning;
        MousePointer pointer = MousePointer::Normal;
        QTimer closer;
        closer.setInterval(10);
        connect(&closer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            closer.stop();
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            pointer = mousePointer(&window.form1);
            QCOMPARE(box->standardButtons(), QMessageBox::Ok);
            box->button(QMessageBox::Ok)->click();
        });
        closer.start();
        window.form1.cmdE->click();
        QCOMPARE(text, QStringLiteral("フォームオープン後オブジェクト一覧よりオブジェクトを選択してください"));
        QCOMPARE(title, QStringLiteral("Fenwold"));
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(pointer, MousePointer::Hourglass);
        QCOMPARE(mousePointer(&window.form1), MousePointer::Normal);
    }
};

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
