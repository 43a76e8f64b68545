#pragma once

#include "Failure.h"

#include <QString>

// What forms and apply say for a .vbp that holds no entry VB writes (no Type= and no Form=): 321 naming the file.
Failure notProjectFailure(const QString& operand);
