/*
 * Finds, loads and caches the platform plug-in whose file name matches a requested name.
 * findPlugin() resolves the name, falling back to the current style when it is empty, and consults
 * a per-name table filled by loadPlugin(). loadPlugin() scans the plug-in folder below each
 * application library path, checks each file's IID before loading it, and keeps the first whose
 * instance casts to PlatformPluginFactory. The table and the last-answer cache are function
 * statics shared by every caller.
 */
#include "platformpluginfactory.h"

#include "styleselector.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QPointer>
#include <QRegularExpression>

namespace Tessera::Platform
{

namespace
{
// Taken relative to each entry of QCoreApplication::libraryPaths().
const QLatin1String pluginFolder("weave6/tessera/platform");

// Example: "libmaterial-platform-plugin.so" loses "lib" and is cut before the first '-', giving
// "material"; "Fancy.dll" gives "fancy".
QString pluginNameForFile(const QString &fileName)
{
    QString name = fileName;
    if (name.startsWith(QLatin1String("lib"))) {
        name.remove(0, 3);
    }
    // indexOf() returns -1 when neither character occurs, and then the whole name is kept.
    const qsizetype end = name.indexOf(QRegularExpression(QStringLiteral("[-.]")));
    return (end < 0 ? name : name.left(end)).toLower();
}

// An empty filePath means that no plug-in was found; factory is a QPointer, so it reads null once
// the instance is destroyed.
struct LoadedPlugin {
    QString filePath;
    QPointer<PlatformPluginFactory> factory;
};

LoadedPlugin loadPlugin(const QString &pluginName)
{
    const QString wanted = pluginName.toLower();
    const QStringList paths = QCoreApplication::libraryPaths();
    for (const QString &path : paths) {
        const QDir dir(path + u'/' + pluginFolder);
        const QStringList files = dir.entryList(QDir::Files);
        for (const QString &file : files) {
            const QString filePath = dir.absoluteFilePath(file);
            if (!QLibrary::isLibrary(filePath) || pluginNameForFile(file) != wanted) {
                continue;
            }
            QPluginLoader loader(filePath);
            // Reading the metadata does not run the library's code, so a file with another IID is
            // skipped before it is loaded.
            const QString iid = loader.metaData().value(QLatin1String("IID")).toString();
            if (iid != QLatin1String(TesseraPlatformPluginFactory_iid)) {
                qWarning("Not a Tessera platform plug-in, skipped: %s", qPrintable(filePath));
                continue;
            }
            QObject *instance = loader.instance();
            if (!instance) {
                qWarning("Could not load the Tessera platform plug-in %s: %s", qPrintable(filePath), qPrintable(loader.errorString()));
                continue;
            }
            if (auto factory = qobject_cast<PlatformPluginFactory *>(instance)) {
                return {filePath, factory};
            }
            qWarning("The Tessera platform plug-in %s does not implement %s, refused", qPrintable(filePath),
                     TesseraPlatformPluginFactory_iid);
            // Reached only when the instance is not a PlatformPluginFactory; the search goes on
            // with the next file.
            loader.unload();
        }
    }
    return {};
}
}

PlatformPluginFactory::PlatformPluginFactory(QObject *parent)
    : QObject(parent)
{
}

PlatformPluginFactory::~PlatformPluginFactory() = default;

PlatformPluginFactory *PlatformPluginFactory::findPlugin(const QString &pluginName)
{
    // Each name is looked up once; a missing or refused plug-in stays missing.
    static QHash<QString, LoadedPlugin> plugins;
    // Asked for with every attached theme: the last answer is kept for the same request.
    static QString lastRequest;
    static QPointer<PlatformPluginFactory> lastFactory;
    static bool lastMissing = false;
    const QString requested = pluginName.isEmpty() ? StyleSelector::style() : pluginName;
    // Returns early only when the previous call asked for the same name and ended with a live
    // factory or with a definite miss.
    if (!lastRequest.isNull() && requested == lastRequest && (lastFactory || lastMissing)) {
        return lastFactory;
    }
    const QString name = requested.toLower();
    if (name.isEmpty()) {
        return nullptr;
    }
    auto it = plugins.find(name);
    if (it == plugins.end()) {
        // The result is stored even when it is empty, so a name that found no plug-in is not
        // searched for again.
        it = plugins.insert(name, loadPlugin(name));
    } else if (!it->factory && !it->filePath.isEmpty()) {
        // The plug-in's instance was destroyed: its instance function makes a new one.
        it->factory = qobject_cast<PlatformPluginFactory *>(QPluginLoader(it->filePath).instance());
    }
    lastRequest = requested.isNull() ? QStringLiteral("") : requested;
    lastFactory = it->factory;
    // With lastMissing false and lastFactory gone, the next call for this name skips the early
    // return and reaches the reload branch above.
    lastMissing = it->filePath.isEmpty();
    return it->factory;
}

}
