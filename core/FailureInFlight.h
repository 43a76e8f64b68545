#pragma once

#include "Failure.h"

// Inside a catch block: the exception being handled as a Failure (a Failure as it is, running out of memory
// as 7, a system error as VB's number for its condition where there is one, any other exception as 51), so
// that every command of the windows and of fenwold-cli shows a Failure and nothing leaves a command.
Failure failureInFlight();
