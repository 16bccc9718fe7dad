#pragma once

// What the pop-up benchmarks measure ends here: events until the pop-up an item names in its
// "popupItem" property is visible, then the window's own polish pass of its first frame.
#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <private/qquickwindow_p.h>

inline QObject *waitForShownPopup(QQuickWindow &window, QQuickItem *owner)
{
    QPointer<QObject> popup = owner->property("popupItem").value<QObject *>();
    while (!popup || !popup->property("visible").toBool()) {
        QCoreApplication::processEvents();
        popup = owner->property("popupItem").value<QObject *>();
    }
    QQuickWindowPrivate::get(&window)->polishItems();
    return popup;
}
