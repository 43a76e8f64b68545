#include "BareWindow.h"

#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

BareWindow::BareWindow(const QWidget& model) : m_title(model.windowTitle()), m_size(model.size()) {
    collect(model, -1);
}

// Scroll areas keep their viewports and scroll bars to themselves; only containers are entered.
void BareWindow::collect(const QWidget& container, int parent) {
    for (const QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        Part part{Kind::Widget, parent, child->geometry(), QString()};
        if (qobject_cast<const QListWidget*>(child)) {
            part.kind = Kind::List;
        } else if (qobject_cast<const QPlainTextEdit*>(child)) {
            part.kind = Kind::TextBox;
        } else if (auto* button = qobject_cast<const QPushButton*>(child)) {
            part.kind = Kind::Button;
            part.text = button->text();
        } else if (auto* label = qobject_cast<const QLabel*>(child)) {
            part.kind = Kind::Label;
            part.text = label->text();
        } else if (auto* group = qobject_cast<const QGroupBox*>(child)) {
            part.kind = Kind::Group;
            part.text = group->title();
        } else if (qobject_cast<const QFrame*>(child) && !qobject_cast<const QAbstractScrollArea*>(child)) {
            part.kind = Kind::Frame;
        }
        m_parts.push_back(part);
        if (part.kind == Kind::Group || part.kind == Kind::Frame || part.kind == Kind::Widget)
            collect(*child, int(m_parts.size()) - 1);
    }
}

std::unique_ptr<QWidget> BareWindow::build() const {
    auto window = std::make_unique<QWidget>(nullptr, Qt::Window);
    window->setWindowTitle(m_title);
    window->resize(m_size);
    std::vector<QWidget*> made;
    made.reserve(m_parts.size());
    for (const Part& part : m_parts) {
        QWidget* parent = part.parent < 0 ? window.get() : made[part.parent];
        QWidget* widget = nullptr;
        switch (part.kind) {
        case Kind::List:
            widget = new QListWidget(parent);
            break;
        case Kind::TextBox:
            widget = new QPlainTextEdit(parent);
            break;
        case Kind::Button:
            widget = new QPushButton(part.text, parent);
            break;
        case Kind::Label:
            widget = new QLabel(part.text, parent);
            break;
        case Kind::Group:
            widget = new QGroupBox(part.text, parent);
            break;
        case Kind::Frame:
            widget = new QFrame(parent);
            break;
        case Kind::Widget:
            widget = new QWidget(parent);
            break;
        }
        widget->setGeometry(part.geometry);
        made.push_back(widget);
    }
    return window;
}
