#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// The attachee's position in scene coordinates, kept current while any ancestor moves or
// the item is re-parented.
class ScenePosition : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ScenePosition is an attached type")
    QML_ATTACHED(ScenePosition)

    Q_PROPERTY(qreal x READ x NOTIFY xChanged)
    Q_PROPERTY(qreal y READ y NOTIFY yChanged)

public:
    explicit ScenePosition(QObject *parent = nullptr);

    static ScenePosition *qmlAttachedProperties(QObject *object);

    qreal x() const;
    qreal y() const;

Q_SIGNALS:
    void xChanged();
    void yChanged();

private:
    void watchAncestors();
    void update();

    QPointer<QQuickItem> m_item;
    QList<QMetaObject::Connection> m_connections;
    qreal m_x = 0;
    qreal m_y = 0;
};
