#include "FormPicture.h"

#include "ClassicControls.h"
#include "LayoutRules.h"

#include "ObjectLabel.h"

#include <QFontDatabase>
#include <QPainter>

#include <algorithm>

namespace {

bool drawnUnderWindows(const QString& type) {
    return type == u"VB.Label" || type == u"VB.Image" || type == u"VB.Shape" || type == u"VB.Line";
}

bool isTabControl(const QString& type) {
    return type == u"TabDlg.SSTab" || type.endsWith(u".TabStrip");
}

template <typename Entries> auto* entryOf(Entries& entries, size_t object) {
    const auto at = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == object; });
    return at == entries.end() ? nullptr : &at->second;
}

} // namespace

QString FormPicture::japaneseFamily() {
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

FormPicture::FormPicture(const FormLayout& layout, const FormPaint& paint)
    : m_layout(layout), m_paint(paint), m_page(layout.objects.size(), -1), m_font(japaneseFamily()) {
    const size_t count = layout.objects.size();
    // Children per owner without a vector each: counts, then offsets.
    std::vector<uint32_t> first(count + 1, 0);
    for (size_t i = 1; i < count; ++i)
        ++first[layout.objects[i].owner + 1];
    for (size_t i = 0; i < count; ++i)
        first[i + 1] += first[i];
    std::vector<uint32_t> children(count > 0 ? count - 1 : 0);
    std::vector<uint32_t> filled(first.begin(), first.end() - 1);
    for (size_t i = 1; i < count; ++i)
        children[filled[layout.objects[i].owner]++] = uint32_t(i);
    // Bottom first: lightweight controls under windowed ones, and within each the last in the file at the bottom.
    for (size_t o = 0; o < count; ++o)
        std::stable_sort(children.begin() + first[o], children.begin() + first[o + 1], [&](uint32_t a, uint32_t b) {
            const bool underA = drawnUnderWindows(layout.objects[a].row.OBJTYPE);
            const bool underB = drawnUnderWindows(layout.objects[b].row.OBJTYPE);
            return underA != underB ? underA : a > b;
        });
    m_order.reserve(count);
    std::vector<uint32_t> stack{0};
    while (!stack.empty()) {
        const uint32_t object = stack.back();
        stack.pop_back();
        m_order.push_back(object);
        for (uint32_t c = first[object + 1]; c > first[object]; --c)
            stack.push_back(children[c - 1]);
    }
    for (const auto& [object, tabs] : paint.tabs) {
        if (!isTabControl(layout.objects[object].row.OBJTYPE))
            continue;
        m_shownTabs.emplace_back(object, tabs.shown);
        for (uint32_t c = first[object]; c < first[object + 1]; ++c) {
            const LayoutRow& row = layout.objects[children[c]].row;
            const QString label = ObjectLabel(row.OBJNAME, row.OBJINDEX).toLower();
            for (size_t page = 0; page < tabs.controls.size(); ++page)
                if (tabs.controls[page].contains(label) || tabs.controls[page].contains(row.OBJNAME.toLower()))
                    m_page[children[c]] = int16_t(page);
        }
    }
    // The design geometry straight from the rows: a run at the design size gives them back, and a form of many
    // objects need not hold a second set of placements.
    place({});
}

void FormPicture::place(const std::vector<Placement>& placements) {
    // An object without a size keeps its place in an empty box, where its children start.
    m_boxes.assign(m_layout.objects.size(), Box());
    size_t next = 0;
    for (size_t i = 1; i < m_layout.objects.size(); ++i) {
        const LayoutObject& o = m_layout.objects[i];
        const QPointF base = o.owner > 0 ? box(o.owner).topLeft() : QPointF();
        // Controls of a hidden page are drawn where they stand when their page is shown.
        const double shift = onHiddenTabPage(o) ? HiddenTabOffset : 0;
        const bool placed = next < placements.size() && placements[next].object == i;
        if (!hasRunTimeSize(o) || (!placed && !placements.empty())) {
            m_boxes[i] = Box::at(base + QPointF(o.row.OBJLEFT + shift, o.row.OBJTOP), QSizeF());
            continue;
        }
        const Placement p =
            placed ? placements[next++] : Placement{i, o.row.OBJLEFT, o.row.OBJTOP, o.row.OBJWIDTH, o.row.OBJHEIGHT};
        m_boxes[i] =
            Box::at(base + QPointF(double(p.left) + shift, double(p.top)), QSizeF(double(p.width), double(p.height)));
    }
}

void FormPicture::showTab(size_t tabControl, int32_t page) {
    if (int32_t* shown = entryOf(m_shownTabs, tabControl))
        *shown = std::clamp(page, 0, std::max(tabCount(tabControl) - 1, 0));
}

int32_t FormPicture::shownTab(size_t tabControl) const {
    const int32_t* shown = entryOf(m_shownTabs, tabControl);
    return shown ? *shown : -1;
}

int32_t FormPicture::tabCount(size_t tabControl) const {
    const FormPaint::Tabs* tabs = m_paint.tabsOf(tabControl);
    return tabs ? int32_t(tabs->captions.size()) : 0;
}

bool FormPicture::shownOnItsPage(size_t object) const {
    const LayoutObject& o = m_layout.objects[object];
    const int32_t shown = shownTab(o.owner);
    if (shown < 0)
        return true;
    // Without the page lists, the controls on the page shown at design are those not moved away.
    return m_page[object] >= 0 ? m_page[object] == shown
                               : (shown == m_paint.tabsOf(o.owner)->shown) != onHiddenTabPage(o);
}

double FormPicture::tabHeight(double scale) const {
    return std::max(8.0, 330 * scale);
}

std::optional<size_t> FormPicture::objectAt(QPointF twips) const {
    std::vector<bool> shown(m_layout.objects.size(), false);
    shown[0] = true;
    std::optional<size_t> found;
    for (uint32_t object : m_order) {
        if (object == 0)
            continue;
        const size_t owner = m_layout.objects[object].owner;
        shown[object] = shown[owner] && shownOnItsPage(object) && !box(object).isEmpty();
        if (shown[object] && box(object).contains(twips) && (owner == 0 || box(owner).contains(twips)))
            found = object;
    }
    return found;
}

std::optional<std::pair<size_t, int32_t>> FormPicture::tabAt(QPointF twips, double scale) const {
    for (const auto& [object, page] : m_shownTabs) {
        const QRectF box = this->box(object);
        const int32_t count = tabCount(object);
        if (box.isEmpty() || count == 0 || twips.y() < box.top() || twips.y() > box.top() + tabHeight(scale) / scale)
            continue;
        const double width = box.width() / count;
        const int32_t tab = int32_t((twips.x() - box.left()) / width);
        if (tab >= 0 && tab < count)
            return std::make_pair(object, tab);
    }
    return std::nullopt;
}

void FormPicture::paint(QPainter& painter, double scale, const PictureMarks& marks) const {
    const LayoutObject& form = m_layout.objects.front();
    const QRectF client(0, 0, double(form.row.OBJWIDTH) * scale, double(form.row.OBJHEIGHT) * scale);
    painter.save();
    QFont font = m_font;
    font.setPixelSize(std::max(6, int(180 * scale + 0.5)));
    painter.setFont(font);
    std::vector<QRectF> clip(m_layout.objects.size());
    std::vector<bool> shown(m_layout.objects.size(), false);
    clip[0] = painter.clipBoundingRect().isEmpty() ? QRectF(-1e6, -1e6, 2e6, 2e6) : painter.clipBoundingRect();
    shown[0] = true;
    (void)client;
    for (uint32_t object : m_order) {
        if (object == 0)
            continue;
        const LayoutObject& o = m_layout.objects[object];
        const QRectF twips = box(object);
        shown[object] = shown[o.owner] && shownOnItsPage(object);
        const bool isLine = o.row.OBJTYPE == u"VB.Line";
        if (!shown[object] || (twips.isEmpty() && !isLine))
            continue;
        const QRectF box(twips.x() * scale, twips.y() * scale, twips.width() * scale, twips.height() * scale);
        // A container clips its children to its inside; tab controls to the page below the tabs.
        QRectF inside = o.owner == 0 ? clip[0] : clip[o.owner];
        clip[object] = inside.intersected(isTabControl(o.row.OBJTYPE) ? box.adjusted(2, tabHeight(scale), -2, -2)
                                                                      : box.adjusted(2, 2, -2, -2));
        painter.setClipRect(inside);
        if (isLine) {
            if (const std::array<int32_t, 4>* line = m_paint.lineOf(object)) {
                const QPointF origin = o.owner > 0 ? this->box(o.owner).topLeft() : QPointF();
                painter.setPen(Qt::black);
                painter.drawLine(QPointF(origin.x() + (*line)[0], origin.y() + (*line)[1]) * scale,
                                 QPointF(origin.x() + (*line)[2], origin.y() + (*line)[3]) * scale);
            }
            continue;
        }
        paintObject(painter, object, box, scale);
        if (m_paint.has(object, PaintFlag::Hidden)) {
            painter.fillRect(box, QBrush(QColor(90, 90, 90, 110), Qt::BDiagPattern));
            painter.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        }
        if (std::find(marks.overlapping.begin(), marks.overlapping.end(), object) != marks.overlapping.end()) {
            painter.fillRect(box, QColor(255, 80, 0, 60));
            painter.setPen(QPen(QColor(230, 80, 0), 2, Qt::DashLine));
            painter.drawRect(box.adjusted(1, 1, -1, -1));
        }
    }
    if (marks.selected && *marks.selected < m_boxes.size() && !box(*marks.selected).isEmpty()) {
        const QRectF t = box(*marks.selected);
        painter.setClipping(false);
        painter.setPen(QPen(QColor(0, 90, 255), 2));
        painter.drawRect(
            QRectF(t.x() * scale, t.y() * scale, t.width() * scale, t.height() * scale).adjusted(-1, -1, 1, 1));
    }
    painter.restore();
}

void FormPicture::paintObject(QPainter& painter, size_t object, const QRectF& box, double scale) const {
    using namespace ClassicControls;
    const LayoutObject& o = m_layout.objects[object];
    const QString& type = o.row.OBJTYPE;
    const QString text = m_paint.text(object);
    const bool checked = m_paint.has(object, PaintFlag::Checked);
    const QRectF inner = box.adjusted(3, 2, -3, -2);
    if (type == u"VB.CommandButton") {
        painter.fillRect(box, ButtonFace);
        raised(painter, box);
        painter.setPen(Qt::black);
        painter.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text);
    } else if (type == u"VB.TextBox" || type == u"VB.ListBox" || type == u"VB.FileListBox" ||
               type == u"VB.DirListBox") {
        painter.fillRect(box, Qt::white);
        sunken(painter, box);
        painter.setPen(Qt::black);
        painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop | (o.multiLine ? Qt::TextWordWrap : Qt::TextSingleLine),
                         text);
    } else if (type == u"VB.ComboBox" || type == u"VB.DriveListBox") {
        comboBox(painter, box, text);
    } else if (type == u"VB.Label") {
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic, text);
    } else if (type == u"VB.Frame") {
        frame(painter, box, text);
    } else if (type == u"VB.CheckBox") {
        checkBox(painter, box, text, checked);
    } else if (type == u"VB.OptionButton") {
        optionButton(painter, box, text, checked);
    } else if (type == u"VB.PictureBox") {
        sunken(painter, box);
    } else if (type == u"VB.HScrollBar" || type == u"VB.VScrollBar") {
        scrollBar(painter, box, type == u"VB.HScrollBar");
    } else if (type == u"VB.Shape") {
        const int32_t shape = m_paint.shapeOf(object);
        QRectF r = box.adjusted(0, 0, -1, -1);
        if (shape == 1 || shape == 3 || shape == 5) {
            const double side = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        if (shape == 2 || shape == 3)
            painter.drawEllipse(r);
        else if (shape == 4 || shape == 5)
            painter.drawRoundedRect(r, r.width() / 8, r.height() / 8);
        else
            painter.drawRect(r);
    } else if (type == u"VB.Image") {
        painter.setPen(QPen(ButtonShadow, 1, Qt::DotLine));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    } else if (isTabControl(type)) {
        paintTabs(painter, object, box, scale);
    } else {
        // A control of another library: a framed box with its name.
        painter.fillRect(box, ButtonFace);
        painter.setPen(DarkShadow);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, codeName(m_layout, object));
    }
}

void FormPicture::paintTabs(QPainter& painter, size_t object, const QRectF& box, double scale) const {
    using namespace ClassicControls;
    const double tab = std::min(tabHeight(scale), box.height());
    const QRectF page(box.left(), box.top() + tab - 2, box.width(), box.height() - tab + 2);
    painter.fillRect(page, ButtonFace);
    raised(painter, page);
    const FormPaint::Tabs* tabs = m_paint.tabsOf(object);
    const int32_t count = tabs ? int32_t(tabs->captions.size()) : 0;
    const int32_t shown = shownTab(object);
    for (int32_t t = 0; t < count; ++t) {
        const double width = box.width() / count;
        QRectF r(box.left() + t * width, box.top() + (t == shown ? 0 : 2), width, tab - (t == shown ? 0 : 2));
        painter.fillRect(r, ButtonFace);
        raised(painter, r.adjusted(0, 0, 0, 2));
        if (t == shown)
            painter.fillRect(QRectF(r.left() + 2, r.bottom() - 1, r.width() - 4, 3), ButtonFace);
        painter.setPen(Qt::black);
        painter.drawText(r.adjusted(3, 1, -3, 0), Qt::AlignCenter | Qt::TextSingleLine, tabs->captions[t]);
    }
}
