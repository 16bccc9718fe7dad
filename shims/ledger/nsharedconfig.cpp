#include "nsharedconfig.h"
#include "ledger_debug.h"
#include "nconfig_p.h"
#include "pendingwrites.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

namespace
{
// One object per file: everyone in the process sees the same entries. The objects are
// owned by their references; the cache only points at them while they live.
using Cache = QHash<QString, NSharedConfig *>;
Q_GLOBAL_STATIC(Cache, s_cache)

QString absolutePath(const QString &fileName, QStandardPaths::StandardLocation location, const QString &defaultName)
{
    const QString name = fileName.isEmpty() ? defaultName : fileName;
    if (QDir::isAbsolutePath(name))
        return QDir::cleanPath(name);
    return QDir::cleanPath(QStandardPaths::writableLocation(location) + QLatin1Char('/') + name);
}
}

NSharedConfig::NSharedConfig(const QString &filePath, OpenFlags flags)
    : NConfig(filePath, flags)
{
}

NSharedConfig::NSharedConfig(std::unique_ptr<NConfigPrivate> state)
    : NConfig(std::move(state))
{
}

NSharedConfig::~NSharedConfig()
{
    // The last reference went. What is pending is written now; what cannot be, stays with an
    // object that takes this one's place (also for those who open the file again) until it is.
    if (!s_cache.isDestroyed() && s_cache->value(name()) == this)
        s_cache->remove(name());
    if (d->pending.isEmpty() || d->sync(this, QDeadlineTimer(Ledger::syncPatience)))
        return;
    const bool deferred = d->lastOutcome == NConfigPrivate::Outcome::Deferred;
    const QString path = name();
    auto *heir = new NSharedConfig(std::move(d));
    if (!PendingWrites::keep(heir)) {
        // No event loop to write them later.
        heir->d->pending.clear();
        delete heir;
        qCWarning(LEDGER) << "Changes to the configuration file" << path << "are lost: they could not be written";
        return;
    }
    if (!s_cache.isDestroyed() && !s_cache->contains(path))
        s_cache->insert(path, heir);
    PendingWrites::schedule(heir, deferred ? PendingWrites::Kind::Deferred : PendingWrites::Kind::Failed);
}

NSharedConfig::Ptr NSharedConfig::open(const QString &filePath, OpenFlags flags)
{
    if (NSharedConfig *config = s_cache->value(filePath))
        return Ptr(config);
    auto *config = new NSharedConfig(filePath, flags);
    s_cache->insert(config->name(), config);
    return Ptr(config);
}

NSharedConfig::Ptr NSharedConfig::openConfig(const QString &fileName, OpenFlags flags, QStandardPaths::StandardLocation location)
{
    return open(absolutePath(fileName, location, QCoreApplication::applicationName() + QLatin1String("rc")), flags);
}

NSharedConfig::Ptr NSharedConfig::openStateConfig(const QString &fileName)
{
    // Qt 6.4 has no state location; the local data folder keeps state apart from settings.
    return open(absolutePath(fileName, QStandardPaths::AppLocalDataLocation,
                             QCoreApplication::applicationName() + QLatin1String("staterc")),
                SimpleConfig);
}
