#pragma once

#include "DialogVariables.h"
#include "ObjectProperties.h"
#include "ResizeRule.h"

#include <QString>

#include <array>
#include <cstdint>

// The owner's run-time size minus the object's design value, twips: the owner's width or height minus
// the object's width, height, left or top, plus 120 (width) or 405 (height) when OWNERTYPE is exactly
// "VB.Form", whose stored size is its client area. Throws Failure::Overflow, naming the rule and the
// two values, when a step leaves 32 bits.
int32_t ruleDifference(ResizeRule rule, const DialogVariables& variables);

// The owner as the code names it: OwnerOBJ, followed by "(" OwnerINDEX ")" when the owner is a
// control-array member (OwnerINDEX neither NoneMark nor empty).
QString ownerReference(const DialogVariables& variables);

// One line of code, without line break: three blanks, TargetLabel, the assignment, the owner, the
// subtraction and the difference, e.g. "   lstObj.Width = Form1.Width - 270". Throws as ruleDifference.
QString resizeLine(ResizeRule rule, const DialogVariables& variables);

// Text1 after a line is added to text (CR LF between lines): an empty text (length 0) becomes the
// comment "'" TargetLabel "移動", CR LF and the line; any other text gets CR LF and the line.
QString appendResizeLine(const QString& text, const QString& targetLabel, const QString& line);
