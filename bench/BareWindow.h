#pragma once

#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class QWidget;

// The plain Qt copy of a window: the same kinds of child widgets, nested alike, with the same
// geometry and texts, and nothing else (no load, no twips, no names, no signals).
class BareWindow {
public:
    // Takes the recipe from a built window.
    explicit BareWindow(const QWidget& model);

    // Builds the copy as a new top-level widget, not shown.
    std::unique_ptr<QWidget> build() const;
    int childCount() const { return int(m_parts.size()); }

private:
    enum class Kind { List, TextBox, Button, Label, Group, Frame, Widget };
    struct Part {
        Kind kind;
        int parent;
        QRect geometry;
        QString text;
    };
    void collect(const QWidget& container, int parent);

    QString m_title;
    QSize m_size;
    std::vector<Part> m_parts;
};
