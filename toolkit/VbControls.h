#pragma once

#include <QListWidget>
#include <QPlainTextEdit>

class QGroupBox;
class QFrame;
class QLabel;
class QPushButton;

// The controls of a VB layout. Each is made inside its container and placed in twips; a member of a
// control array is named like "Frame1(0)" and carries its index.

QPushButton* makeCommandButton(QWidget* container, const QString& name, const QString& caption, float left, float top,
                               float width, float height);
QLabel* makeLabel(QWidget* container, const QString& name, const QString& caption, float left, float top, float width,
                  float height);
QGroupBox* makeFrame(QWidget* container, const QString& name, const QString& caption, float left, float top,
                     float width, float height);
QFrame* makePictureBox(QWidget* container, const QString& name, float left, float top, float width, float height);

// "Name(index)", the object name of a control-array member.
QString arrayMemberName(const QString& name, int index);

// A single-selection list that keeps its lines in the order appended and reports every double-click,
// on a line or on its empty part.
class VbListBox : public QListWidget {
    Q_OBJECT
public:
    VbListBox(QWidget* container, const QString& name, float left, float top, float width, float height);

    // The chosen line from 0, or -1 when no line is chosen.
    int listIndex() const;
    // Throws Failure::SubscriptOutOfRange for an index outside the list.
    QString lineText(int index) const;
    void appendLine(const QString& text);
    void appendLines(const QStringList& lines);
    void empty();
    int lineCount() const { return count(); }

signals:
    void dblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A multi-line, editable text box without scroll bars. Its text as the program reads and writes it
// has CR LF between lines, whatever the widget keeps inside.
class VbTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    VbTextBox(QWidget* container, const QString& name, float left, float top, float width, float height);

    QString text() const;
    void setText(const QString& text);
};
