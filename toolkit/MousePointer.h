#pragma once

class QWidget;

enum class MousePointer { Normal, Hourglass };

// Per window; the last value set stays until set again.
void setMousePointer(QWidget* window, MousePointer pointer);
MousePointer mousePointer(const QWidget* window);

// The hourglass for a command's whole run; the normal pointer again on every way out.
class BusyPointer {
public:
    explicit BusyPointer(QWidget* window);
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    QWidget* m_window;
};
