#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <chrono>

namespace Vantile
{

// The times of the saves made under such locks: how often a save that could not be made is
// tried again (every retryInterval while another process holds the lock, backing off up to
// longestRetryInterval while the file cannot be written), and how long such a later attempt waits
// for the lock. Tests set shorter intervals with the environment variable
// VANTILE_SAVE_TIMING="<retry>,<longest>" in milliseconds, read once (an older form with a third
// field in front, "<unused>,<retry>,<longest>", is read too).
struct SaveTiming {
    std::chrono::milliseconds retryInterval{1000};
    std::chrono::milliseconds longestRetryInterval{4000};
    // A later attempt, made from the event loop, waits no longer than this for the lock.
    static constexpr std::chrono::milliseconds retryPatience{100};

    static const SaveTiming &current();
    // The wait before the next attempt of a save: while another process holds the lock, the
    // retry interval; after the given number of attempts in a row that failed otherwise, twice
    // as long for each up to the longest.
    std::chrono::milliseconds retryAfter(bool held, int failures) const;
};

// A lock file that keeps other processes (and other objects of this one) out of a short step,
// such as the save of a file, together with QLockFile (and so QSettings) on the same path.
//
// The lock is the kernel's: its holder holds an exclusive flock() on the lock file from before
// the file appears under its name until after it is gone, and the kernel lets go of it the moment
// the holder ends, however it ends. The file names its holder as QLockFile writes it (process id,
// program, host, machine and boot ids), then a line that marks it as ours, which QLockFile does
// not read.
//
// A lock file of ours is held exactly as long as its kernel lock: a holder that is alive keeps
// it, running or stopped, however long it takes, whatever the file names. Any other lock file
// (QLockFile's, an empty or half-written one, another program's) is first judged as QLockFile
// judges it, without locking it even for a moment: it counts as left behind only when QLockFile
// would count it stale (the process it names here no longer runs that program, or it is older
// than QLockFile's 30 seconds) and its kernel lock can be had. A QLockFile holder holds no kernel
// lock between making its file and locking it, nor between unlocking and removing it.
// A lock file left behind is removed under its kernel lock, as QLockFile removes one, and a new
// one is made; none is ever written into. Nothing is opened through a link.
class FileLock
{
public:
    enum class Result {
        Locked,
        // Held by another holder that is alive.
        Held,
        // No lock file can be made here (a folder that takes no new file, a full disk).
        Unavailable,
        // Something other than a plain file stands at the lock's name (a symbolic link, dangling
        // or not, a folder, a pipe): nothing is opened through it, nor written into it.
        NotAFile,
    };

    explicit FileLock(const QString &path);
    ~FileLock();

    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Tries to take the lock until the deadline, looking for it every couple of milliseconds (a
    // holder keeps it for milliseconds; QLockFile::tryLock(timeout) waits ever longer between its
    // attempts and so misses the short moments in which busy holders leave it free).
    Result lock(QDeadlineTimer deadline);
    bool isLocked() const;
    // Whether the lock file this holder made still stands at its name: nobody removed or
    // replaced it meanwhile. A holder checks it before it replaces what the lock keeps.
    bool isStillHeld() const;
    void unlock();

private:
    Result tryLock();
    // Removes "<lock>.rmlock" where a holder killed while removing a lock file left it.
    void removeLeftRemovalMark();
    // A new lock file under the path, locked; its descriptor, or -1 with why not (Held: there is
    // one already).
    int createLocked(const QByteArray &path, Result *result);

    QString m_path;
    int m_fd = -1;
};

}
