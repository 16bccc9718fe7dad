// Tests in which several processes act on one file: the test process starts copies of itself in
// a role (an instance saving, a holder of locks) and reads what they tell it line by line; they
// act together at one moment of the wall clock, within a millisecond of each other.
#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <memory>
#include <vector>

#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/mount.h>
#endif

namespace VantileTest
{

// Short times for the saves of this process and of the processes it starts, set before the
// first save: a lock whose holder is stopped or cannot be told counts as left behind once nobody
// changed it for this long, and saves that could not be made are tried again every 100 ms
// (up to every 400 ms).
constexpr qint64 staleLockMs = 400;

inline void useShortSaveTimes()
{
    // A child started with times of its own keeps them.
    if (!qEnvironmentVariableIsSet("VANTILE_SAVE_TIMING"))
        qputenv("VANTILE_SAVE_TIMING", QByteArray::number(staleLockMs) + ",100,400");
}

// Whether the process is stopped (by a signal or a debugger).
inline bool isStopped(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close >= 0 && close + 2 < text.size() && (text.at(close + 2) == 'T' || text.at(close + 2) == 't');
}

// A line this process writes for the test process that started it.
inline void tellParent(const QByteArray &line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

// The next line a child process writes, waiting for it up to the time given; empty when none
// comes.
inline QByteArray lineFrom(QProcess &process, int timeoutMs = 30000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!process.canReadLine() && process.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1)))) {}
    return process.readLine().trimmed();
}

// The first line a child process wrote that starts with the word given, without the word;
// waits for it up to the time given.
inline QByteArray valueFrom(QProcess &process, const QByteArray &word, int timeoutMs = 30000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const QByteArray line = lineFrom(process, int(qMax<qint64>(deadline.remainingTime(), 1)));
        if (line.startsWith(word + ' '))
            return line.mid(word.size() + 1);
        if (line.isEmpty() && process.state() == QProcess::NotRunning && !process.canReadLine())
            break;
    }
    return {};
}

// The barrier of processes that act together: each tells "ready" and waits for "go" on its
// input, which the test process gives all of them once every one is ready.
inline bool waitForGo()
{
    QFile input;
    return input.open(stdin, QIODevice::ReadOnly) && input.readLine().trimmed() == "go";
}

template<typename Processes>
void go(const Processes &processes)
{
    for (const auto &process : processes)
        process->write("go\n");
    for (const auto &process : processes)
        process->waitForBytesWritten();
}

// A moment of the wall clock shortly ahead (milliseconds since the epoch), time enough for the
// processes started now to be ready for it.
inline qint64 instantAhead(int ms = 800)
{
    return QDateTime::currentMSecsSinceEpoch() + ms;
}

// Returns at that moment: sleeping until shortly before it, then watching the clock.
inline void waitForInstant(qint64 instant)
{
    for (qint64 left; (left = instant - QDateTime::currentMSecsSinceEpoch()) > 5;)
        QThread::msleep(quint64(left - 5));
    while (QDateTime::currentMSecsSinceEpoch() < instant) {}
}

// Runs the event loop until the condition holds, or the time given has passed; whether it holds.
template<typename Condition>
bool runUntil(Condition condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

// Whether the condition holds all the time given, looked at every 50 ms while the event loop
// runs (a lock held live must keep out every attempt, however late).
template<typename Condition>
bool holdsFor(int ms, Condition condition)
{
    QElapsedTimer time;
    time.start();
    while (!time.hasExpired(ms)) {
        if (!condition())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(50);
    }
    return condition();
}

// Keeps this process on the first CPUs it may use: many processes on few CPUs.
inline void keepToCpus(int count)
{
#ifdef Q_OS_LINUX
    cpu_set_t allowed;
    if (count <= 0 || sched_getaffinity(0, sizeof(allowed), &allowed) != 0)
        return;
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &chosen);
            ++taken;
        }
    }
    sched_setaffinity(0, sizeof(chosen), &chosen);
#else
    Q_UNUSED(count);
#endif
}

