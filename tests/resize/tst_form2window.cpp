#include "Form2Window.h"
#include "Twips.h"
#include "VbControls.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// What a VB layout shows as a control's caption; picture boxes and the text box have none.
QString captionOf(const QWidget* control) {
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return button->text();
    return QString();
}

QString kindOf(const QWidget* control) {
    if (qobject_cast<const QGroupBox*>(control))
        return QStringLiteral("frame");
    if (qobject_cast<const QLabel*>(control))
        return QStringLiteral("label");
    if (qobject_cast<const QPushButton*>(control))
        return QStringLiteral("command button");
    if (qobject_cast<const VbTextBox*>(control))
        return QStringLiteral("text box");
    return QStringLiteral("picture box");
}

} // namespace

class TestForm2Window : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QCOMPARE(QApplication::topLevelWidgets().size(), 0); }

    void window() {
        Form2Window form;
        QCOMPARE(form.objectName(), QStringLiteral("Form2"));
        QCOMPARE(form.caption(), QStringLiteral("Form3"));
        QCOMPARE(pixelsToTwips(form.width()), 8475.0f);
        QCOMPARE(pixelsToTwips(form.height()), 5460.0f);
        QCOMPARE(form.Text1->text(), QString());
        QCOMPARE(
            form.findChildren<QWidget*>(QRegularExpression(QStringLiteral("^(Frame|Picture|Label|cmd|Text)"))).size(),
            29);
    }

    void controls_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<int>>("geometry");
        const QString frame = QStringLiteral("frame"), picture = QStringLiteral("picture box");
        const QString label = QStringLiteral("label"), button = QStringLiteral("command button");
        const QString arrow = QStringLiteral("⇒"), code = QStringLiteral("コード作成");
        auto row = [](const char* name, const QString& kind, const char* container, const QString& caption, int left,
                      int top, int width, int height) {
            QTest::newRow(name) << kind << QString::fromLatin1(container) << caption
                                << QList<int>{left, top, width, height};
        };
        row("Frame1(0)", frame, "Form2", QStringLiteral("横幅は常に親オブジェクトとの差分を保持する"), 60, 60, 4155,
            1815);
        row("Frame2(0)", frame, "Frame1(0)", "", 120, 240, 1275, 1035);
        row("Picture1(0)", picture, "Frame2(0)", "", 120, 300, 1035, 255);
        row("Label1(0)", label, "Frame1(0)", arrow, 1560, 720, 195, 195);
        row("Frame2(1)", frame, "Frame1(0)", "", 1860, 240, 2175, 1035);
        row("Picture1(1)", picture, "Frame2(1)", "", 120, 300, 1935, 255);
        row("cmdEdit_Type1", button, "Frame1(0)", code, 120, 1320, 3915, 375);
        row("Frame1(1)", frame, "Form2", QStringLiteral("高さは常に親オブジェクトとの差分を保持する"), 60, 1980, 4155,
            2235);
        row("Frame2(3)", frame, "Frame1(1)", "", 120, 240, 1275, 1035);
        row("Picture1(3)", picture, "Frame2(3)", "", 120, 300, 1035, 675);
        row("Label1(1)", label, "Frame1(1)", arrow, 1560, 720, 195, 195);
        row("Frame2(2)", frame, "Frame1(1)", "", 1860, 240, 1275, 1455);
        row("Picture1(2)", picture, "Frame2(2)", "", 120, 300, 1035, 1095);
        row("cmdEdit_Type2", button, "Frame1(1)", code, 120, 1740, 3915, 375);
        row("Frame1(2)", frame, "Form2", QStringLiteral("親オブジェクト右端からの位置を保持"), 4260, 60, 4155, 1815);
        row("Frame2(5)", frame, "Frame1(2)", "", 120, 240, 1275, 1035);
        row("Picture1(5)", picture, "Frame2(5)", "", 840, 300, 315, 255);
        row("Label1(2)", label, "Frame1(2)", arrow, 1560, 720, 195, 195);
        row("Frame2(4)", frame, "Frame1(2)", "", 1860, 240, 2175, 1035);
        row("Picture1(4)", picture, "Frame2(4)", "", 1740, 300, 315, 255);
        row("cmdEdit_Type3", button, "Frame1(2)", code, 120, 1320, 3915, 375);
        row("Frame1(3)", frame, "Form2", QStringLiteral("親オブジェクト下端からの位置を保持"), 4260, 1980, 4155, 2235);
        row("Frame2(6)", frame, "Frame1(3)", "", 120, 240, 1275, 1035);
        row("Picture1(6)", picture, "Frame2(6)", "", 120, 720, 1035, 255);
        row("Label1(3)", label, "Frame1(3)", arrow, 1560, 720, 195, 195);
        row("Frame2(7)", frame, "Frame1(3)", "", 1860, 240, 1275, 1455);
        row("Picture1(7)", picture, "Frame2(7)", "", 120, 1140, 1035, 255);
        row("cmdEdit_Type4", button, "Frame1(3)", code, 120, 1740, 3915, 375);
        row("Text1", QStringLiteral("text box"), "Form2", "", 60, 4260, 8355, 1095);
    }

    void controls() {
        QFETCH(QString, kind);
        QFETCH(QString, container);
        QFETCH(QString, caption);
        QFETCH(QList<int>, geometry);
        Form2Window form;
        const auto* control = form.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        QCOMPARE(kindOf(control), kind);
        QCOMPARE(control->parentWidget()->objectName(), container);
        QCOMPARE(captionOf(control), caption);
        const QList<float> twips{twipsLeft(control), twipsTop(control), twipsWidth(control), twipsHeight(control)};
        QCOMPARE(twips, (QList<float>{float(geometry[0]), float(geometry[1]), float(geometry[2]), float(geometry[3])}));
    }

    void eachButtonRunsTheRuleOfItsFrame() {
        Form2Window form;
        QStringList buttons;
        for (ResizeRule rule : AllResizeRules) {
            QCOMPARE(captionOf(form.ruleButton(rule)->parentWidget()), ruleDescription(rule));
            buttons.append(form.ruleButton(rule)->objectName());
        }
        QCOMPARE(buttons, (QStringList{"cmdEdit_Type1", "cmdEdit_Type2", "cmdEdit_Type3", "cmdEdit_Type4"}));
    }

    void tabOrderFollowsTheTabIndexesFromTheFirstButton() {
        Form2Window form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.focusWidget(), form.cmdEdit_Type1);
        QStringList order;
        QWidget* control = form.cmdEdit_Type1;
        do {
            if ((control->focusPolicy() & Qt::TabFocus) && control->isVisibleTo(&form))
                order.append(control->objectName());
            control = control->nextInFocusChain();
        } while (control != form.cmdEdit_Type1);
        QCOMPARE(order, (QStringList{"cmdEdit_Type1", "cmdEdit_Type2", "Text1", "cmdEdit_Type3", "cmdEdit_Type4"}));
    }

    void controlsStayWhereTheLayoutPutsThemOnAResize() {
        Form2Window form;
        form.show();
        form.resize(form.width() * 2, form.height() / 2);
        QCOMPARE(twipsWidth(form.Text1), 8355.0f);
        QCOMPARE(twipsTop(form.Text1), 4260.0f);
        QCOMPARE(twipsLeft(form.Frame1[3]), 4260.0f);
    }
};

QTEST_MAIN(TestForm2Window)
#include "tst_form2window.moc"
