#pragma once

class QWidget;

// Controls are placed in twips, 15 to a logical pixel, and keep the floating twips value last set,
// as VB's controls do; the pixel geometry is that value rounded.
constexpr int TwipsPerPixel = 15;

int twipsToPixels(float twips);
float pixelsToTwips(int pixels);

// Position and size inside the container, in twips.
void placeControl(QWidget* control, float left, float top, float width, float height);
void setTwipsLeft(QWidget* control, float left);
void setTwipsTop(QWidget* control, float top);
void setTwipsWidth(QWidget* control, float width);
void setTwipsHeight(QWidget* control, float height);
float twipsLeft(const QWidget* control);
float twipsTop(const QWidget* control);
float twipsWidth(const QWidget* control);
float twipsHeight(const QWidget* control);
