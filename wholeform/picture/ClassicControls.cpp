#include "ClassicControls.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace ClassicControls {

QColor vbColour(uint32_t value, const QColor& fallback) {
    if (value == 0xFFFFFFFF)
        return fallback;
    if (value & 0x80000000) {
        // GetSysColor's indexes, in Windows' classic scheme.
        static const QRgb system[] = {0xD4D0C8, 0x3A6EA5, 0x0A246A, 0x808080, 0xD4D0C8, 0xFFFFFF, 0x000000, 0x000000,
                                      0x000000, 0xFFFFFF, 0xD4D0C8, 0xD4D0C8, 0x808080, 0x0A246A, 0xFFFFFF, 0xD4D0C8,
                                      0x808080, 0x808080, 0x000000, 0xD4D0C8, 0xFFFFFF, 0x404040, 0xD4D0C8, 0x000000,
                                      0xFFFFE1, 0xB5B5B5, 0x000080, 0xA6CAF0, 0xC0C0C0};
        const uint32_t index = value & 0xFFFFFF;
        return index < std::size(system) ? QColor(system[index]) : fallback;
    }
    return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF));
}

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

void captionBeside(QPainter& painter, const QRectF& box, double mark, const QString& caption, bool markOnRight) {
    painter.drawText(markOnRight ? box.adjusted(0, 0, -mark - 4, 0) : box.adjusted(mark + 4, 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
}

QRectF markRect(const QRectF& box, double side, bool markOnRight) {
    return QRectF(markOnRight ? box.right() - side : box.left(), box.center().y() - side / 2, side, side);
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

void frame(QPainter& painter, const QRectF& box, const QString& caption, bool line) {
    const QPen text = painter.pen();
    const double top = box.top() + painter.fontMetrics().height() / 2.0;
    const QRectF edge(box.left(), top, box.width(), box.bottom() - top);
    if (line) {
        painter.setPen(ButtonShadow);
        painter.drawRect(edge.adjusted(0, 0, -2, -2));
        painter.setPen(Qt::white);
        painter.drawRect(edge.adjusted(1, 1, -1, -1));
    }
    if (caption.isEmpty())
        return;
    QString shown = caption;
    shown.remove(QLatin1Char('&'));
    const double width = std::min<double>(painter.fontMetrics().horizontalAdvance(shown) + 4, box.width() - 12);
    const QRectF label(box.left() + 6, box.top(), std::max(width, 0.0), painter.fontMetrics().height());
    painter.fillRect(label, painter.background());
    painter.setPen(text);
    painter.drawText(label, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, caption);
}

void checkBox(QPainter& painter, const QRectF& box, const QString& caption, bool checked, bool markOnRight) {
    const QPen text = painter.pen();
    const double side = std::min(13.0, box.height());
    const QRectF mark = markRect(box, side, markOnRight);
    painter.fillRect(mark, Qt::white);
    sunken(painter, mark);
    if (checked) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawPolyline(QPolygonF{{mark.left() + 3, mark.center().y()},
                                       {mark.center().x() - 1, mark.bottom() - 4},
                                       {mark.right() - 3, mark.top() + 3}});
    }
    painter.setPen(text);
    captionBeside(painter, box, side, caption, markOnRight);
}

void optionButton(QPainter& painter, const QRectF& box, const QString& caption, bool checked, bool markOnRight) {
    const QPen text = painter.pen();
    const double side = std::min(12.0, box.height());
    const QRectF mark = markRect(box, side, markOnRight);
    painter.setBrush(Qt::white);
    painter.setPen(ButtonShadow);
    painter.drawEllipse(mark);
    if (checked) {
        painter.setBrush(Qt::black);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(mark.center(), side / 5, side / 5);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(text);
    captionBeside(painter, box, side, caption, markOnRight);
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

void captionButtons(QPainter& painter, const QRectF& bar, bool minimize, bool maximize) {
    const double height = std::max(2.0, bar.height() - 4);
    const double width = height * 16 / 14;
    double right = bar.right() - 2;
    const auto button = [&](int glyph) {
        const QRectF r(right - width, bar.top() + 2, width, height);
        painter.fillRect(r, ButtonFace);
        raised(painter, r);
        const QRectF g = r.adjusted(width / 4, height / 4, -width / 4, -height / 4);
        painter.setPen(QPen(Qt::black, std::max(1.0, height / 10)));
        painter.setBrush(Qt::NoBrush);
        if (glyph == 0) {
            painter.drawLine(g.topLeft(), g.bottomRight());
            painter.drawLine(g.topRight(), g.bottomLeft());
        } else if (glyph == 1) {
            painter.drawRect(g);
            painter.drawLine(g.topLeft() + QPointF(0, 1), g.topRight() + QPointF(0, 1));
        } else {
            painter.drawLine(QPointF(g.left(), g.bottom()), g.bottomRight() - QPointF(g.width() / 3, 0));
        }
        right -= width;
    };
    button(0);
    right -= 2;
    if (maximize || minimize) {
        button(1);
        button(2);
    }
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
