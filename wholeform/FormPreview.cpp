#include "FormPreview.h"

#include "ClassicControls.h"
#include "LayoutRules.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr double HeadingHeight = 24;
constexpr double Margin = 8;
constexpr double Handle = 10;
constexpr int64_t KeyStep = 120;

} // namespace

FormPreview::FormPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("preview"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setMinimumSize(240, 160);
}

void FormPreview::setPicture(std::unique_ptr<FormPicture> picture, ClientSize design) {
    m_picture = std::move(picture);
    m_design = design;
    m_client = design;
    m_failure.clear();
    update();
}

void FormPreview::showRun(ClientSize client, const std::vector<Placement>& placements) {
    m_client = client;
    m_failure.clear();
    if (m_picture)
        m_picture->place(placements);
    update();
}

void FormPreview::showFailure(ClientSize client, const QString& failure) {
    m_client = client;
    m_failure = failure;
    update();
}

void FormPreview::setMarks(const PictureMarks& marks) {
    m_marks = marks;
    update();
}

double FormPreview::scale() const {
    if (m_heldScale)
        return *m_heldScale;
    const double largestWidth = double(std::max({m_client.width, m_design.width, int64_t(1)})) * 1.25;
    const double largestHeight = double(std::max({m_client.height, m_design.height, int64_t(1)})) * 1.25;
    const double across = (width() - 2 * Margin) / largestWidth;
    const double down = (height() - HeadingHeight - 2 * Margin) / largestHeight;
    return std::max(0.005, std::min({1.0 / 15, across, down}));
}

QPointF FormPreview::clientOrigin() const {
    return QPointF(Margin, HeadingHeight + Margin);
}

QString FormPreview::heading() const {
    return QCoreApplication::translate("fenwold-wholeform", "クライアント領域: %1 x %2 twip (デザイン時 %3 x %4)")
        .arg(m_client.width)
        .arg(m_client.height)
        .arg(m_design.width)
        .arg(m_design.height);
}

QSize FormPreview::sizeHint() const {
    return QSize(int(double(m_design.width) / 15 * 1.25 + 2 * Margin),
                 int(double(m_design.height) / 15 * 1.25 + HeadingHeight + 2 * Margin));
}

QRectF FormPreview::handleRect() const {
    const double s = scale();
    const QPointF corner = clientOrigin() + QPointF(double(m_client.width) * s, double(m_client.height) * s);
    return QRectF(corner - QPointF(Handle / 2, Handle / 2), QSizeF(Handle, Handle));
}

QPointF FormPreview::twipsAt(QPointF widgetPoint) const {
    return (widgetPoint - clientOrigin()) / scale();
}

void FormPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().windowText().color());
    painter.drawText(QRectF(Margin, 0, width() - 2 * Margin, HeadingHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     heading());
    if (!m_picture)
        return;
    const double s = scale();
    const QRectF client(clientOrigin(), QSizeF(double(m_client.width) * s, double(m_client.height) * s));
    // Below the heading only, whatever the size.
    painter.setClipRect(QRectF(0, HeadingHeight, width(), height() - HeadingHeight));
    painter.fillRect(client, ClassicControls::ButtonFace);
    if (!m_failure.isEmpty()) {
        painter.setPen(Qt::darkRed);
        painter.drawText(client.adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_failure);
    } else {
        painter.save();
        painter.translate(clientOrigin());
        painter.setClipRect(QRectF(QPointF(), client.size()), Qt::IntersectClip);
        m_picture->paint(painter, s, m_marks);
        painter.restore();
    }
    painter.setPen(QPen(QColor(0, 0, 0, 70), 1, Qt::DashLine));
    painter.drawRect(QRectF(clientOrigin(), QSizeF(double(m_design.width) * s, double(m_design.height) * s)));
    painter.setPen(ClassicControls::DarkShadow);
    painter.drawRect(client);
    painter.fillRect(handleRect(), hasFocus() ? QColor(0, 90, 255) : ClassicControls::ButtonShadow);
}

void FormPreview::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    if (handleRect().adjusted(-3, -3, 3, 3).contains(event->position())) {
        m_heldScale = scale();
        m_dragging = true;
        return;
    }
    if (!m_picture || !m_failure.isEmpty())
        return;
    const QPointF twips = twipsAt(event->position());
    if (const auto tab = m_picture->tabAt(twips, scale())) {
        m_picture->showTab(tab->first, tab->second);
        emit tabShown();
        update();
    }
    if (const std::optional<size_t> object = m_picture->objectAt(twips))
        emit objectClicked(*object);
}

void FormPreview::mouseMoveEvent(QMouseEvent* event) {
    setCursor(m_dragging || handleRect().adjusted(-3, -3, 3, 3).contains(event->position()) ? Qt::SizeFDiagCursor
                                                                                            : Qt::ArrowCursor);
    if (!m_dragging)
        return;
    const QPointF twips = twipsAt(event->position());
    emit clientSizeWanted({std::max<int64_t>(0, int64_t(twips.x())), std::max<int64_t>(0, int64_t(twips.y()))});
}

void FormPreview::mouseReleaseEvent(QMouseEvent*) {
    m_dragging = false;
    m_heldScale.reset();
    update();
}

void FormPreview::keyPressEvent(QKeyEvent* event) {
    const int64_t step = event->modifiers() & Qt::ShiftModifier ? KeyStep : 0;
    ClientSize wanted = m_client;
    switch (event->key()) {
    case Qt::Key_Left:
        wanted.width = std::max<int64_t>(0, wanted.width - step);
        break;
    case Qt::Key_Right:
        wanted.width += step;
        break;
    case Qt::Key_Up:
        wanted.height = std::max<int64_t>(0, wanted.height - step);
        break;
    case Qt::Key_Down:
        wanted.height += step;
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (m_picture && m_marks.selected && m_picture->tabCount(*m_marks.selected) > 0) {
            const size_t tab = *m_marks.selected;
            const int32_t count = m_picture->tabCount(tab);
            m_picture->showTab(tab,
                               (m_picture->shownTab(tab) + (event->key() == Qt::Key_PageDown ? 1 : count - 1)) % count);
            emit tabShown();
            update();
        }
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (step == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    emit clientSizeWanted(wanted);
}

bool FormPreview::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && m_picture && m_failure.isEmpty()) {
        auto* help = static_cast<QHelpEvent*>(event);
        const std::optional<size_t> object = m_picture->objectAt(twipsAt(help->pos()));
        if (object)
            QToolTip::showText(help->globalPos(), codeName(m_picture->layout(), *object), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}
