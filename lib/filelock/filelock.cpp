#include "filelock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vantile
{

namespace
{
constexpr qint64 pollMs = 2;

// When this process last let go of a lock: one that takes a lock again at once, saving in a
// loop, lets those that look for it every few milliseconds have it first.
QElapsedTimer &lastRelease()
{
    static QElapsedTimer timer;
    return timer;
}

// What QLockFile writes into its lock files.
QByteArray holderText()
{
    static const QByteArray rest = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().section(u'/', -1).toUtf8() + '\n'
        + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
    return QByteArray::number(qint64(::getpid())) + '\n' + rest;
}

bool writeAll(int fd, const QByteArray &data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t written = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// The same file, still under that name: not removed, nor replaced, since it was opened.
bool isAtPath(int fd, const QByteArray &path)
{
    struct stat own = {};
    struct stat there = {};
    return ::fstat(fd, &own) == 0 && own.st_nlink > 0 && ::stat(path.constData(), &there) == 0 && there.st_dev == own.st_dev
        && there.st_ino == own.st_ino;
}

enum class Lockable {
    Taken,
    Held,
    // The kernel lock cannot be taken here at all (no locks on this file system).
    Unsupported,
};

Lockable takeKernelLock(int fd)
{
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return Lockable::Taken;
        if (errno == EINTR)
            continue;
        return errno == EWOULDBLOCK ? Lockable::Held : Lockable::Unsupported;
    }
}

// A QLockFile holder lets go of its kernel lock a moment before it removes its file: one whose
// lock can be had is left behind only once it stays in place for this long.
constexpr qint64 letGoMs = 10;

std::chrono::milliseconds fromEnvironment(const QList<QByteArray> &fields, int index, std::chrono::milliseconds fallback)
{
    bool ok = false;
    const qint64 ms = fields.value(index).trimmed().toLongLong(&ok);
    return ok && ms > 0 ? std::chrono::milliseconds(ms) : fallback;
}
}

const SaveTiming &SaveTiming::current()
{
    static const SaveTiming timing = [] {
        SaveTiming result;
        QList<QByteArray> fields = qgetenv("VANTILE_SAVE_TIMING").split(',');
        if (fields.size() > 2)
            fields.removeFirst();
        result.retryInterval = fromEnvironment(fields, 0, result.retryInterval);
        result.longestRetryInterval = qMax(result.retryInterval, fromEnvironment(fields, 1, result.longestRetryInterval));
        return result;
    }();
    return timing;
}

std::chrono::milliseconds SaveTiming::retryAfter(bool held, int failures) const
{
    if (held || failures <= 1)
        return retryInterval;
    return qMin(std::chrono::milliseconds(retryInterval.count() << qMin(failures - 1, 16)), longestRetryInterval);
}

FileLock::FileLock(const QString &path)
    : m_path(path)
{
}

FileLock::~FileLock()
{
    unlock();
}

bool FileLock::isLocked() const
{
    return m_fd >= 0;
}

bool FileLock::isStillHeld() const
{
    return m_fd >= 0 && isAtPath(m_fd, QFile::encodeName(m_path));
}

FileLock::Result FileLock::lock(QDeadlineTimer deadline)
{
    if (m_fd >= 0)
        return Result::Locked;
    if (lastRelease().isValid() && !lastRelease().hasExpired(pollMs) && !deadline.hasExpired())
        QThread::msleep(deadline.isForever() ? 2 * pollMs : qMin(2 * pollMs, deadline.remainingTime()));
    for (;;) {
        const Result result = tryLock();
        if (result != Result::Held || deadline.hasExpired())
            return result;
        QThread::msleep(deadline.isForever() ? pollMs : qMin(pollMs, deadline.remainingTime()));
    }
}

int FileLock::createLocked(const QByteArray &path, Result *result)
{
    // Made without a name, locked and written, then given the lock's name at once: nobody ever
    // sees it unlocked or half written.
    const QByteArray folder = QFile::encodeName(QFileInfo(m_path).absolutePath());
    int fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (fd >= 0) {
        if (takeKernelLock(fd) != Lockable::Taken || !writeAll(fd, holderText())) {
            ::close(fd);
            *result = Result::Unavailable;
            return -1;
        }
        const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
        if (::linkat(AT_FDCWD, link.constData(), AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW) == 0) {
            *result = Result::Locked;
            return fd;
        }
        const int error = errno;
        ::close(fd);
        if (error == EEXIST) {
            *result = Result::Held;
            return -1;
        }
        // Without /proc the file is made under its name, as below.
        if (error != ENOENT) {
            *result = Result::Unavailable;
            return -1;
        }
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        *result = Result::Unavailable;
        return -1;
    }

    // A file system without unnamed files: the file is there unlocked and empty for a moment, in
    // which another may take it for left behind and lock it first.
    fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        *result = errno == EEXIST ? Result::Held : Result::Unavailable;
        return -1;
    }
    if (takeKernelLock(fd) != Lockable::Taken || !isAtPath(fd, path)) {
        ::close(fd);
        *result = Result::Held;
        return -1;
    }
    if (!writeAll(fd, holderText())) {
        ::unlink(path.constData());
        ::close(fd);
        *result = Result::Unavailable;
        return -1;
    }
    *result = Result::Locked;
    return fd;
}

FileLock::Result FileLock::tryLock()
{
    const QByteArray path = QFile::encodeName(m_path);
    // Each round ends in a lock made, one found held, or a file that went or was left behind and
    // is gone now; the next round makes one again.
    for (int round = 0; round < 4; ++round) {
        Result made = Result::Unavailable;
        m_fd = createLocked(path, &made);
        if (made != Result::Held)
            return made;

        // There already: held, or left behind by a holder that is gone.
        bool writable = true;
        int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY);
        if (fd < 0 && (errno == EACCES || errno == EROFS)) {
            writable = false;
            fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        }
        if (fd < 0) {
            if (errno == ENOENT)
                continue;
            return Result::Unavailable;
        }
        switch (takeKernelLock(fd)) {
        case Lockable::Taken:
            break;
        case Lockable::Held:
            ::close(fd);
            return Result::Held;
        case Lockable::Unsupported:
            ::close(fd);
            return Result::Unavailable;
        }
        if (isAtPath(fd, path)) {
            QThread::msleep(letGoMs);
            if (isAtPath(fd, path)) {
                // Left behind, whatever it names: the lock is ours, and so is the file.
                if (writable && ::ftruncate(fd, 0) == 0) {
                    // Should the text not fit on a full disk, the kernel lock still holds.
                    writeAll(fd, holderText());
                    m_fd = fd;
                    return Result::Locked;
                }
                // Not ours to write: it goes, and a new one is made.
                ::unlink(path.constData());
            }
        }
        ::close(fd);
    }
    return Result::Held;
}

void FileLock::unlock()
{
    if (m_fd < 0)
        return;
    // Removed while the kernel lock is still held: whoever finds it there finds it locked.
    const QByteArray path = QFile::encodeName(m_path);
    if (isAtPath(m_fd, path))
        ::unlink(path.constData());
    ::close(m_fd);
    m_fd = -1;
    lastRelease().start();
}

}
