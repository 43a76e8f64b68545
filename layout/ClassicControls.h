#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// The pieces of Windows' classic look that VB6 controls are drawn from, in device pixels.
namespace ClassicControls {

inline const QColor ButtonFace(212, 208, 200);
inline const QColor ButtonShadow(128, 128, 128);
inline const QColor DarkShadow(64, 64, 64);

// A raised edge (a button, a tab page) or a sunken one (a text box, a picture box), two pixels wide.
void raised(QPainter& painter, const QRectF& box);
void sunken(QPainter& painter, const QRectF& box);
// The etched line of a frame, with its caption over the top edge.
void frame(QPainter& painter, const QRectF& box, const QString& caption);
void checkBox(QPainter& painter, const QRectF& box, const QString& caption, bool checked);
void optionButton(QPainter& painter, const QRectF& box, const QString& caption, bool checked);
void comboBox(QPainter& painter, const QRectF& box, const QString& text);
void scrollBar(QPainter& painter, const QRectF& box, bool horizontal);
// An arrow button's triangle pointing left, right, up or down (0 to 3).
void arrow(QPainter& painter, const QRectF& box, int direction);

} // namespace ClassicControls
