#include "FileSystemTime.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace {

// Only the measured thread's calls count: a call on another thread may overlap the measured one's work.
thread_local FileSystemTime spent;

sqlite3_vfs* realVfs = nullptr;

template <typename Call> auto timed(Call call) {
    const auto start = std::chrono::steady_clock::now();
    auto result = call();
    spent.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

// Our handle with the real VFS's handle right behind it.
struct TimedFile {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* file) {
    return reinterpret_cast<TimedFile*>(file)->real;
}

const sqlite3_io_methods* methods(sqlite3_file* file) {
    return real(file)->pMethods;
}

const sqlite3_io_methods timedMethods = {
    3,
    [](sqlite3_file* f) { return timed([f] { return methods(f)->xClose(real(f)); }); },
    [](sqlite3_file* f, void* to, int n, sqlite3_int64 at) {
        return timed([=] { return methods(f)->xRead(real(f), to, n, at); });
    },
    [](sqlite3_file* f, const void* from, int n, sqlite3_int64 at) {
        return timed([=] { return methods(f)->xWrite(real(f), from, n, at); });
    },
    [](sqlite3_file* f, sqlite3_int64 size) { return timed([=] { return methods(f)->xTruncate(real(f), size); }); },
    [](sqlite3_file* f, int flags) {
        ++spent.syncs;
        return timed([=] { return methods(f)->xSync(real(f), flags); });
    },
    [](sqlite3_file* f, sqlite3_int64* size) { return timed([=] { return methods(f)->xFileSize(real(f), size); }); },
    [](sqlite3_file* f, int level) { return timed([=] { return methods(f)->xLock(real(f), level); }); },
    [](sqlite3_file* f, int level) { return timed([=] { return methods(f)->xUnlock(real(f), level); }); },
    [](sqlite3_file* f, int* held) { return timed([=] { return methods(f)->xCheckReservedLock(real(f), held); }); },
    [](sqlite3_file* f, int op, void* arg) { return methods(f)->xFileControl(real(f), op, arg); },
    [](sqlite3_file* f) { return methods(f)->xSectorSize(real(f)); },
    [](sqlite3_file* f) { return methods(f)->xDeviceCharacteristics(real(f)); },
    [](sqlite3_file* f, int region, int size, int extend, void volatile** at) {
        return methods(f)->iVersion >= 2 ? methods(f)->xShmMap(real(f), region, size, extend, at) : SQLITE_IOERR;
    },
    [](sqlite3_file* f, int offset, int n, int flags) {
        return methods(f)->iVersion >= 2 ? methods(f)->xShmLock(real(f), offset, n, flags) : SQLITE_IOERR;
    },
    [](sqlite3_file* f) {
        if (methods(f)->iVersion >= 2)
            methods(f)->xShmBarrier(real(f));
    },
    [](sqlite3_file* f, int remove) {
        return methods(f)->iVersion >= 2 ? methods(f)->xShmUnmap(real(f), remove) : SQLITE_OK;
    },
    [](sqlite3_file* f, sqlite3_int64 at, int n, void** to) {
        *to = nullptr;
        return methods(f)->iVersion >= 3 ? methods(f)->xFetch(real(f), at, n, to) : SQLITE_OK;
    },
    [](sqlite3_file* f, sqlite3_int64 at, void* p) {
        return methods(f)->iVersion >= 3 ? methods(f)->xUnfetch(real(f), at, p) : SQLITE_OK;
    },
};

int timedOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ours = reinterpret_cast<TimedFile*>(file);
    ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
    const int code = timed([=] { return realVfs->xOpen(realVfs, name, ours->real, flags, outFlags); });
    // SQLite closes a file whose methods are set even when its opening failed.
    ours->base.pMethods = ours->real->pMethods ? &timedMethods : nullptr;
    return code;
}

} // namespace

void timeSqliteFileSystem() {
    static sqlite3_vfs vfs;
    if (realVfs)
        return;
    realVfs = sqlite3_vfs_find(nullptr);
    if (!realVfs)
        throw std::runtime_error("SQLite has no file system");
    vfs = *realVfs;
    vfs.pNext = nullptr;
    vfs.szOsFile = int(sizeof(TimedFile)) + realVfs->szOsFile;
    vfs.zName = "fenwold-bench-timed";
    vfs.xOpen = timedOpen;
    // The real VFS's calls are given the real VFS, whose data they may read.
    vfs.xDelete = [](sqlite3_vfs*, const char* name, int syncFolder) {
        return timed([=] { return realVfs->xDelete(realVfs, name, syncFolder); });
    };
    vfs.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* result) {
        return timed([=] { return realVfs->xAccess(realVfs, name, flags, result); });
    };
    vfs.xFullPathname = [](sqlite3_vfs*, const char* name, int n, char* out) {
        return timed([=] { return realVfs->xFullPathname(realVfs, name, n, out); });
    };
    vfs.xDlOpen = [](sqlite3_vfs*, const char* name) { return realVfs->xDlOpen(realVfs, name); };
    vfs.xDlError = [](sqlite3_vfs*, int n, char* out) { realVfs->xDlError(realVfs, n, out); };
    vfs.xDlSym = [](sqlite3_vfs*, void* library, const char* symbol) {
        return realVfs->xDlSym(realVfs, library, symbol);
    };
    vfs.xDlClose = [](sqlite3_vfs*, void* library) { realVfs->xDlClose(realVfs, library); };
    vfs.xRandomness = [](sqlite3_vfs*, int n, char* out) { return realVfs->xRandomness(realVfs, n, out); };
    vfs.xSleep = [](sqlite3_vfs*, int microseconds) { return realVfs->xSleep(realVfs, microseconds); };
    vfs.xCurrentTime = [](sqlite3_vfs*, double* now) { return realVfs->xCurrentTime(realVfs, now); };
    vfs.xGetLastError = [](sqlite3_vfs*, int n, char* out) { return realVfs->xGetLastError(realVfs, n, out); };
    vfs.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* now) { return realVfs->xCurrentTimeInt64(realVfs, now); };
    // The system calls of the real VFS stay its own.
    vfs.iVersion = 2;
    if (realVfs->iVersion < 2 || sqlite3_vfs_register(&vfs, 1) != SQLITE_OK)
        throw std::runtime_error("cannot time SQLite's file system");
}

FileSystemTime fileSystemTimeSoFar() {
    return spent;
}

void reportFileSystemTime(benchmark::State& state, const FileSystemTime& before) {
    const double iterations = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["fs_s"] = (spent.seconds - before.seconds) / iterations;
    state.counters["syncs"] = double(spent.syncs - before.syncs) / iterations;
}
