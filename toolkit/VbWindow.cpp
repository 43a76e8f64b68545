#include "VbWindow.h"

#include "Twips.h"

#include <QCloseEvent>

VbWindow::VbWindow(const QString& objectName, const QString& caption, int clientWidth, int clientHeight)
    : QWidget(nullptr, Qt::Window) {
    setObjectName(objectName);
    setCaption(caption);
    setAttribute(Qt::WA_QuitOnClose, objectName == QLatin1String("Form1"));
    resize(twipsToPixels(static_cast<float>(clientWidth)), twipsToPixels(static_cast<float>(clientHeight)));
    m_outerWidth = static_cast<float>(clientWidth + FrameWidth);
    m_outerHeight = static_cast<float>(clientHeight + FrameHeight);
}

// The twips last asked for stand as long as the pixels still match them.
float VbWindow::outerWidth() const {
    if (twipsToPixels(m_outerWidth - FrameWidth) == width())
        return m_outerWidth;
    return pixelsToTwips(width()) + FrameWidth;
}

float VbWindow::outerHeight() const {
    if (twipsToPixels(m_outerHeight - FrameHeight) == height())
        return m_outerHeight;
    return pixelsToTwips(height()) + FrameHeight;
}

void VbWindow::setOuterSize(float width, float height) {
    m_outerWidth = width;
    m_outerHeight = height;
    const QSize pixels(twipsToPixels(width - FrameWidth), twipsToPixels(height - FrameHeight));
    if (pixels == size())
        Resize();
    else
        resize(pixels);
}

void VbWindow::runLoad() {
    if (m_loaded)
        return;
    m_loaded = true;
    Load();
}

void VbWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Resize();
}

void VbWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Minimizing keeps the client size, so no resize event comes; VB still notifies.
    if (event->type() == QEvent::WindowStateChange)
        Resize();
}

void VbWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

void chainTabOrder(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
    if (controls.size() > 0)
        (*controls.begin())->setFocus();
}
