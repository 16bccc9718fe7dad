#include "nsharedconfig.h"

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

NSharedConfig::~NSharedConfig()
{
    if (!s_cache.isDestroyed())
        s_cache->remove(name());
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
