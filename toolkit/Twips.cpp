#include "Twips.h"

#include <QVariant>
#include <QWidget>

#include <cmath>

namespace {

// Each twips value is kept beside the pixel it was rounded to, so a geometry changed from elsewhere
// (the user, a layout) reads back from the pixels.
struct Axis {
    const char* name;
    int (QWidget::*pixels)() const;
};

constexpr Axis LeftAxis{"vbLeft", &QWidget::x};
constexpr Axis TopAxis{"vbTop", &QWidget::y};
constexpr Axis WidthAxis{"vbWidth", &QWidget::width};
constexpr Axis HeightAxis{"vbHeight", &QWidget::height};

float read(const QWidget* control, const Axis& axis) {
    const int pixels = (control->*axis.pixels)();
    const QVariant kept = control->property(axis.name);
    if (kept.isValid() && twipsToPixels(kept.toFloat()) == pixels)
        return kept.toFloat();
    return pixelsToTwips(pixels);
}

float kept(const QWidget* control, const Axis& axis) {
    return control->property(axis.name).toFloat();
}

void apply(QWidget* control) {
    control->setGeometry(twipsToPixels(kept(control, LeftAxis)), twipsToPixels(kept(control, TopAxis)),
                         twipsToPixels(kept(control, WidthAxis)), twipsToPixels(kept(control, HeightAxis)));
}

void set(QWidget* control, const Axis& axis, float value) {
    const float left = twipsLeft(control), top = twipsTop(control);
    const float width = twipsWidth(control), height = twipsHeight(control);
    control->setProperty(LeftAxis.name, left);
    control->setProperty(TopAxis.name, top);
    control->setProperty(WidthAxis.name, width);
    control->setProperty(HeightAxis.name, height);
    control->setProperty(axis.name, value);
    apply(control);
}

} // namespace

int twipsToPixels(float twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

float pixelsToTwips(int pixels) {
    return static_cast<float>(pixels) * TwipsPerPixel;
}

void placeControl(QWidget* control, float left, float top, float width, float height) {
    control->setProperty(LeftAxis.name, left);
    control->setProperty(TopAxis.name, top);
    control->setProperty(WidthAxis.name, width);
    control->setProperty(HeightAxis.name, height);
    apply(control);
}

void setTwipsLeft(QWidget* control, float left) {
    set(control, LeftAxis, left);
}
void setTwipsTop(QWidget* control, float top) {
    set(control, TopAxis, top);
}
void setTwipsWidth(QWidget* control, float width) {
    set(control, WidthAxis, width);
}
void setTwipsHeight(QWidget* control, float height) {
    set(control, HeightAxis, height);
}
float twipsLeft(const QWidget* control) {
    return read(control, LeftAxis);
}
float twipsTop(const QWidget* control) {
    return read(control, TopAxis);
}
float twipsWidth(const QWidget* control) {
    return read(control, WidthAxis);
}
float twipsHeight(const QWidget* control) {
    return read(control, HeightAxis);
}
