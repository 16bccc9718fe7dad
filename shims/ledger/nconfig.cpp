#include "nconfig.h"
#include "ledger_debug.h"
#include "nconfig_p.h"
#include "pendingwrites.h"

#include <filelock.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(LEDGER, "noven.ledger", QtWarningMsg)

namespace
{
QString settingsKey(const QString &group, const QString &key)
{
    if (group.isEmpty())
        return key;
    QString result;
    result.reserve(group.size() + 1 + key.size());
    result += group;
    result += QLatin1Char('/');
    result += key;
    return result;
}

const std::optional<QVariant> *findChange(const NConfigPrivate::Changes &changes, const QString &group, const QString &key)
{
    const auto g = changes.constFind(group);
    if (g == changes.cend())
        return nullptr;
    const auto k = g->constFind(key);
    return k == g->cend() ? nullptr : &*k;
}

// The file's text; empty for a missing file, nothing when the file is there but cannot be read.
std::optional<QByteArray> readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.exists() ? std::nullopt : std::optional<QByteArray>(QByteArray());
    QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return text;
}

// The file a path names, through its symbolic links: a configuration kept elsewhere and linked
// into place stays where it is, and stays linked.
QString resolved(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 64 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

const QString newFileInfix = QStringLiteral(".new-");

// A new file beside the target holding the text, known to be on disk; its path, or nothing.
// Not QSaveFile: the file must be looked at again between writing the new text and renaming it
// into place, and Qt 6.4's QSaveFile commits a write that failed on a full disk (an empty file
// then takes the file's place).
QString writeBeside(const QString &target, const QByteArray &text, QString *reason)
{
    const QString path = target + newFileInfix
        + QStringLiteral("%1-%2")
              .arg(QCoreApplication::applicationPid())
              .arg(quint32(QRandomGenerator::global()->generate()), 8, 16, QLatin1Char('0'));
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        *reason = QStringLiteral("no new file can be made beside it (%1)").arg(errorText(errno));
        return {};
    }
    struct stat status = {};
    if (::stat(QFile::encodeName(target).constData(), &status) == 0)
        ::fchmod(fd, status.st_mode & 07777);
    bool written = true;
    for (qsizetype done = 0; written && done < text.size();) {
        const ssize_t count = ::write(fd, text.constData() + done, size_t(text.size() - done));
        if (count > 0)
            done += count;
        else
            written = count < 0 && errno == EINTR;
    }
    written = written && ::fsync(fd) == 0;
    const int error = errno;
    written = ::close(fd) == 0 && written;
    if (!written) {
        *reason = QStringLiteral("its new text cannot be written (%1)").arg(errorText(error ? error : errno));
        ::unlink(name.constData());
        return {};
    }
    return path;
}

// A rename is on disk once its folder is.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The new files that earlier holders of the lock, killed while they wrote, left beside the
// target unfinished. Removed by whoever holds the lock, before it reads the target.
void removeUnfinished(const QFileInfo &target)
{
    const QFileInfoList files =
        target.dir().entryInfoList({target.fileName() + newFileInfix + u'*'}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &file : files)
        QFile::remove(file.filePath());
}

IniDocument::Changes flattened(const NConfigPrivate::Changes &changes)
{
    IniDocument::Changes result;
    for (auto g = changes.cbegin(); g != changes.cend(); ++g) {
        // The keys come in their order (but where a group's name begins another's, "a" and
        // "a b"): each is put in after the last as the place to try first.
        for (auto k = g->cbegin(); k != g->cend(); ++k)
            result.insert(result.cend(), settingsKey(g.key(), k.key()), *k);
    }
    return result;
}
}

void NConfigPrivate::load(const QByteArray &newText, bool warn)
{
    text = newText;
    stored = IniDocument::parsed(text, filePath);
    if (warn && !stored.isWellFormed())
        qCWarning(LEDGER) << "Could not read all of the configuration file" << filePath << "- using defaults for what it could not read";
}

