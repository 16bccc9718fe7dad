/*
 * Declares the QML singleton NameUtils, with three invokable const methods that each take a name
 * string; it holds no state, so each engine's instance answers alike.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The name utilities of components-library, reachable from QML.
class NameUtilsElement : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(NameUtils)
    QML_SINGLETON

public:
    explicit NameUtilsElement(QObject *parent = nullptr);

    Q_INVOKABLE QString initialsFromString(const QString &name) const;
    Q_INVOKABLE QColor colorsFromString(const QString &name) const;
    Q_INVOKABLE bool isStringUnsuitableForInitials(const QString &name) const;
};
