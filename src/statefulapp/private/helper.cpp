/*
 * Gives QML an action's extra shortcuts and an icon's theme name.
 */
#include "helper.h"

Helper::Helper(QObject *parent)
    : QObject(parent)
{
}

QList<QKeySequence> Helper::alternateShortcuts(QAction *action) const
{
    if (!action)
        return {};
    const QList<QKeySequence> shortcuts = action->shortcuts();
    // One shortcut or none gives an empty list.
    return shortcuts.size() > 1 ? shortcuts.mid(1) : QList<QKeySequence>();
}

QString Helper::iconName(const QIcon &icon) const
{
    return icon.name();
}
