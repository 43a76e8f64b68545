#include "VbControls.h"

#include "Failure.h"
#include "Twips.h"

#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Where a line of text, laid out as the item views lay it out, draws ink: the line's height and the
// ink's first and last pixel line measured from the line's top.
struct LineInk {
    int height = 0;
    int top = 0;
    int bottom = 0;
};

LineInk lineInk(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    LineInk ink{int(line.height()), int(line.height()), 0};
    // The glyph runs carry the fonts really used, the one substituted for the Japanese characters too.
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRectF bounds = run.boundingRect();
        ink.top = std::min(ink.top, int(std::floor(bounds.top())));
        ink.bottom = std::max(ink.bottom, int(std::ceil(bounds.bottom())) - 1);
    }
    return ink;
}

// The lowest row in which Latin and Japanese lines, underscores and descenders included, keep one
// clear pixel line at the top and at the bottom, where the focus frame and the next row begin.
int rowHeightFor(const QFont& font) {
    const LineInk samples[] = {lineInk(QStringLiteral("Ag_gjpqy"), font), lineInk(QStringLiteral("検索漢字ぎ"), font),
                               lineInk(QStringLiteral("Cmd_検索gy"), font)};
    int height = 0;
    for (const LineInk& sample : samples)
        height = std::max(height, sample.height);
    const auto fits = [&](int rowHeight) {
        return std::all_of(std::begin(samples), std::end(samples), [rowHeight](const LineInk& sample) {
            // Item views centre the line in its row.
            const int offset = (rowHeight - sample.height) / 2;
            return offset + sample.top >= 1 && offset + sample.bottom <= rowHeight - 2;
        });
    };
    while (!fits(height))
        ++height;
    return height;
}

class LineHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (option.font != m_font || m_rowHeight == 0) {
            m_font = option.font;
            m_rowHeight = rowHeightFor(m_font);
        }
        size.setHeight(std::max(size.height(), m_rowHeight));
        return size;
    }

private:
    mutable QFont m_font;
    mutable int m_rowHeight = 0;
};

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
    setItemDelegate(new LineHeightDelegate(this));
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
