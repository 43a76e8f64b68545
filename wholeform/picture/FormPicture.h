#pragma once

#include "FormLayout.h"
#include "FormPaint.h"
#include "RunProcedure.h"

#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QRectF>

#include <optional>
#include <utility>
#include <vector>

class QPainter;

// What the window marks on the picture beyond the controls themselves.
struct PictureMarks {
    std::optional<size_t> selected;
    // Controls of pairs that the plan makes overlap.
    std::vector<size_t> overlapping;
};

// The form drawn as VB6 draws it in the classic style, at the placements of one run: each control by its
// kind with its caption or text, containers clipping their children, siblings in VB's stacking order (the
// first in the file on top, lightweight controls under windowed ones), controls saved with Visible = False
// marked as hidden, a tab control showing one page. Needs a QGuiApplication (fonts).
class FormPicture {
public:
    FormPicture(const FormLayout& layout, const FormPaint& paint);

    // Takes the placements of runProcedure (or designPlacements) for the layout; none gives the design geometry,
    // as at first.
    void place(const std::vector<Placement>& placements);
    // The page a tab control shows, from 0; at first the one shown at design.
    void showTab(size_t tabControl, int32_t page);
    int32_t shownTab(size_t tabControl) const;
    int32_t tabCount(size_t tabControl) const;

    // An object's box in twips from the client area's top-left corner; empty for one without a size or not shown.
    QRectF box(size_t object) const { return m_boxes[object].rect(); }
    size_t boxCount() const { return m_boxes.size(); }
    // The topmost shown control at that point (twips), if any.
    std::optional<size_t> objectAt(QPointF twips) const;
    // The tab of a tab control at that point, if the point lies on one.
    std::optional<std::pair<size_t, int32_t>> tabAt(QPointF twips, double scale) const;

    // Paints the client area at the given scale (pixels per twip) with its top-left corner at the painter's origin:
    // the form's BackColor and Picture, then the controls.
    void paint(QPainter& painter, double scale, const PictureMarks& marks = {}) const;
    // The window around a client area of that size in pixels (its top-left corner at the painter's origin): the
    // border and title bar its BorderStyle gives, with the Icon, Caption and control box, and the menu bar with
    // the captions of the top-level menus. frameMargins says how much room they take at the scale.
    QMarginsF frameMargins(double scale) const;
    void paintFrame(QPainter& painter, QSizeF client, double scale) const;
    // The font an object's text is drawn in at the scale: its own, else its container's, else the form's.
    QFont fontOf(size_t object, double scale) const;
    // What could not be read beside the form file, one line each.
    const QStringList& notices() const { return m_paint.notices; }

    const FormLayout& layout() const { return m_layout; }

    // The Japanese family VB forms are drawn with where the system has it.
    static QString japaneseFamily();

private:
    void paintObject(QPainter& painter, size_t object, const QRectF& box, double scale) const;
    void paintImage(QPainter& painter, size_t object, const QRectF& box, double scale, bool centred,
                    bool stretched) const;
    const FormPaint::Style& styleOf(size_t object) const;
    const FormFont& formFontOf(size_t object) const;
    void paintTabs(QPainter& painter, size_t object, const QRectF& box, double scale) const;
    bool shownOnItsPage(size_t object) const;
    double tabHeight(double scale) const;

    const FormLayout& m_layout;
    const FormPaint& m_paint;
    // The painting order: each owner before its children, siblings bottom first.
    std::vector<uint32_t> m_order;
    // The page of its tab-control owner an object lies on, for those the tab control lists.
    std::vector<std::pair<uint32_t, int16_t>> m_page;
    std::vector<std::pair<size_t, int32_t>> m_shownTabs;
    // Single precision: exact for twips up to 16,777,216, and half the room of a QRectF for a form of many objects.
    struct Box {
        float left = 0, top = 0, width = 0, height = 0;
        QRectF rect() const { return QRectF(left, top, width, height); }
        static Box at(QPointF corner, QSizeF size) {
            return {float(corner.x()), float(corner.y()), float(size.width()), float(size.height())};
        }
    };
    std::vector<Box> m_boxes;
    // The Picture of each object that has one the system can read, and the format of those it cannot.
    std::vector<std::pair<size_t, QImage>> m_images;
    std::vector<std::pair<size_t, QString>> m_unreadable;
    QImage m_icon;
    // The top-level menus shown in the menu bar.
    std::vector<size_t> m_menus;
    FormFont m_defaultFont;
};
