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

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <vector>

#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/mount.h>
#endif

namespace VantileTest
{

// Short times for the saves of this process and of the processes it starts, set before the
// first save: saves that could not be made are tried again every 100 ms (up to every 400 ms).
inline void useShortSaveTimes()
{
    // A child started with times of its own keeps them.
    if (!qEnvironmentVariableIsSet("VANTILE_SAVE_TIMING"))
        qputenv("VANTILE_SAVE_TIMING", "100,400");
}

// What starts a program in a pid namespace of its own, as a sandbox starts an application: the
// same process number on every start. The namespace's first process is a shell (a first process
// ignores the signals it does not handle, also those it sends itself), the program its second;
// both go when the process started goes.
inline QStringList inOwnPidNamespace(const QString &program, const QStringList &arguments)
{
    return QStringList{QStringLiteral("--pid"),
                       QStringLiteral("--fork"),
                       QStringLiteral("--kill-child"),
                       QStringLiteral("sh"),
                       QStringLiteral("-c"),
                       QStringLiteral("\"$0\" \"$@\"; exit $?"),
                       program}
    + arguments;
}

inline const QString &unshareProgram()
{
    static const QString program = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    return program;
}

// Whether pid namespaces can be made here (the superuser of a system that allows it).
inline bool canMakePidNamespaces()
{
    static const bool can = [] {
        if (unshareProgram().isEmpty())
            return false;
        QProcess probe;
        probe.start(unshareProgram(), inOwnPidNamespace(QStringLiteral("true"), {}));
        return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    }();
    return can;
}

// The innermost process started under the one given (one child each), as this namespace numbers
// it: the program of a start in a namespace of its own; 0 while there is none yet.
inline qint64 innermostProcess(qint64 pid)
{
    qint64 innermost = 0;
    for (qint64 current = pid; current > 0;) {
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(current));
        if (!children.open(QIODevice::ReadOnly))
            break;
        const QByteArray first = children.readAll().trimmed().split(' ').value(0);
        current = first.toLongLong();
        if (current > 0)
            innermost = current;
    }
    return innermost;
}

// Sends the signal to that process alone. Never ::kill() with what QProcess::processId() gives:
// 0 once the process ended, which kill() takes for every process of the caller's group (and so
// would stop or resume the processes of other tests that ctest runs beside this one).
inline int signalProcess(qint64 pid, int signal)
{
    if (pid <= 0) {
        errno = ESRCH;
        return -1;
    }
    return ::kill(pid_t(pid), signal);
}

// Ends the processes, stopped or not, and waits for them: what a test that ends early leaves.
inline void endAll(std::initializer_list<QProcess *> processes)
{
    for (QProcess *process : processes) {
        if (!process)
            continue;
        signalProcess(process->processId(), SIGCONT);
        process->kill();
        process->waitForFinished();
    }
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
// given. Nothing tells whether the holder of an empty file or one of another machine is alive,
// so QLockFile takes such a file for left behind only once it is older than its stale time (30
// seconds): these are left a minute ago, or, with "-recent" after the kind, moments ago. The
// others are left now.
inline bool writeLeftLock(const QString &path, const QString &givenKind, qint64 pid = 0)
{
    const bool recent = givenKind.endsWith(QLatin1String("-recent"));
    const QString kind = recent ? givenKind.chopped(7) : givenKind;
    const bool ageless = kind == QLatin1String("empty") || kind == QLatin1String("other-host");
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
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() || !file.flush())
        return false;
    const int age = ageless ? (recent ? 10 : 60) : 0;
    return file.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime);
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

// Lock files in the way, of one kind, while the object lives. Left behind, as writeLeftLock()
// leaves them or "crashed" (left by a holder of their own, killed), or naming a live process that
// is not their holder: "other-process" (of another program) or "this-program" (of this program,
// as a sandboxed application that started again with the number its crashed run had). Held by a
// live holder of their own, which lets go of them on letGo() or never: "live", "hung",
// "live-in-namespace" (in a pid namespace of its own, whose number is free or another's here),
// "live-replaced" (whose program file was replaced while it runs, as an update does).
class LocksInTheWay
{
public:
    LocksInTheWay(const QStringList &paths, const QString &kind)
        : m_paths(paths)
    {
        m_holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QStringList holding = QStringList{QString::fromLatin1(LockHolder::argument)} + paths;
        if (kind == QLatin1String("live") || kind == QLatin1String("hung") || kind == QLatin1String("crashed")) {
            m_holder.start(QCoreApplication::applicationFilePath(), holding);
        } else if (kind == QLatin1String("live-in-namespace")) {
            if (!canMakePidNamespaces())
                return;
            m_holder.start(unshareProgram(), inOwnPidNamespace(QCoreApplication::applicationFilePath(), holding));
        } else if (kind == QLatin1String("live-replaced")) {
            m_copy = paths.value(0) + QStringLiteral(".program");
            if (!QFile::copy(QCoreApplication::applicationFilePath(), m_copy))
                return;
            m_holder.start(m_copy, holding);
        }
        if (m_holder.state() != QProcess::NotRunning || !m_holder.program().isEmpty()) {
            m_ready = lineFrom(m_holder) == "locked";
            if (kind == QLatin1String("crashed"))
                crash();
            if (kind == QLatin1String("live-replaced")) {
                // Replaced by a new version of itself: the running program's file is gone.
                m_ready = m_ready && QFile::remove(m_copy) && QFile::copy(QCoreApplication::applicationFilePath(), m_copy);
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
        } else if (kind == QLatin1String("this-program")) {
            m_holder.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(LockHolder::argument)});
            if (lineFrom(m_holder) != "locked")
                return;
            pid = m_holder.processId();
        }
        m_ready = true;
        for (const QString &path : paths) {
            m_ready = m_ready && writeLeftLock(path, pid ? QStringLiteral("process") : kind, pid);
            if (kind == QLatin1String("empty") || kind == QLatin1String("other-host"))
                continue;
            // Left ten seconds ago.
            QFile file(path);
            m_ready = m_ready && file.open(QIODevice::ReadWrite)
                && file.setFileTime(QDateTime::currentDateTime().addSecs(-10), QFileDevice::FileModificationTime);
        }
    }

    // Lock files written as left, not held by a process of their own, grow older than QLockFile's
    // stale time.
    bool age()
    {
        bool aged = true;
        for (const QString &path : m_paths) {
            QFile file(path);
            aged = aged && file.open(QIODevice::ReadWrite)
                && file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
        }
        return aged;
    }

    ~LocksInTheWay()
    {
        if (m_holder.state() != QProcess::NotRunning) {
            m_holder.kill();
            m_holder.waitForFinished();
        }
        if (!m_copy.isEmpty())
            QFile::remove(m_copy);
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
    QStringList m_paths;
    QProcess m_holder;
    QString m_copy;
    bool m_ready = false;
};

// Stops the process (SIGSTOP) at a moment at which the condition holds, trying at random moments
// until it does; whether it did.
template<typename Condition>
bool stopWhen(qint64 pid, Condition condition)
{
    for (int attempt = 0; attempt < 20000; ++attempt) {
        QThread::usleep(QRandomGenerator::global()->bounded(1000));
        if (VantileTest::signalProcess(pid, SIGSTOP) != 0)
            return false;
        if (condition())
            return true;
        VantileTest::signalProcess(pid, SIGCONT);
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
