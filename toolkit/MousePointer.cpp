#include "MousePointer.h"

#include <QWidget>

void setMousePointer(QWidget* window, MousePointer pointer) {
    if (pointer == MousePointer::Hourglass)
        window->setCursor(Qt::WaitCursor);
    else
        window->unsetCursor();
}

MousePointer mousePointer(const QWidget* window) {
    return window->testAttribute(Qt::WA_SetCursor) && window->cursor().shape() == Qt::WaitCursor
               ? MousePointer::Hourglass
               : MousePointer::Normal;
}

BusyPointer::BusyPointer(QWidget* window) : m_window(window) {
    setMousePointer(m_window, MousePointer::Hourglass);
}

BusyPointer::~BusyPointer() {
    setMousePointer(m_window, MousePointer::Normal);
}
