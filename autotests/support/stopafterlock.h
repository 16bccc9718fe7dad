// Stops this process (SIGSTOP) the first time it took a lock file whose path contains the text
// of the environment variable VANTILE_TEST_STOP_AFTER_LOCK: a holder caught at the moment it
// holds the lock, before it did anything under it. A lock file is taken by locking it (flock) or
// by giving a file locked before its name (linkat). Included by one source file of a test
// program, whose own flock() and linkat() then stand in for the C library's for the whole
// process.
#pragma once

#include <atomic>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace VantileTest
{
inline void stopAfterLock(const char *path)
{
    static std::atomic<bool> stopped{false};
    const char *pattern = std::getenv("VANTILE_TEST_STOP_AFTER_LOCK");
    if (pattern && *pattern && path && std::strstr(path, pattern) && !stopped.exchange(true))
        std::raise(SIGSTOP);
}
}

extern "C" __attribute__((visibility("default"))) int flock(int fd, int operation)
{
    const int result = int(::syscall(SYS_flock, fd, operation));
    if (result == 0 && (operation & LOCK_EX)) {
        char link[64];
        char path[PATH_MAX + 1];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        const ssize_t length = ::readlink(link, path, PATH_MAX);
        if (length > 0) {
            path[length] = '\0';
            VantileTest::stopAfterLock(path);
        }
    }
    return result;
}

extern "C" __attribute__((visibility("default"))) int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags)
{
    const int result = int(::syscall(SYS_linkat, fromFolder, from, toFolder, to, flags));
    if (result == 0)
        VantileTest::stopAfterLock(to);
    return result;
}
