#include "ReplaceCalls.h"

#include <cstdio>
#include <unistd.h>

ReplaceCalls ReplaceCalls::system() {
    ReplaceCalls calls;
    calls.write = [](int descriptor, const void* data, size_t size) { return ::write(descriptor, data, size); };
    calls.fsync = [](int descriptor) { return ::fsync(descriptor); };
    calls.link = [](const char* from, const char* to) { return ::link(from, to); };
    calls.rename = [](const char* from, const char* to) { return ::rename(from, to); };
    return calls;
}

ReplaceCalls& ReplaceCalls::current() {
    static ReplaceCalls calls = system();
    return calls;
}
