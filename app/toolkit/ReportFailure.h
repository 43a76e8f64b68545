#pragma once

#include "Failure.h"

class QWidget;

// The failure message: number, one blank, description, with the exclamation icon.
void ReportFailure(QWidget* parent, const Failure& failure);

// Inside a catch block: the exception being handled as a Failure, so that nothing but a Failure is
// ever shown and nothing leaves a command.
Failure currentFailure();
