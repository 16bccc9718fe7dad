#include "nconfig.h"
#include "ledger_debug.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>

#include <optional>

Q_LOGGING_CATEGORY(LEDGER, "noven.ledger", QtWarningMsg)

namespace
{
// group -> key -> value; an empty optional marks a deleted entry.
using Changes = QMap<QString, QMap<QString, std::optional<QVariant>>>;

QString settingsKey(const QString &group, const QString &key)
{
    return group.isEmpty() ? key : group + QLatin1Char('/') + key;
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const std::optional<QVariant> *findChange(const Changes &changes, const QString &group, const QString &key)
{
    const auto g = changes.constFind(group);
    if (g == changes.cend())
        return nullptr;
    const auto k = g->constFind(key);
    return k == g->cend() ? nullptr : &*k;
}
}

class NConfigPrivate
{
public:
    QString filePath;
    NConfig::OpenFlags openFlags;
    // Reads the file as it was last synced; it is never written to, so it never syncs on its own.
    std::unique_ptr<QSettings> reader;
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
    d->reader = std::make_unique<QSettings>(d->filePath, QSettings::IniFormat);
    if (d->reader->status() != QSettings::NoError)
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

    QSettings writer(d->filePath, QSettings::IniFormat);
    const QSettings::Status readStatus = writer.status();
    if (readStatus == QSettings::AccessError || !writer.isWritable()) {
        // Checked before any change reaches QSettings: its cache is shared by every QSettings
        // of the file, and changes that failed to write would linger there.
        qCWarning(LEDGER) << "Could not write the configuration file" << d->filePath;
        return false;
    }
    // A status, once set, sticks: after a parse error a failed write would go unreported.
    // QSettings never writes text it cannot parse, so an unchanged file means the write failed.
    const QByteArray unparsable = readStatus == QSettings::FormatError ? fileContents(d->filePath) : QByteArray();

    QList<std::pair<QString, QVariant>> before;
    for (auto g = d->pending.cbegin(); g != d->pending.cend(); ++g) {
        for (auto k = g->cbegin(); k != g->cend(); ++k) {
            const QString key = settingsKey(g.key(), k.key());
            before.append({key, writer.contains(key) ? writer.value(key) : QVariant()});
            if (k->has_value())
                writer.setValue(key, **k);
            else
                writer.remove(key);
        }
    }
    writer.sync();

    const QSettings::Status status = writer.status();
    const bool written = status == QSettings::NoError || (status == QSettings::FormatError && fileContents(d->filePath) != unparsable);
    if (!written) {
        qCWarning(LEDGER) << "Could not write the configuration file" << d->filePath;
        // Take the changes back out of the shared QSettings cache; they stay pending here.
        for (const auto &[key, value] : std::as_const(before)) {
            if (value.isValid())
                writer.setValue(key, value);
            else
                writer.remove(key);
        }
        return false;
    }
    d->pending.clear();
    return true;
}

void NConfig::reload()
{
    // QSettings reads the file anew when it changed on disk since it was last read or written.
    d->reader->sync();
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
    const QStringList stored = d->reader->childGroups();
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
    const QVariant stored = d->reader->value(settingsKey(group, key));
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
    if (!group.isEmpty())
        d->reader->beginGroup(group);
    keys = d->reader->allKeys();
    if (!group.isEmpty())
        d->reader->endGroup();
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
