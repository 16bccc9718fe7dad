#include "shortcutsaves.h"

#include "statefulapp_debug.h"

#include <filelock.h>
#include <nconfiggroup.h>
#include <nsharedconfig.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using Choice = ShortcutSaves::Choice;

namespace
{
// Held by the instance whose save is under way: nothing others save comes between what it reads
// and what it writes. Not the lock of the configuration file itself: the write takes that one.
QString lockPath(const QString &file)
{
    return file + QLatin1String(".shortcuts.lock");
}

// When the choices now in the file were made, by action name in the entries' group: noted by a
// save that lands while other instances wait, for their choices to be told from these.
QString timesPath(const QString &file)
{
    return file + QLatin1String(".shortcuts-chosen");
}

// An empty file on which every instance whose choices wait to be saved holds a shared lock.
QString waitingPath(const QString &file)
{
    return file + QLatin1String(".shortcuts-waiting");
}

// How long an instance tries to hold the mark while another looks whether anybody holds it
// (which takes it microseconds).
constexpr qint64 markPatienceMs = 50;

// Whether the application's event loop has ended: it makes no later attempt any more.
bool &applicationQuit()
{
    static bool quit = false;
    return quit;
}

void watchApplication()
{
    static QPointer<QCoreApplication> watched;
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || watched == application)
        return;
    watched = application;
    applicationQuit() = false;
    QObject::connect(application, &QCoreApplication::aboutToQuit, application, [] {
        applicationQuit() = true;
    });
}

// Whether a later attempt will be made from the event loop.
bool eventLoopRetries()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application && !QCoreApplication::closingDown() && !applicationQuit() && QThread::currentThread() == application->thread();
}

int flockRetrying(int fd, int operation)
{
    int result;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result;
}

