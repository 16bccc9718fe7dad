#pragma once

#include <QObject>
#include <QQmlComponent>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Qt.createComponent(uri, typeName) for QML on Qt 6.4, which reads the first argument as a
// URL instead: ComponentFromModule.create(uri, typeName) gives the component of the type, in
// the Error status with its error text when the module or type is missing.
class ComponentFromModule : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ComponentFromModule(QObject *parent = nullptr);

    // The component belongs to the caller's script: it lives while something refers to it.
    Q_INVOKABLE QQmlComponent *create(const QString &uri, const QString &typeName) const;
};
