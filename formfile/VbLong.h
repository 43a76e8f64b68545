#pragma once

#include <QStringView>

#include <cstdint>

// VB's conversion of a text to a Long (CLng): blanks and tabs around the number, an optional sign,
// decimal digits with an optional fraction and exponent (E or D), or &H and up to eight hex digits
// (two's complement, so &HFFFFFFFF is -1). A fraction rounds to the nearest integer, a half to the
// even one. Throws Failure::TypeMismatch for a text that is no number and Failure::Overflow for a
// number outside 32 bits; the descriptions are the bare messages, without a place.
int32_t textToLong(QStringView text);
