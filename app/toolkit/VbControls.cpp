#include "VbControls.h"

#include "Failure.h"
#include "Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>

namespace {

template <class Control>
Control* placed(Control* control, const QString& name, float left, float top, float width, float height) {
    control->setObjectName(name);
    placeControl(control, left, top, width, height);
    return control;
}

} // namespace

QString arrayMemberName(const QString& name, int index) {
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

QPushButton* makeCommandButton(QWidget* container, const QString& name, const QString& caption, float left, float top,
                               float width, float height) {
    return placed(new QPushButton(caption, container), name, left, top, width, height);
}

QLabel* makeLabel(QWidget* container, const QString& name, const QString& caption, float left, float top, float width,
                  float height) {
    auto* label = placed(new QLabel(caption, container), name, left, top, width, height);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

QGroupBox* makeFrame(QWidget* container, const QString& name, const QString& caption, float left, float top,
                     float width, float height) {
    auto* frame = placed(new QGroupBox(caption, container), name, left, top, width, height);
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}

QFrame* makePictureBox(QWidget* container, const QString& name, float left, float top, float width, float height) {
    auto* picture = placed(new QFrame(container), name, left, top, width, height);
    picture->setFrameShape(QFrame::Box);
    picture->setFrameShadow(QFrame::Sunken);
    picture->setAutoFillBackground(true);
    return picture;
}

VbListBox::VbListBox(QWidget* container, const QString& name, float left, float top, float width, float height)
    : QListWidget(container) {
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    placeControl(this, left, top, width, height);
}

int VbListBox::listIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

QString VbListBox::lineText(int index) const {
    const QListWidgetItem* line = index >= 0 ? item(index) : nullptr;
    if (!line)
        throw Failure(Failure::SubscriptOutOfRange,
                      QStringLiteral("インデックスが有効範囲にありません: %1 の %2 行目").arg(objectName()).arg(index));
    return line->text();
}

void VbListBox::appendLine(const QString& text) {
    addItem(text);
}

void VbListBox::appendLines(const QStringList& lines) {
    addItems(lines);
}

void VbListBox::empty() {
    clear();
}

void VbListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    emit dblClick();
}

VbTextBox::VbTextBox(QWidget* container, const QString& name, float left, float top, float width, float height)
    : QPlainTextEdit(container) {
    setObjectName(name);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    placeControl(this, left, top, width, height);
}

// The raw text: toPlainText() would turn the user's non-breaking spaces into plain ones.
QString VbTextBox::text() const {
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    raw.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return raw;
}

void VbTextBox::setText(const QString& text) {
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(plain);
    moveCursor(QTextCursor::End);
}
