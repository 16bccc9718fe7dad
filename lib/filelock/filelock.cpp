#include "filelock.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <optional>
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

// QLockFile's stale time, which QSettings keeps: a lock file that is not ours counts as left
// behind once it is this old, whoever it names.
constexpr qint64 staleAfterMs = 30000;

// The line after the five that QLockFile writes and reads: it marks a lock file as one of ours.
// QLockFile reads no further than its five lines, and reads ours as it reads its own.
constexpr char ownLine[] = "vantile-filelock";

// What QLockFile writes into its lock files, and the line that makes them ours.
QByteArray holderText()
{
    static const QByteArray rest = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().section(u'/', -1).toUtf8() + '\n'
        + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n' + ownLine
        + '\n';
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
    return ::fstat(fd, &own) == 0 && own.st_nlink > 0 && ::lstat(path.constData(), &there) == 0 && there.st_dev == own.st_dev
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

// A lock file that stands at the lock's name, opened to be looked at: neither through a link nor
// into what is not a plain file, and never locked by opening it.
struct Existing {
    int fd = -1;
    // Why there is none to look at: gone meanwhile (Locked: make one anew), or another result.
    FileLock::Result otherwise = FileLock::Result::Locked;
    qint64 ageMs = 0;
    QByteArray text;
};

Existing openExisting(const QByteArray &path)
{
    Existing existing;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT)
            existing.otherwise = errno == ELOOP ? FileLock::Result::NotAFile : FileLock::Result::Unavailable;
        return existing;
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        existing.otherwise = FileLock::Result::NotAFile;
        return existing;
    }
    // No lock file is larger than a few lines; one that is was not made as one.
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        existing.text.append(buffer, count);
        if (existing.text.size() >= 64 * 1024)
            break;
    }
    const qint64 modified = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
    existing.ageMs = QDateTime::currentMSecsSinceEpoch() - modified;
    existing.fd = fd;
    return existing;
}

bool isOurs(const QByteArray &text)
{
    const QList<QByteArray> lines = text.split('\n');
    return lines.size() > 5 && lines.at(5) == ownLine;
}

// The name of the program a process of this machine runs, as QLockFile tells it; none when it
// cannot be told (a kernel thread, a process that is ending, a number of another namespace).
std::optional<QByteArray> programOf(qint64 pid)
{
    const QByteArray link = "/proc/" + QByteArray::number(pid) + "/exe";
    char target[PATH_MAX + 1];
    const ssize_t length = ::readlink(link.constData(), target, PATH_MAX);
    if (length <= 0)
        return std::nullopt;
    QByteArray program(target, length);
    // A program whose file was replaced while it runs (an update) is still that program.
    static const QByteArray deleted = " (deleted)";
    if (program.endsWith(deleted))
        program.chop(deleted.size());
    return program.mid(program.lastIndexOf('/') + 1);
}

// Whether QLockFile takes a lock file that is not ours for left behind: the process it names on
// this machine, in this boot, no longer runs this program, or the file is older than QLockFile's
// stale time. An empty or half-written file, or one of another machine, goes only by its age.
bool isApparentlyStale(const Existing &existing)
{
    const QList<QByteArray> lines = existing.text.split('\n');
    bool named = false;
    const qint64 pid = lines.value(0).toLongLong(&named);
    if (named && pid > 0) {
        const QByteArray host = lines.value(2);
        if (host.isEmpty() || host == QSysInfo::machineHostName().toUtf8()) {
            const QByteArray machine = lines.value(3);
            const QByteArray boot = lines.value(4);
            if (!machine.isEmpty() && machine == QSysInfo::machineUniqueId() && !boot.isEmpty() && boot != QSysInfo::bootUniqueId())
                return true;
            if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
                return true;
            // A process whose program cannot be told counts as gone, as it does to QLockFile.
            const QByteArray named = lines.value(1);
            const std::optional<QByteArray> program = programOf(pid);
            if (!program || *program != named.mid(named.lastIndexOf('/') + 1))
                return true;
        }
    }
    return qAbs(existing.ageMs) > staleAfterMs;
}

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
        if (result == Result::Locked)
            removeLeftRemovalMark();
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

    // A file system without unnamed files: the file is there unlocked and empty for a moment, as
    // QLockFile's are; nobody takes a new empty file for left behind.
    fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        *result = errno == EEXIST ? Result::Held : Result::Unavailable;
        return -1;
    }
    switch (takeKernelLock(fd)) {
    case Lockable::Taken:
        break;
    case Lockable::Held:
        ::close(fd);
        *result = Result::Held;
        return -1;
    case Lockable::Unsupported:
        ::unlink(path.constData());
        ::close(fd);
        *result = Result::Unavailable;
        return -1;
    }
    if (!isAtPath(fd, path)) {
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

        // There already: held, or left behind by a holder that is gone. Ours are held exactly as
        // long as their kernel lock. Any other is judged first as QLockFile judges it: a QLockFile
        // holder holds no kernel lock from making its file to locking it, nor from unlocking it to
        // removing it, and one that finds its file locked by a prober goes on without a lock.
        Existing existing = openExisting(path);
        if (existing.fd < 0) {
            if (existing.otherwise == Result::Locked)
                continue;
            return existing.otherwise;
        }
        if (!isOurs(existing.text) && !isApparentlyStale(existing)) {
            ::close(existing.fd);
            return Result::Held;
        }
        switch (takeKernelLock(existing.fd)) {
        case Lockable::Taken:
            break;
        case Lockable::Held:
            ::close(existing.fd);
            return Result::Held;
        case Lockable::Unsupported:
            ::close(existing.fd);
            return Result::Unavailable;
        }
        // Left behind: removed under its kernel lock, never written, and a new one made in the
        // next round. QLockFile removes one it takes for left behind while it holds
        // "<lock>.rmlock", without looking whether the file it removes is still the one it judged:
        // holding that too keeps it from removing the one made next.
        if (isAtPath(existing.fd, path)) {
            QLockFile removing(m_path + QLatin1String(".rmlock"));
            if (!removing.tryLock(0)) {
                ::close(existing.fd);
                return Result::Held;
            }
            if (isAtPath(existing.fd, path) && ::unlink(path.constData()) != 0 && errno != ENOENT) {
                ::close(existing.fd);
                return Result::Unavailable;
            }
        }
        ::close(existing.fd);
    }
    return Result::Held;
}

void FileLock::removeLeftRemovalMark()
{
    // The mark of a removal whose holder was killed in it stays until the next removal; with the
    // lock held there is none under way but QLockFile's, which keeps its mark, and QLockFile takes
    // and removes a mark left behind as it does any lock file of its own.
    const QString mark = m_path + QLatin1String(".rmlock");
    struct stat info = {};
    if (::lstat(QFile::encodeName(mark).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    QLockFile removing(mark);
    if (removing.tryLock(0))
        removing.unlock();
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
