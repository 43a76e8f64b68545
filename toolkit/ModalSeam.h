#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

enum class MessageIcon { None, Exclamation };

struct ShownMessage {
    QString title;
    QString text;
    MessageIcon icon;
};

// Every modal wait of the program passes here. Unset, each waits for a person in a nested event loop;
// a test sets the handler it needs and answers at once. Reset with clear().
struct ModalSeam {
    // A message box: called instead of showing it.
    static std::function<void(const ShownMessage&)> onMessage;
    // The file-open dialog: returns the chosen path, or nothing for Cancel.
    static std::function<std::optional<QString>(const QString& qtFilter)> onFileOpen;
    // A modal window: called with the window shown and loaded; when it returns the window is closed.
    static std::function<void(QWidget* window)> onModalWindow;
    // A question with Yes and No: returns true for Yes.
    static std::function<bool(const ShownMessage&)> onQuestion;
    // The file-save dialog: returns the chosen path, or nothing for Cancel.
    static std::function<std::optional<QString>(const QString& qtFilter)> onFileSave;
    // A context menu: returns the chosen entry from 0, or nothing when it is closed without a choice.
    static std::function<std::optional<int>(const QStringList& entries)> onPopupMenu;

    static void clear();
};