NConfigPrivate::Outcome NConfigPrivate::write(QDeadlineTimer lockDeadline, bool makeFolder, QString *reason,
                                              const std::function<bool()> &mayWrite)
{
    const QString target = resolved(filePath);
    const QFileInfo info(target);
    if (!makeFolder && !QFileInfo(info.absolutePath()).isDir()) {
        *reason = QStringLiteral("its folder is gone");
        return Outcome::Failed;
    }
    if (!QDir().mkpath(info.absolutePath())) {
        *reason = QStringLiteral("its folder cannot be made");
        return Outcome::Failed;
    }
    if (info.exists() && !info.isWritable()) {
        *reason = QStringLiteral("it is read-only");
        return Outcome::Failed;
    }
    // The lock QSettings takes to write the file: no other writer of the file, this library or
    // QSettings itself, writes between what is read here and what is written.
    Vantile::FileLock lock(filePath + QLatin1String(".lock"));
    const IniDocument::Changes changes = flattened(pending);
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (!lock.isLocked()) {
            switch (lock.lock(lockDeadline)) {
            case Vantile::FileLock::Result::Locked:
                break;
            case Vantile::FileLock::Result::Held:
                *reason = QStringLiteral("another process is writing it");
                return Outcome::Deferred;
            case Vantile::FileLock::Result::Unavailable:
                *reason = QStringLiteral("no lock can be made beside it");
                return Outcome::Failed;
            case Vantile::FileLock::Result::NotAFile:
                *reason = QStringLiteral("its lock %1 is not a plain file").arg(filePath + QLatin1String(".lock"));
                return Outcome::Failed;
            }
            removeUnfinished(info);
        }
        // What the file holds now, whatever its size and time stamp say.
        const std::optional<QByteArray> base = readText(target);
        if (!base) {
            *reason = QStringLiteral("it cannot be read");
            return Outcome::Failed;
        }
        const std::optional<QByteArray> result = IniDocument::parsed(*base).withChanges(changes);
        if (!result) {
            *reason = QStringLiteral("the changes cannot be written into its text");
            return Outcome::Failed;
        }
        const QString written = writeBeside(target, *result, reason);
        if (written.isEmpty())
            return Outcome::Failed;
        // A writer that does not keep to the lock may have written meanwhile: these changes then
        // go into what it wrote.
        if (readText(target) != base) {
            QFile::remove(written);
            continue;
        }
        // A lock removed from under its holder (by hand, or by a peer that took it for left
        // behind) keeps nobody out any more: whoever holds it now writes, this holder does not.
        if (!lock.isStillHeld()) {
            QFile::remove(written);
            *reason = QStringLiteral("its lock was taken away while it was written");
            return Outcome::Deferred;
        }
        if (mayWrite && !mayWrite()) {
            QFile::remove(written);
            *reason = QStringLiteral("what it was written under no longer holds");
            return Outcome::Deferred;
        }
        if (::rename(QFile::encodeName(written).constData(), QFile::encodeName(target).constData()) != 0) {
            const int error = errno;
            QFile::remove(written);
            *reason = QStringLiteral("it cannot be replaced (%1)").arg(errorText(error));
            return Outcome::Failed;
        }
        syncFolder(info.absolutePath());
        load(*result, false);
        pending.clear();
        return Outcome::Written;
    }
    *reason = QStringLiteral("it keeps changing while it is written");
    return Outcome::Failed;
}

bool NConfigPrivate::sync(NConfig *q, QDeadlineTimer lockDeadline, bool later)
{
    if (pending.isEmpty())
        return true;
    QString reason;
    const Outcome outcome = write(lockDeadline, !later, &reason);
    if (outcome == Outcome::Written) {
        lastOutcome = outcome;
        lastReason.clear();
        return true;
    }
    // Once for every cause, not for every attempt.
    if (outcome != lastOutcome || reason != lastReason) {
        if (outcome == Outcome::Deferred)
            qCWarning(LEDGER).noquote() << "Could not write the configuration file" << filePath + u':' << reason
                                        << "- its changes stay pending and are written later";
        else
            qCWarning(LEDGER).noquote() << "Could not write the configuration file" << filePath + u':' << reason
                                        << "- its changes stay pending";
    }
    lastOutcome = outcome;
    lastReason = reason;
    PendingWrites::schedule(q, outcome == Outcome::Deferred ? PendingWrites::Kind::Deferred : PendingWrites::Kind::Failed);
    return false;
}

NConfig::NConfig(const QString &fileName, OpenFlags flags, QStandardPaths::StandardLocation location)
    : d(new NConfigPrivate)
{
    const QString name = fileName.isEmpty() ? QCoreApplication::applicationName() + QLatin1String("rc") : fileName;
    d->filePath = QDir::isAbsolutePath(name) ? name : QStandardPaths::writableLocation(location) + QLatin1Char('/') + name;
    d->filePath = QDir::cleanPath(d->filePath);
    d->openFlags = flags;
    const std::optional<QByteArray> text = readText(d->filePath);
    d->load(text.value_or(QByteArray()), true);
    if (!text)
        qCWarning(LEDGER) << "Could not read the configuration file" << d->filePath << "- using defaults";
}

NConfig::NConfig(std::unique_ptr<NConfigPrivate> state)
    : d(std::move(state))
{
}

NConfig::~NConfig()
{
    PendingWrites::forget(this);
    if (!d || d->pending.isEmpty())
        return;
    if (!d->sync(this, QDeadlineTimer(Ledger::syncPatience)))
        qCWarning(LEDGER) << "Changes to the configuration file" << d->filePath << "are lost: they could not be written";
    PendingWrites::forget(this);
}

bool NConfig::isDirty() const
{
    return !d->pending.isEmpty();
}

bool NConfig::sync()
{
    return d->sync(this, QDeadlineTimer(Ledger::syncPatience));
}

NConfig::SyncResult NConfig::trySync(QDeadlineTimer lockDeadline, QString *reason)
{
    return trySync(lockDeadline, reason, {});
}

