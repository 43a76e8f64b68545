#pragma once

#include "Failure.h"

// The number of the Failure that action throws, or 0 when it throws none.
template <typename Action> int failureNumber(Action&& action) {
    try {
        action();
    } catch (const Failure& failure) {
        return failure.number();
    }
    return 0;
}
