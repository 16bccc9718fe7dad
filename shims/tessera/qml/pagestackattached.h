#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Reaches the page stack that shows a page. A page row records itself on every page it
// shows; items inside a page find it through their ancestors.
class PageStackAttached : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PageStack)
    QML_UNCREATABLE("PageStack is an attached type")
    QML_ATTACHED(PageStackAttached)

    // The page row holding the attachee (or its nearest page); set by the page row.
    Q_PROPERTY(QQuickItem *pageStack READ pageStack WRITE setPageStack NOTIFY pageStackChanged)

public:
    explicit PageStackAttached(QObject *parent = nullptr);

    static PageStackAttached *qmlAttachedProperties(QObject *object);

    QQuickItem *pageStack() const;
    void setPageStack(QQuickItem *pageStack);

    // Closes the dialog layer that shows the attachee's page.
    Q_INVOKABLE void closeDialog();

Q_SIGNALS:
    void pageStackChanged();

private:
    QPointer<QQuickItem> m_pageStack;
};
