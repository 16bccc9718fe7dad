/*
 * Supplies themes and units to the Material plug-in. Every theme of one QML engine shares one
 * definition object. It is first looked up by name among the engine's direct children; otherwise
 * it is loaded from the style's Theme.qml, checked for the two signals MaterialTheme needs, then
 * named and parented to the engine. That makes later lookups find it, and the engine owns it.
 */
#include "tesseramaterialfactory.h"

#include "materialtheme.h"
#include "materialunits.h"

#include <styleselector.h>

#include <QDebug>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace
{
const QString definitionName = QStringLiteral("_vantileMaterialThemeDefinition");
}

TesseraMaterialFactory::TesseraMaterialFactory(QObject *parent)
    : PlatformPluginFactory(parent)
{
}

TesseraMaterialFactory::~TesseraMaterialFactory() = default;

Tessera::Platform::PlatformTheme *TesseraMaterialFactory::createTheme(QObject *parent)
{
    // A parent outside any QML engine finds no definition, so no theme is made.
    QObject *definition = findOrCreateThemeDefinition(parent ? qmlEngine(parent) : nullptr);
    if (!definition) {
        return nullptr;
    }
    return new MaterialTheme(parent, definition);
}

Tessera::Platform::Units *TesseraMaterialFactory::createUnits(QObject *parent)
{
    return new MaterialUnits(parent);
}

QObject *TesseraMaterialFactory::findOrCreateThemeDefinition(QQmlEngine *engine)
{
    if (!engine) {
        return nullptr;
    }
    if (QObject *existing = engine->findChild<QObject *>(definitionName, Qt::FindDirectChildrenOnly)) {
        return existing;
    }

    const QUrl url = Tessera::Platform::StyleSelector::componentUrlForModule(QStringLiteral("controls"), QStringLiteral("Theme.qml"));
    if (!url.isValid()) {
        return nullptr;
    }

    // Nothing is remembered on failure: the next theme asks again, and warns again.
    QQmlComponent component(engine, url);
    // create is skipped for a component in error, and create itself may still return null.
    QObject *object = component.isError() ? nullptr : component.create(engine->rootContext());
    if (!object) {
        qWarning() << "Could not load the Material theme definition:" << component.errors();
        return nullptr;
    }
    const QMetaObject *metaObject = object->metaObject();
    // MaterialTheme connects to changed() and invokes sync(QQuickItem*), so a definition lacking
    // either one is dropped.
    if (metaObject->indexOfSignal("changed()") < 0 || metaObject->indexOfSignal("sync(QQuickItem*)") < 0) {
        qWarning() << "Invalid Material theme definition:" << url;
        delete object;
        return nullptr;
    }
    // Naming and parenting come only after the checks, so the lookup above never returns a
    // rejected object.
    object->setObjectName(definitionName);
    object->setParent(engine);
    return object;
}
