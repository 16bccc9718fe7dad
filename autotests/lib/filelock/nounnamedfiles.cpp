// With VANTILE_TEST_NO_UNNAMED_FILES=1 in its environment, this test program's files are made as
// on a file system that makes no unnamed files (O_TMPFILE). open() and open64() stand in for the
// C library's for the whole process, each under its own name: without 64-bit file offsets asked
// for, the C library's headers do not give open() the name open64().
#undef _FILE_OFFSET_BITS
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
int refusesUnnamed(int flags)
{
    const char *setting = getenv("VANTILE_TEST_NO_UNNAMED_FILES");
    return (flags & O_TMPFILE) == O_TMPFILE && setting && strcmp(setting, "1") == 0;
}

int openFile(const char *path, int flags, mode_t mode)
{
    if (refusesUnnamed(flags)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return int(::syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}
}

extern "C" __attribute__((visibility("default"))) int open(const char *path, int flags, ...)
{
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    return openFile(path, flags, mode);
}

// The same call under the name that 64-bit file offsets give it.
extern "C" __attribute__((visibility("default"), alias("open"))) int open64(const char *path, int flags, ...);
