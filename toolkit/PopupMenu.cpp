#include "PopupMenu.h"

#include "ModalSeam.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace {

// Shift+F10 opens the menu where Qt's platform does not send a context-menu event for it.
class ShiftF10Filter : public QObject {
public:
    ShiftF10Filter(QWidget* control, std::function<void(QPoint)> open) : QObject(control), m_open(std::move(open)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier)
            return false;
        auto* control = static_cast<QWidget*>(watched);
        m_open(control->mapToGlobal(QPoint(control->width() / 4, control->height() / 4)));
        return true;
    }

private:
    std::function<void(QPoint)> m_open;
};

} // namespace

std::optional<int> ShowPopupMenu(QWidget* parent, QPoint globalPosition, const QStringList& entries) {
    if (ModalSeam::onPopupMenu)
        return ModalSeam::onPopupMenu(entries);
    QMenu menu(parent);
    menu.setObjectName(QStringLiteral("PopupMenu"));
    for (const QString& entry : entries)
        menu.addAction(entry);
    // Highlighted, the first entry runs on Return: a menu opened by Shift+F10 or the menu key needs no arrow key.
    if (!menu.actions().isEmpty())
        menu.setActiveAction(menu.actions().first());
    const QAction* chosen = menu.exec(globalPosition);
    const qsizetype index = chosen ? menu.actions().indexOf(chosen) : -1;
    return index < 0 ? std::nullopt : std::optional<int>(int(index));
}

void onContextMenu(QWidget* control, std::function<void(QPoint)> open) {
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(control, &QWidget::customContextMenuRequested, control,
                     [control, open](QPoint at) { open(control->mapToGlobal(at)); });
    control->installEventFilter(new ShiftF10Filter(control, std::move(open)));
}