bool isPlainFile(int fd)
{
    struct stat status = {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// The same file, still under that name: not removed, nor replaced, since it was opened.
bool isAtPath(int fd, const QByteArray &path)
{
    struct stat own = {};
    struct stat there = {};
    return ::fstat(fd, &own) == 0 && own.st_nlink > 0 && ::stat(path.constData(), &there) == 0 && there.st_dev == own.st_dev
        && there.st_ino == own.st_ino;
}

// This instance's shared lock on the mark of a file's waiting saves.
class WaitingMark
{
public:
    explicit WaitingMark(const QString &file)
        : m_path(QFile::encodeName(waitingPath(file)))
    {
    }

    ~WaitingMark()
    {
        release();
    }

    WaitingMark(const WaitingMark &) = delete;
    WaitingMark &operator=(const WaitingMark &) = delete;

    // Holds the mark under its name, making it when missing. One removed while this instance
    // opened it (nobody held it) is made again.
    bool hold()
    {
        if (m_fd >= 0)
            return true;
        const QDeadlineTimer deadline(markPatienceMs);
        for (;;) {
            // Never through a link: its target, or a file made where it points, is nobody's mark.
            const int fd = ::open(m_path.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
            if (fd < 0)
                return false;
            if (!isPlainFile(fd)) {
                ::close(fd);
                return false;
            }
            bool held = false;
            for (;;) {
                if (flockRetrying(fd, LOCK_SH | LOCK_NB) == 0) {
                    held = true;
                    break;
                }
                if (errno != EWOULDBLOCK || deadline.hasExpired())
                    break;
                QThread::msleep(1);
            }
            if (held && isAtPath(fd, m_path)) {
                m_fd = fd;
                return true;
            }
            ::close(fd);
            if (!held || deadline.hasExpired())
                return false;
        }
    }

    void release()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    QByteArray m_path;
    int m_fd = -1;
};

// Whether any instance waits to save into the file (this one's own marks count too). When none
// does, the mark goes: one left by a waiter that ended holds nothing. A mark that cannot be
// looked at counts as held.
bool anyoneWaiting(const QString &file)
{
    const QByteArray path = QFile::encodeName(waitingPath(file));
    // Not blocking: something else in its place (a pipe) must not hold the caller up. Nor through
    // a link, which is no mark either.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return errno != ENOENT;
    bool waiting = true;
    if (isPlainFile(fd) && flockRetrying(fd, LOCK_EX | LOCK_NB) == 0) {
        waiting = false;
        // Removed while held: whoever opened it meanwhile finds it gone once it holds it.
        if (isAtPath(fd, path))
            ::unlink(path.constData());
    }
    ::close(fd);
    return waiting;
}

bool exists(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 || errno != ENOENT;
}

bool isPlainFileAt(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// Why the times file cannot be used; empty when it can (also when it is not there). A link is
// not used, whatever it points to: the times are read and written only in a file of their own.
QString timesProblem(const QString &path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT ? QString() : QStringLiteral("it cannot be looked at");
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("it is not a plain file");
    const QFileInfo info(path);
    if (!info.isReadable())
        return QStringLiteral("it cannot be read");
    if (!info.isWritable())
        return QStringLiteral("it is read-only");
    if (info.size() > ShortcutSaves::largestTimesFile)
        return QStringLiteral("it is larger than %1 bytes").arg(ShortcutSaves::largestTimesFile);
    return {};
}

// The times file of a save, opened at its first use. Written only while the lock of the saves
// still is the save's own (mayWrite()).
class Times
{
public:
    Times(const QString &file, std::function<bool()> mayWrite)
        : m_path(timesPath(file))
        , m_mayWrite(std::move(mayWrite))
    {
    }

    // Null when the times cannot be used, with why.
    NConfig *config()
    {
        if (!m_looked) {
            m_looked = true;
            m_problem = timesProblem(m_path);
            if (m_problem.isEmpty())
                m_config.emplace(m_path, NConfig::SimpleConfig);
        }
        return m_config ? &*m_config : nullptr;
    }

    QString problem() const
    {
        return m_problem;
    }

    // Notes when the choices named were made; false, with why, when they could not be noted.
    bool note(const QString &group, const ShortcutSaves::Choices &choices, const QStringList &names)
    {
        NConfig *times = config();
        if (!times)
            return false;
        NConfigGroup entries(times, group);
        for (const QString &name : names)
            entries.writeEntry(name, QString::number(choices.value(name).madeAt), NConfig::Persistent);
        if (times->trySync(QDeadlineTimer(Vantile::SaveTiming::retryPatience), &m_problem, m_mayWrite) == NConfig::SyncResult::Written)
            return true;
        times->discardChanges();
        return false;
    }

    // Nobody waits: no time noted is of use to anyone. A writer of the times killed while it
    // wrote them left its lock and its unfinished new file beside them: a sync of the times takes
    // that lock over and removes what it left, then the times go. Only a file of the times' own
    // goes, no link nor anything else in its place.
    void forget(const QString &group)
    {
        const bool there = exists(m_path);
        if (there && !isPlainFileAt(m_path))
            return;
        if (exists(m_path + QLatin1String(".lock"))) {
            if (NConfig *times = config()) {
                NConfigGroup(times, group).deleteEntry(QStringLiteral("-"), NConfig::Persistent);
                const bool cleared = times->trySync(QDeadlineTimer(0), nullptr, m_mayWrite) == NConfig::SyncResult::Written;
                times->discardChanges();
                if (!cleared)
                    return;
            }
        }
        if (isPlainFileAt(m_path) && m_mayWrite())
            QFile::remove(m_path);
    }

private:
    QString m_path;
    std::function<bool()> m_mayWrite;
    bool m_looked = false;
    QString m_problem;
    std::optional<NConfig> m_config;
};

enum class Order {
    Earlier,
    Later,
    Unknown,
};

// Whether the choice was made after the one the entry holds now. A save of shortcuts left
// unchanged here is the earliest. An entry whose time is not noted was written by a program that
// notes none, and counts as the latest.
Order orderOf(const Choice &choice, const QString &group, const QString &name, Times &times)
{
    if (choice.madeAt <= 0)
        return Order::Earlier;
    NConfig *config = times.config();
    if (!config)
        return Order::Unknown;
    bool known = false;
    const qint64 other = NConfigGroup(config, group).readEntry(name, QString()).toLongLong(&known);
    if (!known)
        return Order::Earlier;
    return other < choice.madeAt ? Order::Later : Order::Earlier;
}

void warnUnordered(const QString &file, const QString &why, const QStringList &names)
{
    qCWarning(STATEFULAPP).noquote() << "The order of the shortcuts saved in" << file
                                     << "against other instances' choices cannot be kept:" << why + u':' << names.join(QLatin1String(", "));
}
}

class ShortcutSavesPrivate
{
public:
    // By file and group, the choices by action name.
    struct PendingSave {
        QString file;
        QString group;
        ShortcutSaves::Choices choices;
        NConfig::WriteConfigFlags flags;
        // The configuration the save was last asked for, used only while it is there: it may be
        // gone by the time the save lands.
        NConfig *handed = nullptr;
        std::weak_ptr<const void> handedLifetime;
    };

    enum class Cause {
        // Another instance holds the lock of the saves.
        Saving,
        // Another process writes the configuration file.
        Writing,
        // The lock of the saves was removed from under this instance while it saved: another
        // instance may save now.
        LockLost,
        NoLock,
        // Something other than a plain file stands at the name of the lock of the saves.
        NotAFile,
        Failed,
    };

    // What a save came to, told to the listener once it is over.
    struct Outcome {
        QString where;
        ShortcutSaves::Choices landed;
        QMap<QString, QString> gaveWay;
    };

    explicit ShortcutSavesPrivate(ShortcutSaves::Listener listener)
        : listener(std::move(listener))
    {
        retryTimer.setSingleShot(true);
    }

    bool waitsFor(const QString &file) const
    {
        return std::any_of(pending.cbegin(), pending.cend(), [&file](const PendingSave &save) {
            return save.file == file;
        });
    }

    void holdMark(const QString &file)
    {
        auto &mark = marks[file];
        if (!mark)
            mark = std::make_unique<WaitingMark>(file);
        if (!mark->hold())
            qCDebug(STATEFULAPP) << "No mark of a save waiting can be held beside" << file;
    }

    void releaseMark(const QString &file)
    {
        marks.erase(file);
    }

    // The entries the choices without one were made against: those the file holds now.
    static void readMadeAgainst(PendingSave &save)
    {
        if (std::all_of(save.choices.cbegin(), save.choices.cend(), [](const Choice &choice) {
                return choice.madeAgainst.has_value();
            }))
            return;
        NConfig file(save.file, NConfig::SimpleConfig);
        const NConfigGroup group(&file, save.group);
        for (auto it = save.choices.begin(); it != save.choices.end(); ++it) {
            if (!it->madeAgainst)
                it->madeAgainst = group.readEntry(it.key(), QString());
        }
    }

    // The configuration the save was asked for reads the entries as the file holds them now.
    // Those written reach it as writes with their flags; nothing of them stays pending in it.
    static void refresh(NConfig *config, const PendingSave &done, const QStringList &written, const QStringList &settled)
    {
        if (!config)
            return;
        config->reload();
        NConfigGroup group(config, done.group);
        for (const QString &name : written) {
            const QString entry = done.choices.value(name).entry;
            if (entry.isEmpty())
                group.deleteEntry(name, done.flags);
            else
                group.writeEntry(name, entry, done.flags);
        }
        for (const QString &name : settled)
            config->discardChange(done.group, name);
    }

    // A configuration handed to a save that went before the save landed later, from the event
    // loop, and another one that took its place: reads the entries as the file holds them the
    // next time it is handed.
    void refreshHanded(NConfig *config)
    {
        const auto found = unrefreshed.constFind(config);
        if (found == unrefreshed.cend())
            return;
        const QString file = *found;
        unrefreshed.erase(found);
        if (config->name() == file)
            config->reload();
    }

    void attempt(const QString &where, QDeadlineTimer deadline, NConfig *config, bool later);
    void defer(Cause cause, const QString &file, const QString &detail);
    void tell(const Outcome &outcome);
    void saveAgain(QDeadlineTimer deadline);
    void nameUnsaved() const;
    void stopWaiting();

    ShortcutSaves::Listener listener;
    QHash<QString, PendingSave> pending;
    // Configurations handed to saves that landed once they were gone, by address, with their
    // files.
    QHash<const NConfig *, QString> unrefreshed;
    // By file: held while choices of this instance wait to be saved into it.
    std::map<QString, std::unique_ptr<WaitingMark>> marks;
    QTimer retryTimer;
    // Attempts in a row that failed for another reason than a lock held.
    int failures = 0;
    QString lastWarning;
    // The application quits, or the owner goes: what cannot be saved then is not saved.
    bool quitting = false;
    bool savedWhileQuitting = false;
};

// Writes the choices pending for a file and group, or nothing: without the lock of the
// instances' saves nothing is read, compared or written, and they are written later. A choice
// made against an entry that another instance changed since gives way to that change when it
// was made later. An entry counts as saved once it is on disk.
void ShortcutSavesPrivate::attempt(const QString &where, QDeadlineTimer deadline, NConfig *config, bool later)
{
    const auto found = pending.find(where);
    if (found == pending.end())
        return;
    PendingSave &save = *found;
    // A save made again later makes no folder: one that went meanwhile is not made again.
    const QString folder = QFileInfo(save.file).absolutePath();
    const bool ready = later ? QFileInfo(folder).isDir() : QDir().mkpath(folder);
    Vantile::FileLock lock(lockPath(save.file));
    using Result = Vantile::FileLock::Result;
    Result result = ready ? lock.lock(QDeadlineTimer(0)) : Result::Unavailable;
    if (result != Result::Locked) {
        // The save under way may land while this one waits, with choices made before these or
        // after. It notes when they were made if it finds this instance waiting once it landed:
        // the mark comes first, then what the choices were made against, the file as it is now.
        holdMark(save.file);
        readMadeAgainst(save);
        if (result == Result::Held)
            result = lock.lock(deadline);
    }
    if (result != Result::Locked) {
        const Cause cause = result == Result::Held ? Cause::Saving : result == Result::NotAFile ? Cause::NotAFile : Cause::NoLock;
        defer(cause, save.file, lockPath(save.file));
        return;
    }

    NConfig own(save.file, NConfig::SimpleConfig);
    NConfigGroup entries(&own, save.group);
    const auto stillHeld = [&lock] {
        return lock.isStillHeld();
    };
    Times times(save.file, stillHeld);
    Outcome outcome{where, {}, {}};
    QStringList written;
    QStringList unordered;
    for (auto it = save.choices.begin(); it != save.choices.end(); ++it) {
        const QString &name = it.key();
        Choice &choice = *it;
        const QString entry = entries.readEntry(name, QString());
        // Nothing waited since the choice was made: the file holds what it was made against.
        if (!choice.madeAgainst)
            choice.madeAgainst = entry;
        if (entry != *choice.madeAgainst) {
            const Order order = orderOf(choice, save.group, name, times);
            if (order == Order::Earlier) {
                qCDebug(STATEFULAPP).noquote() << "\tkeeping " + name + " = " + entry + " as stored elsewhere since";
                outcome.gaveWay.insert(name, entry);
                continue;
            }
            if (order == Order::Unknown && choice.entry != entry)
                unordered.append(name);
        }
        if (choice.entry == entry)
            continue;
        if (choice.entry.isEmpty()) {
            qCDebug(STATEFULAPP).noquote() << "\tremoving " + name + " because == default";
            entries.deleteEntry(name, save.flags);
        } else {
            qCDebug(STATEFULAPP).noquote() << "\twriting " + name + " = " + choice.entry;
            entries.writeEntry(name, choice.entry, save.flags);
        }
        written.append(name);
    }
    for (auto it = outcome.gaveWay.cbegin(); it != outcome.gaveWay.cend(); ++it)
        save.choices.remove(it.key());

    QString reason;
    // Written only while the lock of the saves is still this instance's own, checked under the
    // file's lock just before the file is replaced: once removed from under it, another instance
    // may have saved since what was compared here was read.
    const auto synced = written.isEmpty()
        ? NConfig::SyncResult::Written
        : own.trySync(QDeadlineTimer(
                          std::max<std::chrono::nanoseconds>(deadline.remainingTimeAsDuration(), Vantile::SaveTiming::retryPatience)),
                      &reason, stillHeld);
    if (synced != NConfig::SyncResult::Written) {
        const bool lost = !lock.isStillHeld();
        // Nothing of it is written by anyone else: not the library's later attempts, nor the
        // object going.
        own.discardChanges();
        // Marked before the lock goes: a save landing next notes when its choices were made.
        holdMark(save.file);
        lock.unlock();
        defer(lost ? Cause::LockLost : synced == NConfig::SyncResult::Held ? Cause::Writing : Cause::Failed, save.file, reason);
        tell(outcome);
        return;
    }

    const PendingSave done = std::move(save);
    pending.erase(found);
    outcome.landed = done.choices;
    QStringList settled = done.choices.keys();
    settled += outcome.gaveWay.keys();
    refresh(config, done, written, settled);
    if (done.handed && done.handed != config) {
        if (!done.handedLifetime.expired())
            refresh(done.handed, done, written, settled);
        else
            unrefreshed.insert(done.handed, done.file);
    }
    if (!waitsFor(done.file))
        releaseMark(done.file);
    // Others waiting may have read the file before this save landed: their choices are told from
    // these by the times noted. Once nobody waits, none is of use.
    if (anyoneWaiting(done.file)) {
        if (!written.isEmpty() && !times.note(done.group, done.choices, written))
            warnUnordered(done.file, QStringLiteral("when they were chosen cannot be noted beside it (%1)").arg(times.problem()), written);
    } else {
        times.forget(done.group);
    }
    lock.unlock();
    if (!unordered.isEmpty())
        warnUnordered(done.file,
                      QStringLiteral("these were written over other instances' saves whose times cannot be read beside it (%1)")
                          .arg(times.problem()),
                      unordered);
    if (pending.isEmpty()) {
        lastWarning.clear();
        failures = 0;
    }
    tell(outcome);
}

void ShortcutSavesPrivate::defer(Cause cause, const QString &file, const QString &detail)
{
    if (quitting) {
        // Saved once more when the owner goes.
        savedWhileQuitting = true;
        return;
    }
    const bool held = cause == Cause::Saving || cause == Cause::Writing || cause == Cause::LockLost;
    const bool retries = eventLoopRetries();
    QString reason;
    switch (cause) {
    case Cause::Saving:
        reason = QStringLiteral("another instance of the application is saving its shortcuts");
        break;
    case Cause::Writing:
        reason = QStringLiteral("another process is writing the configuration file");
        break;
    case Cause::LockLost:
        reason = QStringLiteral("the lock of its save was taken away while it saved");
        break;
    case Cause::NoLock:
        reason = QStringLiteral("no lock can be made beside the configuration file");
        break;
    case Cause::NotAFile:
        reason = QStringLiteral("its lock %1 is not a plain file").arg(detail);
        break;
    case Cause::Failed:
        reason = QStringLiteral("the configuration file cannot be written (%1)").arg(detail);
        break;
    }
    // Once for every cause, not for every attempt.
    if (reason != lastWarning) {
        qCWarning(STATEFULAPP).noquote() << "Shortcuts not saved in" << file + u':'
                                         << reason
                + (retries ? QLatin1String(" - saving them again shortly")
                           : QLatin1String(" - saving them once more as the collection goes"));
        lastWarning = reason;
    }
    failures = held ? 0 : failures + 1;
    if (!retries)
        return;
    const int wait = int(Vantile::SaveTiming::current().retryAfter(held, failures).count());
    if (!retryTimer.isActive() || retryTimer.remainingTime() > wait)
        retryTimer.start(wait);
}

void ShortcutSavesPrivate::tell(const Outcome &outcome)
{
    for (auto it = outcome.gaveWay.cbegin(); it != outcome.gaveWay.cend(); ++it) {
        if (listener.gaveWay)
            listener.gaveWay(outcome.where, it.key(), it.value());
    }
    for (auto it = outcome.landed.cbegin(); it != outcome.landed.cend(); ++it) {
        if (listener.landed)
            listener.landed(outcome.where, it.key(), it.value());
    }
}

void ShortcutSavesPrivate::saveAgain(QDeadlineTimer deadline)
{
    const QStringList wheres = pending.keys();
    for (const QString &where : wheres) {
        const auto save = pending.constFind(where);
        if (save == pending.cend())
            continue;
        // Whoever in this process reads the file through the shared configuration reads them.
        const NSharedConfig::Ptr shared = NSharedConfig::openConfig(save->file);
        attempt(where, deadline, shared.data(), true);
    }
    if (pending.isEmpty())
        lastWarning.clear();
}

// Names the choices not saved whose entries the file does not hold as they chose: one set back
// to what the file holds loses nothing.
void ShortcutSavesPrivate::nameUnsaved() const
{
    for (const PendingSave &save : pending) {
        NConfig file(save.file, NConfig::SimpleConfig);
        const NConfigGroup group(&file, save.group);
        QStringList lost;
        for (auto it = save.choices.cbegin(); it != save.choices.cend(); ++it) {
            if (group.readEntry(it.key(), QString()) != it->entry)
                lost.append(it.key());
        }
        if (!lost.isEmpty())
            qCWarning(STATEFULAPP).noquote() << "Shortcuts not saved in" << save.file + u':' << lost.join(QLatin1String(", "));
    }
}

void ShortcutSavesPrivate::stopWaiting()
{
    const auto held = std::exchange(marks, {});
    for (const auto &mark : held) {
        mark.second->release();
        anyoneWaiting(mark.first);
    }
}

ShortcutSaves::ShortcutSaves(Listener listener)
    : d(std::make_unique<ShortcutSavesPrivate>(std::move(listener)))
{
    watchApplication();
    QObject::connect(&d->retryTimer, &QTimer::timeout, [this] {
        d->saveAgain(QDeadlineTimer(Vantile::SaveTiming::retryPatience));
    });
    // What could not be saved is saved before the application quits (or the owner goes,
    // whichever comes first), waiting no longer than a save does.
    if (QCoreApplication *application = QCoreApplication::instance()) {
        QObject::connect(application, &QCoreApplication::aboutToQuit, &d->retryTimer, [this] {
            finish();
        });
    }
}

ShortcutSaves::~ShortcutSaves()
{
    d->listener = {};
    finish();
    d->stopWaiting();
}

QString ShortcutSaves::whereOf(const QString &file, const QString &group)
{
    return file + u'\n' + group;
}

void ShortcutSaves::save(NConfig *config, const QString &group, const Choices &choices, NConfig::WriteConfigFlags flags)
{
    if (!config)
        return;
    const QDeadlineTimer deadline(savePatience);
    const QString file = config->name();
    const QString where = whereOf(file, group);
    d->refreshHanded(config);
    Choices made = choices;
    if (config->isDirty() && std::any_of(made.cbegin(), made.cend(), [](const Choice &choice) {
            return !choice.madeAgainst;
        })) {
        // The sync below may wait for other writers of the file, and another instance's save
        // landing meanwhile is not what this instance knew: what the choices are made against is
        // fixed first. That is the application's own change of the entry, which the sync writes,
        // or else the entry as the file holds it now. A save landing meanwhile, of a choice made
        // earlier, is told from these by the time it notes while this instance's mark is held.
        d->holdMark(file);
        config->reload();
        const NConfigGroup entries(config, group);
        for (auto it = made.begin(); it != made.end(); ++it) {
            if (!it->madeAgainst)
                it->madeAgainst = entries.readEntry(it.key(), QString());
        }
    }
    // The application's own changes land first.
    config->sync();
    if (!made.isEmpty()) {
        ShortcutSavesPrivate::PendingSave &save = d->pending[where];
        save.file = file;
        save.group = group;
        save.flags = flags;
        save.handed = config;
        save.handedLifetime = config->lifetime();
        for (auto it = made.cbegin(); it != made.cend(); ++it) {
            qCDebug(STATEFULAPP).noquote() << "\tchose " + it.key() + " = " + it->entry + " at " + QString::number(it->madeAt);
            save.choices.insert(it.key(), *it);
        }
    }
    d->attempt(where, deadline, config, false);
}

void ShortcutSaves::refresh(NConfig *config)
{
    if (config)
        d->refreshHanded(config);
}

const ShortcutSaves::Choice *ShortcutSaves::pending(const QString &where, const QString &name) const
{
    const auto save = d->pending.constFind(where);
    if (save == d->pending.cend())
        return nullptr;
    const auto choice = save->choices.constFind(name);
    return choice == save->choices.cend() ? nullptr : &*choice;
}

void ShortcutSaves::saveAgain(QDeadlineTimer deadline)
{
    d->saveAgain(deadline);
}

void ShortcutSaves::finish()
{
    if (d->quitting && !d->savedWhileQuitting)
        return;
    d->quitting = true;
    d->savedWhileQuitting = false;
    d->retryTimer.stop();
    d->saveAgain(QDeadlineTimer(savePatience));
    d->nameUnsaved();
    d->savedWhileQuitting = false;
    d->stopWaiting();
}
