#pragma once

#include "tesserabase_export.h"

#include <QObject>
#include <QString>

namespace Tessera::Platform
{

class PlatformTheme;
class Units;

// The interface of a platform plug-in. The framework loads the plug-in named after the current
// style (StyleSelector::style()) from the folder weave6/tessera/platform below one of the
// application's library paths and asks it for the theme and the units of the objects that need them.
class TESSERABASE_EXPORT PlatformPluginFactory : public QObject
{
    Q_OBJECT

public:
    explicit PlatformPluginFactory(QObject *parent = nullptr);
    ~PlatformPluginFactory() override;

    // A theme for parent, owned by it; null to leave parent to the framework's basic theme.
    virtual PlatformTheme *createTheme(QObject *parent) = 0;
    // Units owned by parent; null for the framework's default units.
    virtual Units *createUnits(QObject *parent) = 0;

    // The factory of the plug-in called pluginName (the current style when empty), loaded on the
    // first request; null when there is none. A plug-in's name is its file name without the
    // "lib" prefix, cut at the first '-' or '.', compared case-insensitively
    // ("libmaterial-platform-plugin.so" is the plug-in "material").
    static PlatformPluginFactory *findPlugin(const QString &pluginName = QString());
};

}

#define TesseraPlatformPluginFactory_iid "org.noven.tessera.PlatformPluginFactory"
Q_DECLARE_INTERFACE(Tessera::Platform::PlatformPluginFactory, TesseraPlatformPluginFactory_iid)
