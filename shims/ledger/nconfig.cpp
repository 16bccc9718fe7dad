#include "nconfig.h"
#include "ledger_debug.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>
#include <QThread>

#include <atomic>
#include <optional>

Q_LOGGING_CATEGORY(LEDGER, "noven.ledger", QtWarningMsg)

namespace
{
// group -> key -> value; an empty optional marks a deleted entry.
using Changes = QMap<QString, QMap<QString, std::optional<QVariant>>>;

// How long a sync waits for another process's sync of the same file. A sync holds the lock
// for milliseconds; one held longer is a lock nobody releases (a crashed writer's in a folder
// that turned read-only, another machine's in a shared home), and the sync goes ahead without.
constexpr qint64 lockPatienceMs = 250;
constexpr qint64 lockPollMs = 2;

QString settingsKey(const QString &group, const QString &key)
{
    return group.isEmpty() ? key : group + QLatin1Char('/') + key;
}

const std::optional<QVariant> *findChange(const Changes &changes, const QString &group, const QString &key)
{
    const auto g = changes.constFind(group);
    if (g == changes.cend())
        return nullptr;
    const auto k = g->constFind(key);
    return k == g->cend() ? nullptr : &*k;
}

// Not QLockFile::lock(), which waits without limit, nor tryLock(timeout), which sleeps ever
// longer between its attempts (100 ms, 200 ms, 400 ms ...) and so misses the short moments in
// which busy writers leave the lock free.
bool lockWithin(QLockFile &lock, qint64 patienceMs)
{
    const QDeadlineTimer deadline(patienceMs);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        QThread::msleep(qMin(lockPollMs, deadline.remainingTime()));
    }
    return true;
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

// Replaces the file at once where its folder allows; a folder that takes no new files may
// still hold a writable file, which is then written in place.
bool writeText(const QString &path, const QByteArray &text)
{
    QSaveFile replacement(path);
    if (replacement.open(QIODevice::WriteOnly))
        return replacement.write(text) == text.size() && replacement.commit();
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(text) == text.size() && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

// QSettings reads and writes the INI text, but never at the file's own path: it keeps what it
// read of a path for every QSettings of that path in the process and reads the file again only
// when its size or time stamp changed, which another writer can leave as they were (a save of
// equal length in the same millisecond, a file system with coarse time stamps, `cp -p`); and
// it waits for its lock of the file without limit. Each text is handed to it as a copy under a
// name this process never used before, so that it reads exactly that text.
std::unique_ptr<QTemporaryFile> copyOf(const QByteArray &text)
{
    static std::atomic<quint64> copies{0};
    auto copy = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/ledger-%1-XXXXXX").arg(++copies));
    if (!copy->open() || copy->write(text) != text.size() || !copy->flush())
        return {};
    return copy;
}

// What the text holds, or null when no copy of it could be made. The settings are only read
// from: they hold what they read, and never look at the copy again.
std::unique_ptr<QSettings> parsed(const QByteArray &text)
{
    const std::unique_ptr<QTemporaryFile> copy = copyOf(text);
    return copy ? std::make_unique<QSettings>(copy->fileName(), QSettings::IniFormat) : nullptr;
}

// The text with the changes made, or nothing when they could not be written into it.
std::optional<QByteArray> merged(const QByteArray &text, const Changes &changes)
{
    const std::unique_ptr<QTemporaryFile> copy = copyOf(text);
    if (!copy)
        return std::nullopt;
    QSettings writer(copy->fileName(), QSettings::IniFormat);
    for (auto g = changes.cbegin(); g != changes.cend(); ++g) {
        for (auto k = g->cbegin(); k != g->cend(); ++k) {
            const QString key = settingsKey(g.key(), k.key());
            if (k->has_value())
                writer.setValue(key, **k);
            else
                writer.remove(key);
        }
    }
    writer.sync();
    std::optional<QByteArray> result = readText(copy->fileName());
    // A status, once set, sticks: after a parse error (found as late as the write) a failed
    // write would go unreported. QSettings never writes text it cannot parse, so an unchanged
    // text means the write failed.
    const QSettings::Status status = writer.status();
    const bool written = status == QSettings::NoError || (status == QSettings::FormatError && result != text);
    return written ? result : std::nullopt;
}
}

class NConfigPrivate
{
public:
    // Takes the text as what the file holds.
    void load(const QByteArray &newText)
    {
        text = newText;
        stored = parsed(text);
        if (!stored || stored->status() != QSettings::NoError)
            qCWarning(LEDGER) << "Could not read the configuration file" << filePath << "- using defaults";
    }