// The lock files a crashed or remote writer leaves, as QLockFile writes them: "empty" (killed
// between making the file and writing it), "other-host" (a writer of another machine sharing
// the folder), "dead" (a process of this machine that no longer runs), or naming the process
// given. The time stamp is now.
inline bool writeLeftLock(const QString &path, const QString &kind, qint64 pid = 0)
{
    QByteArray text;
    if (kind != QLatin1String("empty")) {
        const QString samplePath = path + QStringLiteral(".sample");
        {
            QLockFile sample(samplePath);
            if (!sample.tryLock(0))
                return false;
            QFile file(samplePath);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            text = file.readAll();
        }
        QList<QByteArray> lines = text.split('\n');
        if (lines.size() < 3)
            return false;
        if (kind == QLatin1String("other-host")) {
            lines[2] = "elsewhere.invalid";
            lines = lines.mid(0, 3);
            lines.append(QByteArray());
        } else if (pid > 0) {
            lines[0] = QByteArray::number(pid);
        } else {
            // The number of a process that ran and is gone.
            QProcess gone;
            gone.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--exit")});
            if (!gone.waitForFinished(30000))
                return false;
            lines[0] = QByteArray::number(gone.processId() ? gone.processId() : 999999);
        }
        text = lines.join('\n');
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// Takes the lock files given and holds them until its input ends: another instance in the
// middle of a save, or, killed, one that crashed there.
namespace LockHolder
{
const char argument[] = "--hold-locks";

inline int hold(const QStringList &paths)
{
    std::vector<std::unique_ptr<QLockFile>> locks;
    for (const QString &path : paths) {
        locks.push_back(std::make_unique<QLockFile>(path));
        if (!locks.back()->tryLock(0))
            return 1;
    }
    tellParent("locked");
    QFile input;
    if (input.open(stdin, QIODevice::ReadOnly))
        input.readAll();
    return 0;
}
}

// Lock files that cannot be had, of one kind, while the object lives: left behind as
// writeLeftLock() leaves them, "live" or "hung" (held by a process of its own, which lets go of
// them on letGo() or never), "crashed" (left by such a process, killed), "other-process" (naming
// a live process of another program, which is not their holder).
class LocksInTheWay
{
public:
    LocksInTheWay(const QStringList &paths, const QString &kind)
    {
        m_holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (kind == QLatin1String("live") || kind == QLatin1String("hung") || kind == QLatin1String("crashed")) {
            m_holder.start(QCoreApplication::applicationFilePath(), QStringList{QString::fromLatin1(LockHolder::argument)} + paths);
            m_ready = lineFrom(m_holder) == "locked";
            if (kind == QLatin1String("crashed")) {
                m_holder.kill();
                m_holder.waitForFinished();
            }
            return;
        }
        qint64 pid = 0;
        if (kind == QLatin1String("other-process")) {
            const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
            if (sleep.isEmpty())
                return;
            m_holder.start(sleep, {QStringLiteral("600")});
            if (!m_holder.waitForStarted())
                return;
            pid = m_holder.processId();
        }
        m_ready = true;
        for (const QString &path : paths)
            m_ready = m_ready && writeLeftLock(path, pid ? QStringLiteral("process") : kind, pid);
    }

    ~LocksInTheWay()
    {
        if (m_holder.state() != QProcess::NotRunning) {
            m_holder.kill();
            m_holder.waitForFinished();
        }
    }

    LocksInTheWay(const LocksInTheWay &) = delete;
    LocksInTheWay &operator=(const LocksInTheWay &) = delete;

    bool isReady() const
    {
        return m_ready;
    }

    // The process holding the locks is killed: they are left behind by a process that is gone.
    void crash()
    {
        m_holder.kill();
        m_holder.waitForFinished();
    }

    // The process holding the locks lets go of them; the moment it did.
    qint64 letGo()
    {
        m_holder.closeWriteChannel();
        m_holder.waitForFinished();
        return QDateTime::currentMSecsSinceEpoch();
    }

private:
    QProcess m_holder;
    bool m_ready = false;
};

// Stops the process (SIGSTOP) at a moment at which the condition holds, trying at random moments
// until it does; whether it did.
template<typename Condition>
bool stopWhen(qint64 pid, Condition condition)
{
    for (int attempt = 0; attempt < 20000; ++attempt) {
        QThread::usleep(QRandomGenerator::global()->bounded(1000));
        if (::kill(pid_t(pid), SIGSTOP) != 0)
            return false;
        if (condition())
            return true;
        ::kill(pid_t(pid), SIGCONT);
    }
    return false;
}

// The process that names itself in a lock file.
inline qint64 holderOf(const QString &lockPath)
{
    QFile file(lockPath);
    return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed().toLongLong() : 0;
}

// Tells a child process to quit ("quit" on its input) and waits until it has: how long that
// took, -1 when it did not.
inline qint64 timeToQuit(QProcess &process)
{
    QElapsedTimer quitting;
    quitting.start();
    process.write("quit\n");
    return process.waitForFinished(30000) ? quitting.elapsed() : -1;
}

// A small file system of its own (tmpfs) mounted on a folder while the object lives, to fill up
// (needs the right to mount: the superuser of a system that allows it).
class TmpfsMount
{
public:
    TmpfsMount(const QString &folder, const QByteArray &options)
        : m_folder(folder)
    {
#ifdef Q_OS_LINUX
        m_mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
#else
        Q_UNUSED(options);
#endif
    }

    ~TmpfsMount()
    {
#ifdef Q_OS_LINUX
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
#endif
    }

    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool isMounted() const
    {
        return m_mounted;
    }

    // Fills the file system: no byte left (a file of the given name takes them all), and with
    // noInodes no new file either. False when that could not be done.
    bool fill(const QString &filler, bool noInodes)
    {
        QFile file(filler);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(4096, 'x');
        while (file.write(block) == block.size() && file.flush()) {}
        for (int bytes = 1024; bytes > 0; bytes /= 2) {
            while (file.write(block.left(bytes)) == bytes && file.flush()) {}
        }
        file.close();
        if (noInodes) {
            for (int i = 0;; ++i) {
                QFile empty(QDir(m_folder).filePath(QStringLiteral(".inode-%1").arg(i)));
                if (!empty.open(QIODevice::WriteOnly))
                    break;
                if (i > 100000)
                    return false;
            }
        }
        return true;
    }

private:
    QString m_folder;
    bool m_mounted = false;
};

}
