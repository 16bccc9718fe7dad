#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <chrono>
#include <sys/types.h>

namespace Vantile
{

// A lock file that keeps other processes (and other objects of this one) out of a short step,
// such as the save of a file: the file exists while the lock is held, and names its holder as
// QLockFile writes it (process id, program, host, machine and boot ids), under the same native
// lock, so that QLockFile and QSettings see it held and take it over by the same rules.
//
// Unlike QLockFile, which never takes a lock over from a holder that is still alive, a lock that
// has not changed for staleAfter is taken over whoever holds it: a holder stopped in a debugger
// or a suspended process must not hold everyone else's saves up until it resumes. A lock whose
// holder is gone (a process of this machine that no longer runs, the machine started again
// since) is taken over at once; one whose holder cannot be told (an empty file, as a crash
// between creating and writing it leaves, or a lock of another machine) after staleAfter.
//
// A holder whose lock was taken over does not notice until it lets go; it then leaves the new
// holder's lock alone. What it writes meanwhile must therefore be checked against the file as
// it is (the step it protects must not rely on the lock alone).
class FileLock
{
public:
    enum class Result {
        Locked,
        // Held by someone else, and not yet left behind.
        Held,
        // No lock file can be made here (a folder that takes no new file, a full disk).
        Unavailable,
    };

    FileLock(const QString &path, std::chrono::milliseconds staleAfter);
    ~FileLock();

    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Tries to take the lock until the deadline, looking for it every couple of milliseconds (a
    // holder keeps it for milliseconds; QLockFile::tryLock(timeout) waits ever longer between its
    // attempts and so misses the short moments in which busy holders leave it free).
    Result lock(QDeadlineTimer deadline);
    bool isLocked() const;
    void unlock();

private:
    Result tryLock();
    // Whether the lock file there now was left behind; false also when it is gone already.
    bool isLeftBehind() const;
    bool removeLeftBehind();

    QString m_path;
    std::chrono::milliseconds m_staleAfter;
    int m_fd = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

}
