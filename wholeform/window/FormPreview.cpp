#include "FormPreview.h"

#include "ClassicControls.h"
#include "LayoutRules.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr double HeadingHeight = 24;
constexpr double Margin = 8;
constexpr double Handle = 10;
constexpr int64_t KeyStep = 120;

} // namespace

FormPreview::FormPreview(QWidget* parent)
    : QWidget(parent), m_across(new QScrollBar(Qt::Horizontal, this)), m_down(new QScrollBar(Qt::Vertical, this)),
      m_actual(new QToolButton(this)), m_fit(new QToolButton(this)) {
    setObjectName(QStringLiteral("preview"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setMinimumSize(240, 160);
    m_actual->setObjectName(QStringLiteral("zoomActual"));
    m_actual->setText(QStringLiteral("100 %"));
    m_actual->setToolTip(QCoreApplication::translate("fenwold-wholeform", "実際の大きさ (Ctrl+0)"));
    m_fit->setObjectName(QStringLiteral("zoomFit"));
    m_fit->setText(QCoreApplication::translate("fenwold-wholeform", "全体"));
    m_fit->setToolTip(QCoreApplication::translate("fenwold-wholeform", "枠に合わせる (Ctrl+ホイール)"));
    for (QToolButton* button : {m_actual, m_fit}) {
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    m_actual->setChecked(true);
    connect(m_actual, &QToolButton::clicked, this, [this] { setZoom(Zoom::Actual); });
    connect(m_fit, &QToolButton::clicked, this, [this] { setZoom(Zoom::Fit); });
    auto* actualSize = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this);
    actualSize->setContext(Qt::WindowShortcut);
    connect(actualSize, &QShortcut::activated, this, [this] { setZoom(Zoom::Actual); });
    for (QScrollBar* bar : {m_across, m_down}) {
        bar->setFocusPolicy(Qt::NoFocus);
        connect(bar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    }
    updateScrollBars();
}

void FormPreview::setZoom(Zoom zoom) {
    m_zoom = zoom;
    m_actual->setChecked(zoom == Zoom::Actual);
    m_fit->setChecked(zoom == Zoom::Fit);
    updateScrollBars();
    update();
}

QSizeF FormPreview::contentSize() const {
    const double s = scale();
    const QMarginsF frame = m_picture ? m_picture->frameMargins(s) : QMarginsF();
    const double width = double(std::max(m_client.width, m_design.width)) * s;
    const double height = double(std::max(m_client.height, m_design.height)) * s;
    // Room beyond the corner to drag it further.
    return QSizeF(width + frame.left() + frame.right() + 2 * Margin + 60,
                  height + frame.top() + frame.bottom() + 2 * Margin + 60);
}

void FormPreview::updateScrollBars() {
    const int across = m_across->sizeHint().height();
    const int down = m_down->sizeHint().width();
    const QSizeF content = contentSize();
    const bool actual = m_zoom == Zoom::Actual;
    const bool needAcross = actual && content.width() > width() - down;
    const bool needDown = actual && content.height() > height() - HeadingHeight - across;
    m_across->setVisible(needAcross);
    m_down->setVisible(needDown);
    m_across->setGeometry(0, height() - across, width() - (needDown ? down : 0), across);
    m_down->setGeometry(width() - down, int(HeadingHeight), down,
                        height() - int(HeadingHeight) - (needAcross ? across : 0));
    m_across->setRange(0, needAcross ? int(content.width()) - (width() - (needDown ? down : 0)) : 0);
    m_down->setRange(0, needDown ? int(content.height()) - (height() - int(HeadingHeight) - (needAcross ? across : 0))
                                 : 0);
    m_across->setPageStep(width());
    m_down->setPageStep(height());
    m_across->setSingleStep(20);
    m_down->setSingleStep(20);
    const int button = int(HeadingHeight) - 2;
    m_fit->setGeometry(width() - int(Margin) - 56, 1, 56, button);
    m_actual->setGeometry(width() - int(Margin) - 56 - 56, 1, 56, button);
}

void FormPreview::resizeEvent(QResizeEvent*) {
    updateScrollBars();
}

void FormPreview::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        setZoom(event->angleDelta().y() > 0 ? Zoom::Actual : Zoom::Fit);
        event->accept();
        return;
    }
    QScrollBar* bar = event->modifiers() & Qt::ShiftModifier ? m_across : m_down;
    if (bar->isVisible()) {
        bar->setValue(bar->value() - event->angleDelta().y() / 2);
        event->accept();
        return;
    }
    QWidget::wheelEvent(event);
}

void FormPreview::setPicture(std::unique_ptr<FormPicture> picture, ClientSize design) {
    m_picture = std::move(picture);
    m_design = design;
    m_client = design;
    m_failure.clear();
    updateScrollBars();
    update();
}

void FormPreview::showRun(ClientSize client, const std::vector<Placement>& placements) {
    m_client = client;
    m_failure.clear();
    if (m_picture)
        m_picture->place(placements);
    updateScrollBars();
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
    if (m_zoom == Zoom::Actual)
        return 1.0 / TwipsPerPixel;
    const double largestWidth = double(std::max({m_client.width, m_design.width, int64_t(1)})) * 1.25;
    const double largestHeight = double(std::max({m_client.height, m_design.height, int64_t(1)})) * 1.25;
    const double across = (width() - 2 * Margin) / largestWidth;
    const double down = (height() - HeadingHeight - 2 * Margin) / largestHeight;
    return std::max(0.005, std::min({1.0 / 15, across, down}));
}

QPointF FormPreview::clientOrigin() const {
    const QMarginsF frame = m_picture ? m_picture->frameMargins(scale()) : QMarginsF();
    const QPointF scrolled(m_across->isVisible() ? m_across->value() : 0, m_down->isVisible() ? m_down->value() : 0);
    return QPointF(Margin + frame.left(), HeadingHeight + Margin + frame.top()) - scrolled;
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
    painter.drawText(QRectF(Margin, 0, width() - 2 * Margin - 112, HeadingHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     heading());
    if (!m_picture)
        return;
    const double s = scale();
    const QRectF client(clientOrigin(), QSizeF(double(m_client.width) * s, double(m_client.height) * s));
    // Below the heading only, whatever the size.
    painter.setClipRect(QRectF(0, HeadingHeight, width(), height() - HeadingHeight));
    painter.save();
    painter.translate(clientOrigin());
    m_picture->paintFrame(painter, client.size(), s);
    painter.restore();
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
    // What the .frx beside the form did not give, under the picture.
    if (!m_picture->notices().isEmpty()) {
        painter.setClipping(false);
        painter.setPen(Qt::darkRed);
        const double bottom = height() - (m_across->isVisible() ? m_across->height() : 0);
        painter.drawText(QRectF(Margin, bottom - 2 * HeadingHeight, width() - 2 * Margin, 2 * HeadingHeight),
                         Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, m_picture->notices().join(u'\n'));
    }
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
    updateScrollBars();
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
