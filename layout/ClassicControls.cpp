#include "ClassicControls.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace ClassicControls {

namespace {

void edge(QPainter& painter, const QRectF& box, const QColor& topLeft, const QColor& bottomRight) {
    const QRectF r = box.adjusted(0, 0, -1, -1);
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

void captionBeside(QPainter& painter, const QRectF& box, double mark, const QString& caption) {
    painter.setPen(Qt::black);
    painter.drawText(box.adjusted(mark + 4, 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, caption);
}

} // namespace

void raised(QPainter& painter, const QRectF& box) {
    edge(painter, box, Qt::white, Qt::black);
    edge(painter, box.adjusted(1, 1, -1, -1), ButtonFace, ButtonShadow);
}

void sunken(QPainter& painter, const QRectF& box) {
    edge(painter, box, ButtonShadow, Qt::white);
    edge(painter, box.adjusted(1, 1, -1, -1), DarkShadow, ButtonFace);
}

void frame(QPainter& painter, const QRectF& box, const QString& caption) {
    const double top = box.top() + painter.fontMetrics().height() / 2.0;
    const QRectF line(box.left(), top, box.width(), box.bottom() - top);
    painter.setPen(ButtonShadow);
    painter.drawRect(line.adjusted(0, 0, -2, -2));
    painter.setPen(Qt::white);
    painter.drawRect(line.adjusted(1, 1, -1, -1));
    if (caption.isEmpty())
        return;
    const double width = std::min<double>(painter.fontMetrics().horizontalAdvance(caption) + 4, box.width() - 12);
    const QRectF label(box.left() + 6, box.top(), std::max(width, 0.0), painter.fontMetrics().height());
    painter.fillRect(label, ButtonFace);
    painter.setPen(Qt::black);
    painter.drawText(label, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, caption);
}

void checkBox(QPainter& painter, const QRectF& box, const QString& caption, bool checked) {
    const double side = std::min(13.0, box.height());
    const QRectF mark(box.left(), box.center().y() - side / 2, side, side);
    painter.fillRect(mark, Qt::white);
    sunken(painter, mark);
    if (checked) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawPolyline(QPolygonF{{mark.left() + 3, mark.center().y()},
                                       {mark.center().x() - 1, mark.bottom() - 4},
                                       {mark.right() - 3, mark.top() + 3}});
    }
    captionBeside(painter, box, side, caption);
}

void optionButton(QPainter& painter, const QRectF& box, const QString& caption, bool checked) {
    const double side = std::min(12.0, box.height());
    const QRectF mark(box.left(), box.center().y() - side / 2, side, side);
    painter.setBrush(Qt::white);
    painter.setPen(ButtonShadow);
    painter.drawEllipse(mark);
    if (checked) {
        painter.setBrush(Qt::black);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(mark.center(), side / 5, side / 5);
    }
    painter.setBrush(Qt::NoBrush);
    captionBeside(painter, box, side, caption);
}

void arrow(QPainter& painter, const QRectF& box, int direction) {
    const QPointF c = box.center();
    const double s = std::max(1.0, std::min(box.width(), box.height()) / 5);
    QPolygonF triangle;
    switch (direction) {
    case 0:
        triangle = {{c.x() - s, c.y()}, {c.x() + s / 2, c.y() - s}, {c.x() + s / 2, c.y() + s}};
        break;
    case 1:
        triangle = {{c.x() + s, c.y()}, {c.x() - s / 2, c.y() - s}, {c.x() - s / 2, c.y() + s}};
        break;
    case 2:
        triangle = {{c.x(), c.y() - s}, {c.x() - s, c.y() + s / 2}, {c.x() + s, c.y() + s / 2}};
        break;
    default:
        triangle = {{c.x(), c.y() + s}, {c.x() - s, c.y() - s / 2}, {c.x() + s, c.y() - s / 2}};
        break;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(triangle);
    painter.setBrush(Qt::NoBrush);
}

void comboBox(QPainter& painter, const QRectF& box, const QString& text) {
    painter.fillRect(box, Qt::white);
    sunken(painter, box);
    const double side = std::max(0.0, std::min(box.height() - 4, 16.0));
    const QRectF button(box.right() - side - 2, box.top() + 2, side, box.height() - 4);
    painter.fillRect(button, ButtonFace);
    raised(painter, button);
    arrow(painter, button, 3);
    painter.setPen(Qt::black);
    painter.drawText(box.adjusted(4, 2, -side - 4, -2), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

void scrollBar(QPainter& painter, const QRectF& box, bool horizontal) {
    painter.fillRect(box, QColor(234, 232, 228));
    const double side = horizontal ? std::min(box.height(), box.width() / 3) : std::min(box.width(), box.height() / 3);
    const QRectF first = horizontal ? QRectF(box.left(), box.top(), side, box.height())
                                    : QRectF(box.left(), box.top(), box.width(), side);
    const QRectF last = horizontal ? QRectF(box.right() - side, box.top(), side, box.height())
                                   : QRectF(box.left(), box.bottom() - side, box.width(), side);
    const QRectF thumb = horizontal ? QRectF(first.right(), box.top(), side, box.height())
                                    : QRectF(box.left(), first.bottom(), box.width(), side);
    for (const QRectF& part : {first, last, thumb}) {
        painter.fillRect(part, ButtonFace);
        raised(painter, part);
    }
    arrow(painter, first, horizontal ? 0 : 2);
    arrow(painter, last, horizontal ? 1 : 3);
}

} // namespace ClassicControls
