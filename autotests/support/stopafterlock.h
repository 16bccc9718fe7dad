// Calls of the lock files of this process held up or stopped, as tests need them, through the
// environment:
// - VANTILE_TEST_STOP_AFTER_LOCK: stops this process (SIGSTOP) the first time it took a lock file
//   whose path contains that text: a holder caught at the moment it holds the lock, before it did
//   anything under it. A lock file is taken by locking it (flock) or by giving a file locked
//   before its name (linkat).
// - VANTILE_TEST_HOLD_UP="<call>:<milliseconds>[,...]", with the calls flock and unlink: sleeps
//   that long before each such call on a file whose name ends in ".lock" (QLockFile makes its file
//   before it locks it, and lets go of it before it removes it: these hold it up in those
//   moments).
// Included by one source file of a test program, whose own flock(), linkat() and unlink() then
// stand in for the C library's for the whole process.
#pragma once

#include <atomic>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <time.h>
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

// How long VANTILE_TEST_HOLD_UP holds up the call named; 0 for not at all.
inline long holdUpMs(const char *call)
{
    const char *setting = std::getenv("VANTILE_TEST_HOLD_UP");
    const size_t length = std::strlen(call);
    for (const char *at = setting; at && *at;) {
        if (std::strncmp(at, call, length) == 0 && at[length] == ':')
            return std::strtol(at + length + 1, nullptr, 10);
        at = std::strchr(at, ',');
        if (at)
            ++at;
    }
    return 0;
}

inline bool isLockFileName(const char *path)
{
    const size_t length = path ? std::strlen(path) : 0;
    return length > 5 && std::strcmp(path + length - 5, ".lock") == 0;
}

inline void holdUp(const char *call, const char *path)
{
    const long ms = holdUpMs(call);
    if (ms <= 0 || !isLockFileName(path))
        return;
    timespec wait{ms / 1000, (ms % 1000) * 1000000L};
    while (::nanosleep(&wait, &wait) != 0) {}
}

// The path of an open file, or false.
inline bool pathOf(int fd, char (&path)[PATH_MAX + 1])
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = ::readlink(link, path, PATH_MAX);
    if (length <= 0)
        return false;
    path[length] = '\0';
    return true;
}
}

extern "C" __attribute__((visibility("default"))) int flock(int fd, int operation)
{
    char path[PATH_MAX + 1];
    const bool named = VantileTest::pathOf(fd, path);
    if (named)
        VantileTest::holdUp("flock", path);
    const int result = int(::syscall(SYS_flock, fd, operation));
    if (result == 0 && (operation & LOCK_EX) && named)
        VantileTest::stopAfterLock(path);
    return result;
}

extern "C" __attribute__((visibility("default"))) int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags)
{
    const int result = int(::syscall(SYS_linkat, fromFolder, from, toFolder, to, flags));
    if (result == 0)
        VantileTest::stopAfterLock(to);
    return result;
}

extern "C" __attribute__((visibility("default"))) int unlink(const char *path)
{
    VantileTest::holdUp("unlink", path);
    return int(::syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}
