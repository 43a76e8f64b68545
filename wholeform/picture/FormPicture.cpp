#include "FormPicture.h"

#include "ClassicControls.h"
#include "FormFonts.h"
#include "LayoutRules.h"

#include "ObjectLabel.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace {

bool drawnUnderWindows(const QString& type) {
    return type == u"VB.Label" || type == u"VB.Image" || type == u"VB.Shape" || type == u"VB.Line";
}

bool isTabControl(const QString& type) {
    return type == u"TabDlg.SSTab" || type.endsWith(u".TabStrip");
}

Qt::Alignment horizontalAlignment(int8_t alignment) {
    return alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

// A shape's FillStyle: 0 solid, 1 transparent, 2 to 7 VB's hatches; any other value in a file fills nothing.
Qt::BrushStyle fillPattern(int8_t fillStyle) {
    switch (fillStyle) {
    case 0:
        return Qt::SolidPattern;
    case 2:
        return Qt::HorPattern;
    case 3:
        return Qt::VerPattern;
    case 4: // upward diagonal
        return Qt::BDiagPattern;
    case 5: // downward diagonal
        return Qt::FDiagPattern;
    case 6:
        return Qt::CrossPattern;
    case 7:
        return Qt::DiagCrossPattern;
    default:
        return Qt::NoBrush;
    }
}

Qt::PenStyle penStyle(int8_t borderStyle) {
    switch (borderStyle) {
    case 0:
        return Qt::NoPen;
    case 2:
        return Qt::DashLine;
    case 3:
        return Qt::DotLine;
    case 4:
        return Qt::DashDotLine;
    case 5:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

// A single black line for Appearance = 0 (flat), else the sunken 3-D edge.
void border(QPainter& painter, const QRectF& box, int8_t appearance) {
    if (appearance == 0) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    } else {
        ClassicControls::sunken(painter, box);
    }
}

const FormPaint::Style NoStyle;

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
    : m_layout(layout), m_paint(paint), m_defaultFont(defaultFormFont(layout.codePage)) {
    const size_t count = layout.objects.size();
    // Children per owner without a vector each: counts, then each owner's end, filled back to its start.
    std::vector<uint32_t> first(count + 1, 0);
    for (size_t i = 1; i < count; ++i)
        ++first[layout.objects[i].owner];
    for (size_t i = 1; i <= count; ++i)
        first[i] += first[i - 1];
    std::vector<uint32_t> children(count > 0 ? count - 1 : 0);
    for (size_t i = count; i-- > 1;)
        children[--first[layout.objects[i].owner]] = uint32_t(i);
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
            const ObjectPlace& row = layout.objects[children[c]].row;
            const QString label = labelKey(ObjectLabel(row.OBJNAME, row.OBJINDEX));
            int16_t found = -1;
            for (size_t page = 0; page < tabs.controls.size(); ++page)
                if (tabs.controls[page].contains(label) || tabs.controls[page].contains(labelKey(row.OBJNAME)))
                    found = int16_t(page);
            if (found >= 0)
                m_page.emplace_back(children[c], found);
        }
    }
    std::sort(m_page.begin(), m_page.end());
    for (const auto& [object, picture] : paint.pictures) {
        const QString format = imageFormatName(picture.bytes);
        QImage image = QImage::fromData(picture.bytes, format == u"CUR" ? "ICO" : nullptr);
        if (object == 0 && picture.property.compare(u"Icon", Qt::CaseInsensitive) == 0) {
            m_icon = image;
        } else if (picture.property.compare(u"Picture", Qt::CaseInsensitive) == 0) {
            if (!image.isNull())
                m_images.emplace_back(object, std::move(image));
            else
                m_unreadable.emplace_back(object, format.isEmpty() ? QStringLiteral("?") : format);
        }
    }
    for (size_t i = 1; i < count; ++i)
        if (layout.objects[i].owner == 0 && layout.objects[i].row.OBJTYPE == u"VB.Menu" &&
            !paint.has(i, PaintFlag::Hidden))
            m_menus.push_back(i);
    // The design geometry straight from the rows: a run at the design size gives them back, and a form of many
    // objects need not hold a second set of placements.
    place({});
}

