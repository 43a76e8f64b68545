#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <cstdint>

class QPainter;

// The pieces of Windows' classic look that VB6 controls are drawn from, in device pixels.
namespace ClassicControls {

inline const QColor ButtonFace(212, 208, 200);
inline const QColor ButtonShadow(128, 128, 128);
inline const QColor DarkShadow(64, 64, 64);

// A colour as VB stores it: &H00BBGGRR, or &H800000nn for the system colour nn in the classic scheme; NoColor
// (&HFFFFFFFF) gives the fallback.
QColor vbColour(uint32_t value, const QColor& fallback);

// A raised edge (a button, a tab page) or a sunken one (a text box, a picture box), two pixels wide.
void raised(QPainter& painter, const QRectF& box);
void sunken(QPainter& painter, const QRectF& box);
// The etched line of a frame, with its caption over the top edge.
// The caption's colour is the pen's, its font the painter's; markOnRight for Alignment = 1 (right justify).
void frame(QPainter& painter, const QRectF& box, const QString& caption, bool line = true);
void checkBox(QPainter& painter, const QRectF& box, const QString& caption, bool checked, bool markOnRight = false);
void optionButton(QPainter& painter, const QRectF& box, const QString& caption, bool checked, bool markOnRight = false);
void comboBox(QPainter& painter, const QRectF& box, const QString& text);
// A title bar's caption buttons: minimize, maximize and close as Windows draws them, right to left from the
// box's right edge; the box is the bar's height.
void captionButtons(QPainter& painter, const QRectF& bar, bool minimize, bool maximize);
void scrollBar(QPainter& painter, const QRectF& box, bool horizontal);
// An arrow button's triangle pointing left, right, up or down (0 to 3).
void arrow(QPainter& painter, const QRectF& box, int direction);

} // namespace ClassicControls
