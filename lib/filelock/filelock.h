#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <chrono>
#include <sys/types.h>

namespace Vantile
{

// The times of the saves made under such locks: how long a lock that nobody changed must stay so
// before a stopped holder's or an unknown holder's lock counts as left behind, and how often a
// save that could not be made is tried again (every retryInterval while another process holds
// the lock, backing off up to longestRetryInterval while the file cannot be written). Tests set
// shorter ones with the environment variable VANTILE_SAVE_TIMING="<stale>,<retry>,<longest>" in
// milliseconds, read once.
struct SaveTiming {
    std::chrono::milliseconds staleLock{3000};
    std::chrono::milliseconds retryInterval{1000};
    std::chrono::milliseconds longestRetryInterval{4000};

    static const SaveTiming &current();
    // The wait before the next attempt of a save: while another process holds the lock, the
    // retry interval; after the given number of attempts in a row that failed otherwise, twice
    // as long for each up to the longest.
    std::chrono::milliseconds retryAfter(bool held, int failures) const;
};

// A lock file that keeps other processes (and other objects of this one) out of a short step,
// such as the save of a file: the file exists while the lock is held, and names its holder as
// QLockFile writes it (process id, program, host, machine and boot ids), under the same native
// lock, so that QLockFile and QSettings see it held and take it over by the same rules.
//
// A holder that is alive and running keeps its lock however long it works. A lock whose holder
// is gone (a process of this machine that no longer runs, the machine started again since) is
// taken over at once; one whose holder is stopped (a debugger, a suspended job) once nobody
// changed it for staleAfter, as one whose holder cannot be told (an empty file, as a crash
// between creating and writing it leaves, or a lock of another machine).
//
// A holder whose lock was taken over does not notice by itself: before every step that must
// not come after a takeover it asks isStillHeld(), and whoever takes the lock over must undo
// what such a holder may still finish (the step it protects must not rely on the lock alone).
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
    // Whether the lock file there is still the one this object made: false once another
    // process took it over (and whether or not it let go since).
    bool isStillHeld() const;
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
