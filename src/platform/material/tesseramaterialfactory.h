#pragma once

#include <platformpluginfactory.h>

class QQmlEngine;

// The framework's platform plug-in for the Material style: Material themes and the framework's
// own units.
class TesseraMaterialFactory : public Tessera::Platform::PlatformPluginFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TesseraPlatformPluginFactory_iid)
    Q_INTERFACES(Tessera::Platform::PlatformPluginFactory)

public:
    explicit TesseraMaterialFactory(QObject *parent = nullptr);
    ~TesseraMaterialFactory() override;

    // A MaterialTheme owned by parent; null when parent's engine has no theme definition.
    Tessera::Platform::PlatformTheme *createTheme(QObject *parent) override;
    Tessera::Platform::Units *createUnits(QObject *parent) override;

    // The engine's theme definition: its direct child "_vantileMaterialThemeDefinition", else
    // created from the style's controls/Theme.qml and made that child. Null when there is no
    // engine, no style file, or the document does not load or lacks the signals changed()
    // and sync(QQuickItem*).
    static QObject *findOrCreateThemeDefinition(QQmlEngine *engine);
};
