#pragma once

#include "FormPaint.h"

#include <QByteArray>
#include <QFont>

// The font a VB form names, on this system: Windows' Japanese, Korean and Chinese faces by the families Debian's
// CJK fonts give them, other names as they are (fontconfig finds a like face), and after each the family of the
// form's code page, so that its captions never fall back to another script's glyphs. Sizes are set per scale.
QFont systemFont(const FormFont& font, const QByteArray& codePage);
// What VB gives a form that names no font: MS UI Gothic 9 on a Japanese system, MS Sans Serif 8 elsewhere.
FormFont defaultFormFont(const QByteArray& codePage);
// The family of the code page's script where the system has one ("IPAGothic", "NanumGothic" ...).
QString familyForCodePage(const QByteArray& codePage);
