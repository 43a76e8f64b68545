#pragma once

#include <cstdint>

// The memory case starts this program again with this flag and a file path: the child reads the
// file item by item and exits, 0 on success.
inline constexpr const char* ReadItemsFlag = "--read-items";

// The child's own peak resident set (VmHWM) in kilobytes, -1 when the system does not tell.
int64_t peakResidentKilobytes();

// Reads the file and prints its peak resident set in kilobytes; exits 0 on success.
int readItemsChild(const char* path);
