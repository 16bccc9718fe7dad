#pragma once

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// What menu items read of an action that QML cannot reach by itself.
class Helper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Helper(QObject *parent = nullptr);

    // The shortcuts after the first: the first is the one a menu item shows.
    Q_INVOKABLE QList<QKeySequence> alternateShortcuts(QAction *action) const;
    // The theme name of the icon; empty for an icon not made from a theme name.
    Q_INVOKABLE QString iconName(const QIcon &icon) const;
};
