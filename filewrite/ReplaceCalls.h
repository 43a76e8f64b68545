#pragma once

#include <sys/types.h>

#include <functional>

// The steps of one file replacement, in order, where a test may hold the process.
enum class ReplaceStep {
    Locked,    // the lock is taken
    Read,      // the file is read
    Written,   // the new bytes are on disk in the temporary file
    Checked,   // the file is found as it was read
    BackedUp,  // the backups are in place
    Renamed,   // the new file is in place
    Unlocking, // the folder is on disk; the lock goes next
};

// The system calls of a replacement that can fail while the disk fills or fails, and a hook at each step. The
// real calls, and no hook, unless a test puts others in place; nothing else changes them.
struct ReplaceCalls {
    std::function<ssize_t(int descriptor, const void* data, size_t size)> write;
    std::function<int(int descriptor)> fsync;
    std::function<int(const char* from, const char* to)> link;
    std::function<int(const char* from, const char* to)> rename;
    std::function<void(ReplaceStep)> reached;

    // The calls every replacement uses.
    static ReplaceCalls& current();
    // The real ones.
    static ReplaceCalls system();
};
