/*
 * Reads an action's icon for QML. It prefers the name and source of a QML-declared icon group; for
 * the name only, it falls back to QAction::icon().
 */
#include "qactionicon.h"

#include <QAction>
#include <QIcon>

namespace
{
// The action's own icon group, if it declares its icon as one.
QObject *iconGroup(QObject *action)
{
    const QVariant icon = action ? action->property("icon") : QVariant();
    // A missing property or a non-object value, such as a QAction's QIcon, yields null.
    return icon.canConvert<QObject *>() ? icon.value<QObject *>() : nullptr;
}
}

QActionIcon::QActionIcon(QObject *parent)
    : QObject(parent)
{
}

QString QActionIcon::name(QObject *action) const
{
    if (QObject *group = iconGroup(action)) {
        const QString name = group->property("name").toString();
        if (!name.isEmpty()) {
            return name;
        }
    }
    if (auto *qaction = qobject_cast<QAction *>(action)) {
        return qaction->icon().name();
    }
    return {};
}

QString QActionIcon::source(QObject *action) const
{
    if (QObject *group = iconGroup(action)) {
        // Unlike name, an empty source from the group is returned as it is, with no fallback.
        return group->property("source").toString();
    }
    return {};
}
