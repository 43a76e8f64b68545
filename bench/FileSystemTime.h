#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

// The time the calling thread has spent inside SQLite's calls to the file system (reads, writes, flushes to
// disk, the journal's creation and removal, locks), and how many of them were flushes.
struct FileSystemTime {
    double seconds = 0;
    int64_t syncs = 0;
};

// Puts a VFS in front of SQLite's default one, made the default, that times every call it forwards
// unchanged. Call before any connection opens.
void timeSqliteFileSystem();

FileSystemTime fileSystemTimeSoFar();

// The counters of the take's file system time since `before`, an iteration: fs_s, part of the take's time and
// printed beside it, and syncs.
void reportFileSystemTime(benchmark::State& state, const FileSystemTime& before);
