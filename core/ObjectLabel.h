#pragma once

#include "Module1.h"

#include <QString>

// The line of lstObj for a stored row: the name, then "(index)" unless the index is NoneMark.
QString ObjectLabel(const QString& objName, const QString& objIndex);

// What VB compares names and labels by: it ignores letter case. Equal keys name one object.
QString labelKey(const QString& label);

// Splits a line of lstObj into the shared selection. The name is stored before the index is
// looked at, so a label with "(" but no ")" after it leaves the name set, the index as it was,
// and throws Failure::InvalidArgument.
void SplitObjectLabel(const QString& label, Module1& selection);
