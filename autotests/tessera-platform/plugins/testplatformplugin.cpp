// A platform plug-in for the tests: themes with a recognisable text colour, and its own units.
#include <platformpluginfactory.h>
#include <platformtheme.h>
#include <units.h>

using namespace Tessera::Platform;

class TestPlatformTheme : public PlatformTheme
{
    Q_OBJECT

public:
    explicit TestPlatformTheme(QObject *parent)
        : PlatformTheme(parent)
    {
        setTextColor(QColor(1, 2, 3));
        setBackgroundColor(QColor(4, 5, 6));
    }
};

class TestPlatformUnits : public Units
{
    Q_OBJECT

public:
    using Units::Units;
};

class TestPlatformFactory : public PlatformPluginFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TesseraPlatformPluginFactory_iid)
    Q_INTERFACES(Tessera::Platform::PlatformPluginFactory)

public:
    PlatformTheme *createTheme(QObject *parent) override
    {
        // Objects called "noPlatformTheme" are left to the framework.
        if (parent && parent->objectName() == QLatin1String("noPlatformTheme")) {
            return nullptr;
        }
        return new TestPlatformTheme(parent);
    }

    Units *createUnits(QObject *parent) override
    {
        return new TestPlatformUnits(parent);
    }
};

#include "testplatformplugin.moc"
