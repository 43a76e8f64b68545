#pragma once

#include "Failure.h"

class QWidget;

// The failure message: number, one blank, description, with the exclamation icon.
void ReportFailure(QWidget* parent, const Failure& failure);
