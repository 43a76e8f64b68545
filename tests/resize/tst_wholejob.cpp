#include "Clipboard.h"
#include "DemoForm.h"
#include "Form1.h"
#include "Form2.h"
#include "Form2Window.h"
#include "ModalRecorder.h"
#include "MousePointer.h"
#include "TestDatabase.h"
#include "VbControls.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

void doubleClickLine(VbListBox& list, const QString& text) {
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(text));
    list.scrollToItem(found[0]);
    const QPoint centre = list.visualItemRect(found[0]).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, centre);
}

} // namespace

// The whole job through the real windows: project, form, object, rule, clipboard.
class TestWholeJob : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QCOMPARE(QApplication::topLevelWidgets().size(), 0); }

    void fromProjectFileToClipboard() {
        TestDatabase database;
        const QString formPath = writeDemoForm(database.dir());
        const QString projectPath = database.dir() + QStringLiteral("/demo.vbp");
        QFile project(projectPath);
        QVERIFY(project.open(QIODevice::WriteOnly));
        project.write("Type=Exe\r\nForm=Form1.frm\r\nStartup=\"Form1\"\r\n");
        project.close();
        SetClipboardText(QStringLiteral("held before"));

        Module1 selection;
        Form2 form2(selection, database.path());
        Form1 form1(selection, form2, database.path());
        form1.runLoad();
        form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form1));

        ModalRecorder recorder;
        recorder.fileAnswers.push_back(projectPath);
        QString caption;
        recorder.onModalWindow = [&](QWidget* window) {
            auto* dialog = qobject_cast<Form2Window*>(window);
            QVERIFY(dialog);
            caption = dialog->caption();
            QTest::mouseClick(dialog->cmdEdit_Type1, Qt::LeftButton);
        };

        QTest::mouseClick(form1.cmdP, Qt::LeftButton);
        QCOMPARE(form1.lstForms->lineCount(), 1);
        doubleClickLine(*form1.lstForms, formPath);
        QCOMPARE(form1.lstObj->lineCount(), 6);
        doubleClickLine(*form1.lstObj, QStringLiteral("lstObj"));

        QCOMPARE(recorder.texts(), QStringList());
        QCOMPARE(caption, QStringLiteral("lstObj  Form_Resize  コードの記述  親オブジェクト：Form1"));
        QCOMPARE(ClipboardText(), QStringLiteral("'lstObj移動\r\n   lstObj.Width = Form1.Width - 270"));
        QCOMPARE(form2.window(), nullptr);
        QCOMPARE(mousePointer(&form1), MousePointer::Normal);
    }
};

QTEST_MAIN(TestWholeJob)
#include "tst_wholejob.moc"
