/*
 * Implements the PageStack attached object. A page row sets pageStack on each page it shows, and
 * any item finds its stack by walking up its parent items to the nearest one with a stack set.
 * closeDialog walks from the attachee up the same chain. It asks each recorded stack to close the
 * layer showing that page, and stops at the first stack that reports success.
 */
#include "pagestackattached.h"

#include <QQmlEngine>
#include <QQuickItem>

PageStackAttached::PageStackAttached(QObject *parent)
    : QObject(parent)
{
}

PageStackAttached *PageStackAttached::qmlAttachedProperties(QObject *object)
{
    return new PageStackAttached(object);
}

QQuickItem *PageStackAttached::pageStack() const
{
    // A stack set directly wins. The QPointer reads null once that stack is destroyed, and the
    // ancestors are searched instead.
    if (m_pageStack) {
        return m_pageStack;
    }
    // Items inside a page share the page's stack.
    auto *item = qobject_cast<QQuickItem *>(parent());
    for (QQuickItem *ancestor = item ? item->parentItem() : nullptr; ancestor; ancestor = ancestor->parentItem()) {
        // Passing false reads an existing attached object without creating one on every ancestor
        // visited.
        auto *attached = qobject_cast<PageStackAttached *>(qmlAttachedPropertiesObject<PageStackAttached>(ancestor, false));
        if (attached && attached->m_pageStack) {
            return attached->m_pageStack;
        }
    }
    return nullptr;
}

void PageStackAttached::setPageStack(QQuickItem *pageStack)
{
    if (m_pageStack != pageStack) {
        m_pageStack = pageStack;
        Q_EMIT pageStackChanged();
    }
}

void PageStackAttached::closeDialog()
{
    // The dialog page is the nearest item (the attachee or an ancestor) that a page row
    // recorded itself on.
    auto *item = qobject_cast<QQuickItem *>(parent());
    for (QQuickItem *page = item; page; page = page->parentItem()) {
        auto *attached = qobject_cast<PageStackAttached *>(qmlAttachedPropertiesObject<PageStackAttached>(page, false));
        if (!attached || !attached->m_pageStack) {
            continue;
        }
        QVariant closed;
        // closeDialogLayer is called by name with a QVariant argument and a QVariant result. If
        // the call fails, closed stays invalid and reads false, and the walk continues upward.
        QMetaObject::invokeMethod(attached->m_pageStack, "closeDialogLayer", Q_RETURN_ARG(QVariant, closed),
                                  Q_ARG(QVariant, QVariant::fromValue<QObject *>(page)));
        if (closed.toBool()) {
            return;
        }
    }
    // Reached when no stack claims any page on the chain, and also when the attachee is not an
    // item.
    qWarning() << "PageStack.closeDialog(): " << parent() << "is not shown in a dialog layer";
}
