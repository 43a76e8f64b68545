#include "PreviewPicture.h"

#include "ClassicControls.h"
#include "FormFonts.h"
#include "FormPicture.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int Margin = 16;
constexpr int CaptionHeight = 22;
constexpr double LargestPanel = 640;

// The form's window drawn under its heading; returns the panel's width.
double drawPanel(QPainter& painter, const FormPicture& picture, QPointF at, QSizeF client, double scale,
                 const QString& title) {
    const QMarginsF frame = picture.frameMargins(scale);
    painter.save();
    painter.translate(at);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, client.width() * scale + 200, CaptionHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     title);
    painter.translate(frame.left(), CaptionHeight + frame.top());
    const QSizeF pixels = client * scale;
    picture.paintFrame(painter, pixels, scale);
    // The heading stays clear of the controls at any size.
    painter.setClipRect(QRectF(QPointF(), pixels));
    picture.paint(painter, scale);
    painter.setClipping(false);
    if (frame.isNull()) {
        painter.setPen(ClassicControls::DarkShadow);
        painter.drawRect(QRectF(QPointF(), pixels));
    }
    painter.restore();
    return pixels.width() + frame.left() + frame.right();
}

} // namespace

QImage previewPicture(const FormLayout& layout, const FormPaint& paint, const std::vector<Placement>& resized,
                      ClientSize client) {
    const LayoutObject& form = layout.objects.front();
    const QSizeF designSize(std::max<double>(form.row.OBJWIDTH, 1), std::max<double>(form.row.OBJHEIGHT, 1));
    const QSizeF newSize(std::max<double>(double(client.width), 1), std::max<double>(double(client.height), 1));
    const double largest = std::max({designSize.width(), designSize.height(), newSize.width(), newSize.height()});
    FormPicture picture(layout, paint);
    const double scale = std::min(1.0 / TwipsPerPixel, LargestPanel / largest);
    const QMarginsF frame = picture.frameMargins(scale);
    const double frameWidth = frame.left() + frame.right();
    const int width = int(designSize.width() * scale + newSize.width() * scale + 2 * frameWidth) + 3 * Margin;
    const int height = int(std::max(designSize.height(), newSize.height()) * scale + frame.top() + frame.bottom()) +
                       2 * Margin + CaptionHeight + 1;
    QImage image(std::max(width, 320), height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The family the form's own texts are drawn in, where its code page has one: one font fewer to load.
    const QString ofCodePage = familyForCodePage(layout.codePage);
    QFont font(ofCodePage.isEmpty() ? FormPicture::japaneseFamily() : ofCodePage);
    font.setPixelSize(12);
    painter.setFont(font);
    const double left =
        drawPanel(painter, picture, QPointF(Margin, Margin), designSize, scale,
                  QStringLiteral("%1  %2 x %3").arg(form.row.OBJNAME).arg(form.row.OBJWIDTH).arg(form.row.OBJHEIGHT));
    picture.place(resized);
    drawPanel(painter, picture, QPointF(2 * Margin + left, Margin), newSize, scale,
              QStringLiteral("%1  %2 x %3").arg(form.row.OBJNAME).arg(client.width).arg(client.height));
    painter.end();
    return image;
}
