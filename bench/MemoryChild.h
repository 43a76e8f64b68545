#pragma once

#include <QString>

#include <cstdint>

// The memory case starts this program again with this flag and a file path: the child reads the
// file item by item and exits, 0 on success.
inline constexpr const char* ReadItemsFlag = "--read-items";

// Runs this program with the flag and the path and returns the peak resident set the child reports,
// in bytes. Throws std::runtime_error when the child fails.
double childPeakBytes(const char* flag, const QString& path);

// The child's own peak resident set (VmHWM) in kilobytes, -1 when the system does not tell.
int64_t peakResidentKilobytes();

// Reads the file and prints its peak resident set in kilobytes; exits 0 on success.
int readItemsChild(const char* path);

// The same for a preview with its picture: the child reads the form, infers its plan, writes and runs
// the procedure and draws the picture, as fenwold-cli preview --png does before it saves.
inline constexpr const char* PreviewFlag = "--preview-form";

// Previews the form and prints its peak resident set in kilobytes; exits 0 on success.
int previewChild(const char* path);

// Each take of a memory case starts a child of some seconds, and the peak it reports hardly moves: a few pairs.
inline constexpr int MemoryPairs = 3;
