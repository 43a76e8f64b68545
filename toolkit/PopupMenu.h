#pragma once

#include <QPoint>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

// A context menu of the entries at the global position; the chosen entry from 0, or none. Returns when closed.
std::optional<int> ShowPopupMenu(QWidget* parent, QPoint globalPosition, const QStringList& entries);

// Calls open with the global position whenever the user asks the control for its context menu: a right click,
// the menu key or Shift+F10.
void onContextMenu(QWidget* control, std::function<void(QPoint globalPosition)> open);