    QString filePath;
    NConfig::OpenFlags openFlags;
    // The file's text as last read or written here, and what it holds (null when even that
    // could not be read).
    QByteArray text;
    std::unique_ptr<QSettings> stored;
    Changes pending;
    Changes volatileChanges;
};

NConfig::NConfig(const QString &fileName, OpenFlags flags, QStandardPaths::StandardLocation location)
    : d(new NConfigPrivate)
{
    const QString name = fileName.isEmpty() ? QCoreApplication::applicationName() + QLatin1String("rc") : fileName;
    d->filePath = QDir::isAbsolutePath(name) ? name : QStandardPaths::writableLocation(location) + QLatin1Char('/') + name;
    d->filePath = QDir::cleanPath(d->filePath);
    d->openFlags = flags;
    const std::optional<QByteArray> text = readText(d->filePath);
    d->load(text.value_or(QByteArray()));
    if (!text)
        qCWarning(LEDGER) << "Could not read the configuration file" << d->filePath << "- using defaults";
}

NConfig::~NConfig()
{
    sync();
}

bool NConfig::isDirty() const
{
    return !d->pending.isEmpty();
}

bool NConfig::sync()
{
    if (d->pending.isEmpty())
        return true;

    // The lock QSettings takes to write the file: no other writer of the file, this library or
    // QSettings itself, writes between what is read here and what is written.
    QLockFile lock(d->filePath + QLatin1String(".lock"));
    const bool folder = QDir().mkpath(QFileInfo(d->filePath).absolutePath());
    if (folder && !lockWithin(lock, lockPatienceMs))
        qCDebug(LEDGER) << "Writing without a lock on" << d->filePath;
    // What the file holds now, whatever its size and time stamp say.
    const std::optional<QByteArray> text = folder ? readText(d->filePath) : std::nullopt;
    const std::optional<QByteArray> result = text ? merged(*text, d->pending) : std::nullopt;
    if (!result || !writeText(d->filePath, *result)) {
        // The changes stay pending for the next attempt.
        qCWarning(LEDGER) << "Could not write the configuration file" << d->filePath;
        return false;
    }
    d->load(*result);
    d->pending.clear();
    return true;
}

void NConfig::reload()
{
    // Read as it is, whatever its size and time stamp say: another writer may have left both
    // as they were.
    const std::optional<QByteArray> text = readText(d->filePath);
    if (!text)
        qCWarning(LEDGER) << "Could not read the configuration file" << d->filePath;
    else if (*text != d->text)
        d->load(*text);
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
    QStringList groups;
    const QStringList stored = d->stored ? d->stored->childGroups() : QStringList();
    for (const QString &group : stored) {
        if (groupHasEntries(group))
            groups.append(group);
    }
    for (const Changes *changes : {&d->pending, &d->volatileChanges}) {
        for (auto g = changes->cbegin(); g != changes->cend(); ++g) {
            if (!groups.contains(g.key()) && groupHasEntries(g.key()))
                groups.append(g.key());
        }
    }
    return groups;
}

QVariant NConfig::entry(const QString &group, const QString &key) const
{
    for (const Changes *changes : {&d->volatileChanges, &d->pending}) {
        if (const auto change = findChange(*changes, group, key))
            return change->value_or(QVariant());
    }
    const QVariant stored = d->stored ? d->stored->value(settingsKey(group, key)) : QVariant();
    if (stored.typeId() == QMetaType::QStringList || stored.typeId() == QMetaType::QString)
        return stored;
    // Anything else is not ours ("@Invalid()", "@Rect(...)", ...): read what text it has.
    return stored.canConvert<QString>() ? QVariant(stored.toString()) : QVariant();
}

void NConfig::putEntry(const QString &group, const QString &key, const QVariant &value, WriteConfigFlags flags)
{
    if (flags & Persistent) {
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
    QStringList keys;
    if (d->stored) {
        if (!group.isEmpty())
            d->stored->beginGroup(group);
        keys = d->stored->allKeys();
        if (!group.isEmpty())
            d->stored->endGroup();
    }
    for (const Changes *changes : {&d->pending, &d->volatileChanges}) {
        const auto g = changes->constFind(group);
        if (g == changes->cend())
            continue;
        for (auto k = g->cbegin(); k != g->cend(); ++k) {
            if (k->has_value()) {
                if (!keys.contains(k.key()))
                    keys.append(k.key());
            } else {
                keys.removeAll(k.key());
            }
        }
    }
    return !keys.isEmpty();
}
