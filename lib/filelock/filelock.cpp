#include "filelock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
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

QString programOf(qint64 pid)
{
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget().section(u'/', -1);
}

// What QLockFile writes into its lock files.
QByteArray holderText()
{
    return QByteArray::number(qint64(::getpid())) + '\n' + programOf(::getpid()).toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8()
        + '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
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

enum class Holder {
    // A process of this machine that runs.
    Running,
    // A process of this machine that is stopped (by a signal, or traced by a debugger).
    Stopped,
    // Known to be gone: a process of this machine, since it last started, that no longer runs
    // (or whose number another program has now).
    Gone,
    // Not to be told: an empty or broken lock file, a holder of another machine.
    Unknown,
};

// The state of a process as /proc tells it ('R', 'S', 'D', 'T', 't', 'Z', ...); '?' when unknown.
char stateOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return '?';
    // "<pid> (<program, which may hold anything>) <state> ...".
    const QByteArray text = stat.read(4096);
    const qsizetype close = text.lastIndexOf(')');
    return close >= 0 && close + 2 < text.size() ? text.at(close + 2) : '?';
}

Holder holderOf(const QByteArray &text)
{
    const QList<QByteArray> lines = text.split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).toLongLong(&ok);
    if (!ok || pid <= 0)
        return Holder::Unknown;
    const QByteArray program = lines.value(1);
    const QByteArray host = lines.value(2);
    const QByteArray machine = lines.value(3);
    const QByteArray boot = lines.value(4);
    const bool thisMachine =
        machine.isEmpty() ? host.isEmpty() || host == QSysInfo::machineHostName().toUtf8() : machine == QSysInfo::machineUniqueId();
    if (!thisMachine)
        return Holder::Unknown;
    if (!boot.isEmpty() && boot != QSysInfo::bootUniqueId())
        return Holder::Gone;
    if (::kill(pid_t(pid), 0) == -1 && errno == ESRCH)
        return Holder::Gone;
    const QString running = programOf(pid);
    if (!program.isEmpty() && !running.isEmpty() && running.toUtf8() != program)
        return Holder::Gone;
    switch (stateOf(pid)) {
    case 'T':
    case 't':
        return Holder::Stopped;
    case 'Z':
    case 'X':
        // Ended, only not yet reaped by its parent.
        return Holder::Gone;
    default:
        return Holder::Running;
    }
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
        const QList<QByteArray> fields = qgetenv("VANTILE_SAVE_TIMING").split(',');
        result.staleLock = fromEnvironment(fields, 0, result.staleLock);
        result.retryInterval = fromEnvironment(fields, 1, result.retryInterval);
        result.longestRetryInterval = qMax(result.retryInterval, fromEnvironment(fields, 2, result.longestRetryInterval));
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

FileLock::FileLock(const QString &path, std::chrono::milliseconds staleAfter)
    : m_path(path)
    , m_staleAfter(staleAfter)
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

FileLock::Result FileLock::tryLock()
{
    const QByteArray path = QFile::encodeName(m_path);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno != EEXIST)
                return Result::Unavailable;
            if (attempt > 0 || !isLeftBehind() || !removeLeftBehind())
                return Result::Held;
            continue;
        }
        // The native locks QLockFile takes: it removes no lock file while they are held.
        ::flock(fd, LOCK_EX | LOCK_NB);
        struct flock region = {};
        region.l_type = F_WRLCK;
        region.l_whence = SEEK_SET;
        ::fcntl(fd, F_SETLK, &region);
        struct stat status = {};
        if (!writeAll(fd, holderText()) || ::fstat(fd, &status) != 0) {
            ::unlink(path.constData());
            ::close(fd);
            return Result::Unavailable;
        }
        m_fd = fd;
        m_device = status.st_dev;
        m_inode = status.st_ino;
        return Result::Locked;
    }
    return Result::Held;
}

bool FileLock::isLeftBehind() const
{
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status = {};
    QByteArray text(1024, Qt::Uninitialized);
    const bool stated = ::fstat(fd, &status) == 0;
    const ssize_t length = ::read(fd, text.data(), size_t(text.size()));
    ::close(fd);
    if (!stated)
        return false;
    text.truncate(qMax<ssize_t>(length, 0));

    struct timespec now = {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const qint64 ageMs = (qint64(now.tv_sec) - qint64(status.st_mtim.tv_sec)) * 1000 + (now.tv_nsec - status.st_mtim.tv_nsec) / 1000000;
    // A time stamp in the future (clocks of machines sharing the folder disagree) counts as well.
    const bool stale = std::abs(ageMs) > m_staleAfter.count();
    switch (holderOf(text)) {
    case Holder::Gone:
        return true;
    case Holder::Running:
        // However long it works: what it writes must not be overtaken.
        return false;
    case Holder::Stopped:
    case Holder::Unknown:
        return stale;
    }
    return false;
}

bool FileLock::removeLeftBehind()
{
    // One process at a time takes a lock over, and only after looking at it again: another may
    // have done so a moment ago, its new lock then being anything but left behind.
    QLockFile guard(m_path + QLatin1String(".rmlock"));
    guard.setStaleLockTime(int(m_staleAfter.count()));
    if (!guard.tryLock(0) || !isLeftBehind())
        return false;
    return ::unlink(QFile::encodeName(m_path).constData()) == 0;
}

bool FileLock::isStillHeld() const
{
    if (m_fd < 0)
        return false;
    struct stat own = {};
    struct stat there = {};
    // Taken over, the file this object made is gone (no link left), whatever now has its name.
    return ::fstat(m_fd, &own) == 0 && own.st_nlink > 0 && ::stat(QFile::encodeName(m_path).constData(), &there) == 0
        && there.st_dev == m_device && there.st_ino == m_inode;
}

void FileLock::unlock()
{
    if (m_fd < 0)
        return;
    const QByteArray path = QFile::encodeName(m_path);
    struct stat status = {};
    // A lock taken over while its holder was stopped belongs to the new holder now.
    if (::stat(path.constData(), &status) == 0 && status.st_dev == m_device && status.st_ino == m_inode)
        ::unlink(path.constData());
    ::close(m_fd);
    m_fd = -1;
    lastRelease().start();
}

}
