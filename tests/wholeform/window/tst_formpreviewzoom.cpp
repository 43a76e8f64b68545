/*
 * Checks the scale, the scroll bars and the zoom switches of a form preview with a form about
 * twice as wide and high as the widget. The form's text is read into a layout, the layout and its
 * paint make the picture, and the preview gets the picture with the client size in twips. QtTest
 * calls init before each test function, so both tests start from a fresh, shown preview of 400 x
 * 300 pixels and no switch carries over from one to the other.
 */
#include "FormPreview.h"

#include "FormLayout.h"
#include "FormPaint.h"

#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

namespace {

// A form of 12000 x 9000 twips: 800 x 600 pixels at 100 %.
QByteArray largeForm() {
    return QByteArrayLiteral("VERSION 5.00\r\n"
                             "Begin VB.Form frmLarge \r\n"
                             "   Caption         =   \"Large\"\r\n"
                             "   ClientHeight    =   9000\r\n"
                             "   ClientLeft      =   60\r\n"
                             "   ClientTop       =   400\r\n"
                             "   ClientWidth     =   12000\r\n"
                             "   Begin VB.CommandButton cmdOK \r\n"
                             "      Caption         =   \"OK\"\r\n"
                             "      Height          =   375\r\n"
                             "      Left            =   10800\r\n"
                             "      TabIndex        =   0\r\n"
                             "      Top             =   8400\r\n"
                             "      Width           =   1095\r\n"
                             "   End\r\n"
                             "End\r\n"
                             "Attribute VB_Name = \"frmLarge\"\r\n");
}

// True only with exactly two bars, both visible; one hidden bar is enough for false. isVisible
// also depends on the parents, so the preview must be shown first.
bool scrolls(const FormPreview& preview) {
    return preview.findChildren<QScrollBar*>().size() == 2 &&
           std::ranges::all_of(preview.findChildren<QScrollBar*>(), [](QScrollBar* bar) { return bar->isVisible(); });
}

} // namespace

class FormPreviewZoomTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_layout = readFormLayout(largeForm(), QStringLiteral("frmLarge.frm"), {}, m_paint);
        m_preview = std::make_unique<FormPreview>();
        m_preview->resize(400, 300);
        m_preview->setPicture(std::make_unique<FormPicture>(m_layout, m_paint), {12000, 9000});
        m_preview->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_preview.get()));
    }

    // At first a pixel is 15 twips and scroll bars reach the rest; growing the form keeps the scale.
    void actualSizeScrolls() {
        QCOMPARE(m_preview->zoom(), FormPreview::Zoom::Actual);
        QCOMPARE(m_preview->scale(), 1.0 / 15);
        QVERIFY(scrolls(*m_preview));
        // The second bar found has to be the vertical one: its value is what moves the client's y
        // below.
        auto* down = m_preview->findChildren<QScrollBar*>().at(1);
        const QPointF before = m_preview->clientOrigin();
        down->setValue(down->maximum());
        QVERIFY(m_preview->clientOrigin().y() < before.y());
        // The OK button at the bottom right comes into view.
        const QRectF ok = m_preview->picture()->box(1);
        const QPointF corner = m_preview->clientOrigin() + ok.bottomRight() * m_preview->scale();
        QVERIFY2(corner.y() <= m_preview->height(), qPrintable(QString::number(corner.y())));
        // 24000 x 18000 twips are 1600 x 1200 pixels at 1/15. In a widget 300 high about 900 of
        // them stay out of sight, so the maximum passes 600; the first size leaves only about 300.
        m_preview->showRun({24000, 18000}, {});
        QCOMPARE(m_preview->scale(), 1.0 / 15);
        QVERIFY(down->maximum() > 600);
    }

    // Fit shrinks the form into the widget without scroll bars; the buttons, Ctrl+wheel and Ctrl+0 switch.
    void switchesBetweenFitAndActual() {
        m_preview->findChild<QToolButton*>(QStringLiteral("zoomFit"))->click();
        QCOMPARE(m_preview->zoom(), FormPreview::Zoom::Fit);
        // 12000 / 400 and 9000 / 300 both give 30, so the whole form fits only at 1/30 or less,
        // well under this limit.
        QVERIFY(m_preview->scale() < 1.0 / 20);
        QVERIFY(!scrolls(*m_preview));
        const QPointF corner = m_preview->clientOrigin() + QPointF(12000, 9000) * m_preview->scale();
        QVERIFY(corner.x() < m_preview->width() && corner.y() < m_preview->height());
        QTest::keyClick(m_preview.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(m_preview->zoom(), FormPreview::Zoom::Actual);
        // A delta of -120 is one notch of a common wheel, enough to go from the actual size to
        // Fit.
        QWheelEvent away(QPointF(50, 50), m_preview->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, -120), Qt::NoButton,
                         Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_preview.get(), &away);
        QCOMPARE(m_preview->zoom(), FormPreview::Zoom::Fit);
        m_preview->findChild<QToolButton*>(QStringLiteral("zoomActual"))->click();
        QCOMPARE(m_preview->scale(), 1.0 / 15);
    }

private:
    FormPaint m_paint;
    FormLayout m_layout;
    // Declared last and so destroyed first, before the layout and the paint its picture was made
    // from.
    std::unique_ptr<FormPreview> m_preview;
};

QTEST_MAIN(FormPreviewZoomTest)
#include "tst_formpreviewzoom.moc"
