// Claims the platform plug-in interface but does not implement it.
#include <platformpluginfactory.h>

#include <QObject>

class BrokenPlatformPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TesseraPlatformPluginFactory_iid)
};

#include "brokenplatformplugin.moc"
