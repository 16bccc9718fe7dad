#include "platformtypes.h"

#include <platformpluginfactory.h>

#include <QQmlEngine>

using namespace Tessera::Platform;

Units *UnitsForeign::create(QQmlEngine *engine, QJSEngine *)
{
    Units *units = nullptr;
    if (PlatformPluginFactory *factory = PlatformPluginFactory::findPlugin()) {
        units = factory->createUnits(engine);
    }
    if (!units) {
        units = new Units(engine);
    }
    // The engine owns its units through the QObject parent; the JavaScript side must not.
    units->setParent(engine);
    QJSEngine::setObjectOwnership(units, QJSEngine::CppOwnership);
    return units;
}