const FormPaint::Style& FormPicture::styleOf(size_t object) const {
    const FormPaint::Style* style = m_paint.styleOf(object);
    return style ? *style : NoStyle;
}

// VB saves a control's font only where it differs from its container's.
const FormFont& FormPicture::formFontOf(size_t object) const {
    for (size_t o = object;; o = m_layout.objects[o].owner) {
        const int32_t font = styleOf(o).font;
        if (font >= 0 && size_t(font) < m_paint.fonts.size())
            return m_paint.fonts[size_t(font)];
        if (o == 0)
            return m_defaultFont;
    }
}

QFont FormPicture::fontOf(size_t object, double scale) const {
    const FormFont& font = formFontOf(object);
    QFont result = systemFont(font, m_layout.codePage);
    // Points of 20 twips; Windows rounds a font to whole pixels.
    const double size = font.size > 0 ? font.size : m_defaultFont.size;
    result.setPixelSize(std::max(1, int(size * 20 * scale + 0.5)));
    return result;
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
    const auto page = std::lower_bound(m_page.begin(), m_page.end(), std::pair(uint32_t(object), int16_t(-1)));
    return page != m_page.end() && page->first == object
               ? page->second == shown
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
    // The callers clip to the client area at its run size: the form's BackColor fills all of it, not only the
    // design size.
    const QRectF design(0, 0, double(form.row.OBJWIDTH) * scale, double(form.row.OBJHEIGHT) * scale);
    const QRectF client = painter.hasClipping() ? painter.clipBoundingRect() : design;
    painter.save();
    painter.fillRect(client, ClassicControls::vbColour(styleOf(0).backColor, ClassicControls::ButtonFace));
    paintImage(painter, 0, client, scale, false, false);
    // A form of many objects shares a few fonts: each is made once per picture.
    std::vector<std::pair<const FormFont*, QFont>> fonts;
    const FormFont* current = nullptr;
    const auto useFont = [&](size_t object) {
        const FormFont* wanted = &formFontOf(object);
        if (wanted == current)
            return;
        current = wanted;
        const auto known = std::find_if(fonts.begin(), fonts.end(), [&](const auto& f) { return f.first == wanted; });
        if (known != fonts.end()) {
            painter.setFont(known->second);
            return;
        }
        fonts.emplace_back(wanted, fontOf(object, scale));
        painter.setFont(fonts.back().second);
    };
    // The clip and visibility of the owners of the object at hand: the order is depth first, so these are the path
    // to it, and a form of many objects needs no clip for each.
    struct Open {
        uint32_t object;
        bool shown;
        QRectF clip;
    };
    std::vector<Open> path{
        {0, true, painter.clipBoundingRect().isEmpty() ? QRectF(-1e6, -1e6, 2e6, 2e6) : painter.clipBoundingRect()}};
    for (uint32_t object : m_order) {
        if (object == 0)
            continue;
        const LayoutObject& o = m_layout.objects[object];
        while (path.size() > 1 && path.back().object != o.owner)
            path.pop_back();
        const QRectF twips = box(object);
        const QRectF inside = path.back().clip;
        Open& open = path.emplace_back(Open{object, path.back().shown && shownOnItsPage(object), QRectF()});
        const bool isLine = o.row.OBJTYPE == u"VB.Line";
        if (!open.shown || (twips.isEmpty() && !isLine))
            continue;
        const QRectF box(twips.x() * scale, twips.y() * scale, twips.width() * scale, twips.height() * scale);
        // A container clips its children to its inside; tab controls to the page below the tabs.
        open.clip = inside.intersected(isTabControl(o.row.OBJTYPE) ? box.adjusted(2, tabHeight(scale), -2, -2)
                                                                   : box.adjusted(2, 2, -2, -2));
        painter.setClipRect(inside);
        if (isLine) {
            const FormPaint::Style& style = styleOf(object);
            if (style.borderStyle != 0) {
                // BorderWidth is in pixels; VB draws a wide line solid whatever its BorderStyle.
                const double width = std::max(1.0, std::max<int16_t>(style.borderWidth, 1) * TwipsPerPixel * scale);
                painter.setPen(QPen(ClassicControls::vbColour(style.borderColor, Qt::black), width,
                                    style.borderWidth > 1 ? Qt::SolidLine : penStyle(style.borderStyle), Qt::FlatCap));
                // The box runs between the line's ends, wherever the run put them.
                if (o.leftward == o.upward)
                    painter.drawLine(box.topLeft(), box.bottomRight());
                else
                    painter.drawLine(box.bottomLeft(), box.topRight());
            }
            continue;
        }
        useFont(object);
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

void FormPicture::paintImage(QPainter& painter, size_t object, const QRectF& box, double scale, bool centred,
                             bool stretched) const {
    const QImage* image = entryOf(m_images, object);
    if (!image) {
        if (const QString* format = entryOf(m_unreadable, object)) {
            painter.setPen(QPen(ClassicControls::DarkShadow, 1, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            const QRectF r = box.adjusted(2, 2, -3, -3);
            painter.drawRect(r);
            painter.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, *format);
        }
        return;
    }
    const double pixel = TwipsPerPixel * scale;
    QSizeF size = stretched ? box.size() : QSizeF(image->width() * pixel, image->height() * pixel);
    QPointF at = centred ? box.center() - QPointF(size.width() / 2, size.height() / 2) : box.topLeft();
    painter.drawImage(QRectF(at, size), *image);
}

void FormPicture::paintObject(QPainter& painter, size_t object, const QRectF& box, double scale) const {
    using namespace ClassicControls;
    const LayoutObject& o = m_layout.objects[object];
    const QString& type = o.row.OBJTYPE;
    const QString text = m_paint.text(object);
    const bool checked = m_paint.has(object, PaintFlag::Checked);
    const FormPaint::Style& style = styleOf(object);
    const QRectF inner = box.adjusted(3, 2, -3, -2);
    const QColor fore = vbColour(style.foreColor, Qt::black);
    const QColor face = vbColour(style.backColor, ButtonFace);
    const Qt::Alignment across = horizontalAlignment(style.alignment);
    painter.setBackground(face);
    if (type == u"VB.CommandButton") {
        // Only a graphical button (Style = 1) shows its BackColor and Picture.
        const bool graphical = style.style == 1;
        painter.fillRect(box, graphical ? face : ButtonFace);
        raised(painter, box);
        if (graphical)
            paintImage(painter, object, inner, scale, true, false);
        painter.setPen(fore);
        painter.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text);
    } else if (type == u"VB.TextBox" || type == u"VB.ListBox" || type == u"VB.FileListBox" ||
               type == u"VB.DirListBox") {
        painter.fillRect(box, vbColour(style.backColor, Qt::white));
        if (style.borderStyle != 0)
            border(painter, box, style.appearance);
        painter.setPen(fore);
        const QStringList* items = m_paint.listOf(object);
        if (type == u"VB.TextBox") {
            painter.drawText(inner, across | Qt::AlignTop | (o.multiLine ? Qt::TextWordWrap : Qt::TextSingleLine),
                             text);
        } else if (items && !items->isEmpty()) {
            painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, items->join(u'\n'));
        } else if (type == u"VB.ListBox") {
            // At design VB shows an empty list box's name.
            painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, codeName(m_layout, object));
        }
    } else if (type == u"VB.ComboBox" || type == u"VB.DriveListBox") {
        painter.setPen(fore);
        const QStringList* items = m_paint.listOf(object);
        comboBox(painter, box,
                 text.isEmpty() && style.style == 2 && items && !items->isEmpty() ? items->first() : text);
    } else if (type == u"VB.Label") {
        if (style.backStyle != 0)
            painter.fillRect(box, face);
        if (style.borderStyle == 1)
            border(painter, box, style.appearance);
        painter.setPen(fore);
        painter.drawText(style.borderStyle == 1 ? box.adjusted(2, 2, -2, -2) : box,
                         across | Qt::AlignTop | Qt::TextWordWrap |
                             (style.useMnemonic == 0 ? Qt::TextFlag(0) : Qt::TextShowMnemonic),
                         text);
    } else if (type == u"VB.Frame") {
        painter.fillRect(box, face);
        painter.setPen(fore);
        frame(painter, box, text, style.borderStyle != 0);
    } else if (type == u"VB.CheckBox" || type == u"VB.OptionButton") {
        if (style.backStyle != 0)
            painter.fillRect(box, face);
        painter.setPen(fore);
        if (type == u"VB.CheckBox")
            checkBox(painter, box, text, checked, style.alignment == 1);
        else
            optionButton(painter, box, text, checked, style.alignment == 1);
    } else if (type == u"VB.PictureBox") {
        painter.fillRect(box, face);
        const double edge = style.borderStyle == 0 ? 0 : style.appearance == 0 ? 1 : 2;
        paintImage(painter, object, box.adjusted(edge, edge, -edge, -edge), scale, false, false);
        if (style.borderStyle != 0)
            border(painter, box, style.appearance);
    } else if (type == u"VB.HScrollBar" || type == u"VB.VScrollBar") {
        scrollBar(painter, box, type == u"VB.HScrollBar");
    } else if (type == u"VB.Shape") {
        const int32_t shape = m_paint.shapeOf(object);
        QRectF r = box.adjusted(0, 0, -1, -1);
        if (shape == 1 || shape == 3 || shape == 5) {
            const double side = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        const double width = std::max(1.0, std::max<int16_t>(style.borderWidth, 1) * TwipsPerPixel * scale);
        painter.setPen(style.borderStyle == 0
                           ? QPen(Qt::NoPen)
                           : QPen(vbColour(style.borderColor, Qt::black), width,
                                  style.borderWidth > 1 ? Qt::SolidLine : penStyle(style.borderStyle)));
        // FillStyle 0 fills solid with FillColor over the BackColor of an opaque shape; other fills are hatches.
        const auto outline = [&](const QBrush& brush) {
            painter.setBrush(brush);
            if (shape == 2 || shape == 3)
                painter.drawEllipse(r);
            else if (shape == 4 || shape == 5)
                painter.drawRoundedRect(r, r.width() / 8, r.height() / 8);
            else
                painter.drawRect(r);
        };
        if (style.backStyle == 1)
            outline(vbColour(style.backColor, Qt::white));
        if (const Qt::BrushStyle fill = fillPattern(style.fillStyle); fill != Qt::NoBrush)
            outline(QBrush(vbColour(style.fillColor, Qt::black), fill));
        outline(Qt::NoBrush);
        painter.setBrush(Qt::NoBrush);
    } else if (type == u"VB.Image") {
        if (!entryOf(m_images, object) && !entryOf(m_unreadable, object)) {
            painter.setPen(QPen(ButtonShadow, 1, Qt::DotLine));
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        }
        paintImage(painter, object, box, scale, false, style.stretch == 1);
        if (style.borderStyle == 1)
            border(painter, box, style.appearance);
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

QMarginsF FormPicture::frameMargins(double scale) const {
    const FormPaint::Style& style = styleOf(0);
    const double pixel = TwipsPerPixel * scale;
    const int8_t borderStyle = style.borderStyle < 0 ? 2 : style.borderStyle;
    if (borderStyle == 0)
        return QMarginsF(0, m_menus.empty() ? 0 : 19 * pixel, 0, 0);
    const double edge = (borderStyle == 2 || borderStyle == 5 ? 4 : 3) * pixel;
    const double title = (borderStyle >= 4 ? 16 : 19) * pixel;
    return QMarginsF(edge, edge + title + (m_menus.empty() ? 0 : 19 * pixel), edge, edge);
}

void FormPicture::paintFrame(QPainter& painter, QSizeF client, double scale) const {
    using namespace ClassicControls;
    const QMarginsF margins = frameMargins(scale);
    const double pixel = TwipsPerPixel * scale;
    const QRectF window = QRectF(QPointF(), client).marginsAdded(margins);
    const FormPaint::Style& style = styleOf(0);
    const int8_t borderStyle = style.borderStyle < 0 ? 2 : style.borderStyle;
    painter.save();
    painter.setClipping(false);
    double menuTop = window.top();
    if (borderStyle != 0) {
        painter.fillRect(window, ButtonFace);
        raised(painter, window);
        const double edge = margins.left();
        const QRectF bar(window.left() + edge, window.top() + edge, window.width() - 2 * edge,
                         (borderStyle >= 4 ? 15 : 18) * pixel);
        QLinearGradient gradient(bar.topLeft(), bar.topRight());
        gradient.setColorAt(0, QColor(10, 36, 106));
        gradient.setColorAt(1, QColor(166, 202, 240));
        painter.fillRect(bar, gradient);
        double textLeft = bar.left() + 3 * pixel;
        const bool controlBox = m_paint.controlBox[0] != 0;
        if (controlBox && borderStyle < 3) {
            const QRectF icon(bar.left() + 2 * pixel, bar.center().y() - 8 * pixel, 16 * pixel, 16 * pixel);
            if (!m_icon.isNull()) {
                painter.drawImage(icon, m_icon);
            } else {
                painter.fillRect(icon.adjusted(pixel, 2 * pixel, -pixel, -pixel), Qt::white);
                painter.fillRect(
                    QRectF(icon.left() + pixel, icon.top() + 2 * pixel, icon.width() - 2 * pixel, 3 * pixel),
                    QColor(10, 36, 106));
            }
            textLeft = icon.right() + 3 * pixel;
        }
        QFont caption = systemFont(FormFont{QStringLiteral("Tahoma"), 8, true}, m_layout.codePage);
        caption.setPixelSize(std::max(1, int(11 * pixel + 0.5)));
        painter.setFont(caption);
        painter.setPen(Qt::white);
        const bool sizes = borderStyle == 1 || borderStyle == 2;
        const bool minimize =
            controlBox && sizes && (m_paint.controlBox[1] < 0 ? borderStyle == 2 : m_paint.controlBox[1] != 0);
        const bool maximize =
            controlBox && sizes && (m_paint.controlBox[2] < 0 ? borderStyle == 2 : m_paint.controlBox[2] != 0);
        const double buttons = controlBox ? ((minimize || maximize) ? 3 : 1) * bar.height() * 16 / 14 + 4 : 0;
        painter.drawText(QRectF(textLeft, bar.top(), bar.right() - buttons - textLeft, bar.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_paint.text(0));
        if (controlBox)
            captionButtons(painter, bar, minimize, maximize);
        menuTop = bar.bottom() + pixel;
    }
    if (!m_menus.empty()) {
        const QRectF bar(0, menuTop, client.width(), 19 * pixel);
        painter.fillRect(bar, ButtonFace);
        QFont menu = systemFont(FormFont{QStringLiteral("Tahoma"), 8}, m_layout.codePage);
        menu.setPixelSize(std::max(1, int(11 * pixel + 0.5)));
        painter.setFont(menu);
        painter.setPen(Qt::black);
        painter.setClipRect(bar);
        double left = bar.left() + 2 * pixel;
        for (size_t object : m_menus) {
            const QString text = m_paint.text(object);
            QString shown = text;
            shown.remove(QLatin1Char('&'));
            const double width = painter.fontMetrics().horizontalAdvance(shown) + 14 * pixel;
            painter.drawText(QRectF(left, bar.top(), width, bar.height()),
                             Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, text);
            left += width;
        }
    }
    painter.restore();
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
        painter.setPen(vbColour(styleOf(object).foreColor, Qt::black));
        painter.drawText(r.adjusted(3, 1, -3, 0), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                         tabs->captions[t]);
    }
}
