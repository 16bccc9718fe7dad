#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The icon of a QAction, for Action.fromQAction: QML cannot read a QIcon. An action that
// offers its icon as a group of its own (an object with `name` and `source`, as the actions
// declared in QML do) gives that group's values.
class QActionIcon : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit QActionIcon(QObject *parent = nullptr);

    // The icon's theme name; empty without one.
    Q_INVOKABLE QString name(QObject *action) const;
    // The icon's source, a URL as text; empty without one.
    Q_INVOKABLE QString source(QObject *action) const;
};
