#include "PreviewPicture.h"

#include "LayoutRules.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int Margin = 16;
constexpr int CaptionHeight = 22;
constexpr double LargestPanel = 640;

// A Japanese family the system has, the ones that VB forms are usually drawn with first; none leaves the
// choice to Qt's fallback.
QString labelFont() {
    static const QString family = [] {
        const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
        for (const char* preferred : {"IPAGothic", "IPAexGothic", "Noto Sans CJK JP", "Noto Sans JP", "MS UI Gothic",
                                      "Meiryo UI", "Yu Gothic UI", "MS Gothic", "Hiragino Sans", "VL Gothic"})
            if (japanese.contains(QLatin1StringView(preferred), Qt::CaseInsensitive))
                return QString::fromLatin1(preferred);
        return japanese.isEmpty() ? QString() : japanese.first();
    }();
    return family;
}

// The boxes of one panel in twips from the client area's top-left corner; the run has put aligned controls
// where VB puts them.
std::vector<QRectF> boxes(const FormLayout& layout, const std::vector<Placement>& placements) {
    std::vector<QRectF> result(layout.objects.size());
    size_t next = 0;
    for (size_t i = 1; i < layout.objects.size(); ++i) {
        const LayoutObject& o = layout.objects[i];
        const QPointF origin = o.owner > 0 ? result[size_t(o.owner)].topLeft() : QPointF();
        if (!hasRunTimeSize(o) || next >= placements.size()) {
            result[i] = QRectF(origin + QPointF(o.row.OBJLEFT, o.row.OBJTOP), QSizeF());
            continue;
        }
        const Placement& p = placements[next++];
        result[i] = QRectF(origin + QPointF(double(p.left), double(p.top)), QSizeF(double(p.width), double(p.height)));
    }
    return result;
}

void drawPanel(QPainter& painter, const FormLayout& layout, const std::vector<QRectF>& rects, QPointF at, QSizeF client,
               double scale, const QString& title) {
    painter.save();
    painter.translate(at);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, client.width() * scale + 200, CaptionHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     title);
    painter.translate(0, CaptionHeight);
    const QRectF form(0, 0, client.width() * scale, client.height() * scale);
    painter.fillRect(form, QColor(240, 240, 240));
    painter.drawRect(form);
    painter.setClipRect(form.adjusted(0, 0, 1, 1));
    std::vector<int> depth(layout.objects.size(), 0);
    for (size_t i = 1; i < layout.objects.size(); ++i) {
        const LayoutObject& o = layout.objects[i];
        depth[i] = o.owner > 0 ? depth[size_t(o.owner)] + 1 : 1;
        if (!hasRunTimeSize(o) || rects[i].width() <= 0 || rects[i].height() <= 0)
            continue;
        const QRectF box(rects[i].x() * scale, rects[i].y() * scale, rects[i].width() * scale,
                         rects[i].height() * scale);
        const int shade = std::max(160, 255 - 18 * depth[i]);
        painter.fillRect(box, QColor(shade, shade, 255));
        painter.setPen(QColor(40, 40, 120));
        painter.drawRect(box);
        painter.setPen(Qt::black);
        painter.drawText(box.adjusted(3, 1, -2, -1), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         codeName(layout, i));
    }
    painter.restore();
}

} // namespace

QImage previewPicture(const FormLayout& layout, const std::vector<Placement>& design,
                      const std::vector<Placement>& resized, ClientSize client) {
    const LayoutObject& form = layout.objects.front();
    const QSizeF designSize(std::max<double>(form.row.OBJWIDTH, 1), std::max<double>(form.row.OBJHEIGHT, 1));
    const QSizeF newSize(std::max<double>(double(client.width), 1), std::max<double>(double(client.height), 1));
    const double largest = std::max({designSize.width(), designSize.height(), newSize.width(), newSize.height()});
    const double scale = std::min(1.0 / TwipsPerPixel, LargestPanel / largest);
    const int width = int(designSize.width() * scale + newSize.width() * scale) + 3 * Margin;
    const int height = int(std::max(designSize.height(), newSize.height()) * scale) + 2 * Margin + CaptionHeight + 1;
    QImage image(std::max(width, 320), height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(labelFont());
    font.setPixelSize(11);
    painter.setFont(font);
    drawPanel(painter, layout, boxes(layout, design), QPointF(Margin, Margin), designSize, scale,
              QStringLiteral("%1  %2 x %3").arg(form.row.OBJNAME).arg(form.row.OBJWIDTH).arg(form.row.OBJHEIGHT));
    drawPanel(painter, layout, boxes(layout, resized), QPointF(2 * Margin + designSize.width() * scale, Margin),
              newSize, scale, QStringLiteral("%1  %2 x %3").arg(form.row.OBJNAME).arg(client.width).arg(client.height));
    painter.end();
    return image;
}
