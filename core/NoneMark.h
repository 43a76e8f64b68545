#pragma once

#include <QString>

// Written wherever a text value is absent: no control-array index, no owner, no caption.
inline const QString NoneMark = QStringLiteral("無し");
