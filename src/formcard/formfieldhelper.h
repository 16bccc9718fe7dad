#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// Writes a user edit into a delegate's own property by name. Unlike an assignment in QML,
// a write through the meta-object keeps a binding the application placed on that property.
class FormFieldHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FormFieldHelper(QObject *parent = nullptr);

    Q_INVOKABLE void setText(QObject *field, const QString &text);
    Q_INVOKABLE void setPropertyValue(QObject *field, const QString &property, const QVariant &value);
};