NConfig::SyncResult NConfig::trySync(QDeadlineTimer lockDeadline, QString *reason, const std::function<bool()> &mayWrite)
{
    if (d->pending.isEmpty())
        return SyncResult::Written;
    QString why;
    switch (d->write(lockDeadline, true, &why, mayWrite)) {
    case NConfigPrivate::Outcome::Written:
        return SyncResult::Written;
    case NConfigPrivate::Outcome::Deferred:
        if (reason)
            *reason = why;
        return SyncResult::Held;
    case NConfigPrivate::Outcome::Failed:
        break;
    }
    if (reason)
        *reason = why;
    return SyncResult::Failed;
}

void NConfig::discardChanges()
{
    d->pending.clear();
    PendingWrites::forget(this);
}

void NConfig::discardChange(const QString &group, const QString &key)
{
    const auto g = d->pending.find(group);
    if (g == d->pending.end())
        return;
    g->remove(key);
    if (g->isEmpty())
        d->pending.erase(g);
    if (d->pending.isEmpty())
        PendingWrites::forget(this);
}

std::weak_ptr<const void> NConfig::lifetime() const
{
    return d->alive;
}

void NConfig::reload()
{
    // Read as it is, whatever its size and time stamp say: another writer may have left both
    // as they were.
    const std::optional<QByteArray> text = readText(d->filePath);
    if (!text)
        qCWarning(LEDGER) << "Could not read the configuration file" << d->filePath;
    else if (*text != d->text)
        d->load(*text, true);
}

QString NConfig::name() const
{
    return d->filePath;
}

NConfig::OpenFlags NConfig::openFlags() const
{
    return d->openFlags;
}

QStringList NConfig::groupList() const
{
    // In the order of the keys, those of a group come one after the other.
    QStringList stored;
    for (const QString &key : d->stored.keys()) {
        const qsizetype slash = key.indexOf(u'/');
        if (slash > 0 && (stored.isEmpty() || QStringView(key).left(slash) != stored.constLast()))
            stored.append(key.left(slash));
    }
    stored.sort();
    stored.removeDuplicates();
    QStringList groups;
    for (const QString &group : std::as_const(stored)) {
        if (groupHasEntries(group))
            groups.append(group);
    }
    for (const NConfigPrivate::Changes *changes : {&d->pending, &d->volatileChanges}) {
        for (auto g = changes->cbegin(); g != changes->cend(); ++g) {
            if (!groups.contains(g.key()) && groupHasEntries(g.key()))
                groups.append(g.key());
        }
    }
    return groups;
}

QVariant NConfig::entry(const QString &group, const QString &key) const
{
    for (const NConfigPrivate::Changes *changes : {&d->volatileChanges, &d->pending}) {
        if (const auto change = findChange(*changes, group, key))
            return change->value_or(QVariant());
    }
    const QVariant stored = d->stored.value(group, key);
    if (stored.typeId() == QMetaType::QStringList || stored.typeId() == QMetaType::QString)
        return stored;
    // Anything else is not ours ("@Invalid()", "@Rect(...)", ...): read what text it has.
    return stored.canConvert<QString>() ? QVariant(stored.toString()) : QVariant();
}

void NConfig::putEntry(const QString &group, const QString &key, const QVariant &value, WriteConfigFlags flags)
{
    if (flags & Persistent) {
        // The latest write, whatever its value: another process may have changed the entry since
        // it was read.
        d->volatileChanges[group].remove(key);
        d->pending[group][key] = value;
    } else {
        d->volatileChanges[group][key] = value;
    }
}

void NConfig::removeEntry(const QString &group, const QString &key, WriteConfigFlags flags)
{
    if (flags & Persistent) {
        d->volatileChanges[group].remove(key);
        d->pending[group][key] = std::nullopt;
    } else {
        d->volatileChanges[group][key] = std::nullopt;
    }
}

bool NConfig::groupHasEntries(const QString &group) const
{
    // What this object changed counts over what the file holds: of volatile changes first.
    const auto changesOf = [this, &group](const NConfigPrivate::Changes &changes) {
        const auto g = changes.constFind(group);
        return g == changes.cend() ? nullptr : &*g;
    };
    const auto *volatileChanges = changesOf(d->volatileChanges);
    const auto *pending = changesOf(d->pending);
    for (const auto *changes : {volatileChanges, pending}) {
        if (!changes)
            continue;
        for (auto k = changes->cbegin(); k != changes->cend(); ++k) {
            Ledger::lookAt();
            if (k->has_value() && (changes == volatileChanges || !volatileChanges || !volatileChanges->contains(k.key())))
                return true;
        }
    }
    return d->stored.hasEntriesIn(group, [&](const QString &key) {
        for (const auto *changes : {volatileChanges, pending}) {
            if (!changes)
                continue;
            const auto change = changes->constFind(key);
            if (change != changes->cend())
                return change->has_value();
        }
        return true;
    });
}
