/*
 * Builds a module type's component through TesseraAppInternal::createComponent with this
 * singleton's QML engine, and gives it JavaScript ownership.
 */
#include "componentfrommodule.h"

#include <loadfrommodule.h>

#include <QQmlComponent>
#include <QQmlEngine>

ComponentFromModule::ComponentFromModule(QObject *parent)
    : QObject(parent)
{
}

QQmlComponent *ComponentFromModule::create(const QString &uri, const QString &typeName) const
{
    QQmlComponent *component = TesseraAppInternal::createComponent(qmlEngine(this), uri, typeName);
    if (component) {
        QQmlEngine::setObjectOwnership(component, QQmlEngine::JavaScriptOwnership);
    }
    return component;
}
