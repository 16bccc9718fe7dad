// Stops this process (SIGSTOP) just before its first rename onto a path that contains the text
// of the environment variable VANTILE_TEST_STOP_BEFORE_RENAME: a writer caught at its last
// moment before it replaces a file. Included by one source file of a test program, whose own
// rename() then stands in for the C library's for the whole process.
#pragma once

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>

extern "C" __attribute__((visibility("default"))) int rename(const char *from, const char *to)
{
    static std::atomic<bool> stopped{false};
    const char *pattern = std::getenv("VANTILE_TEST_STOP_BEFORE_RENAME");
    if (pattern && *pattern && to && std::strstr(to, pattern) && !stopped.exchange(true))
        std::raise(SIGSTOP);
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}
