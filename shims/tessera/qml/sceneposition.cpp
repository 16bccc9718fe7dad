/*
 * Tracks the attachee's scene position by summing its own position and that of every ancestor. It
 * reconnects to each ancestor's x, y and parent signals whenever the chain changes. When the
 * attachee is not a QQuickItem, the position stays at 0,0.
 */
#include "sceneposition.h"

#include <QQuickItem>

ScenePosition::ScenePosition(QObject *parent)
    : QObject(parent)
    , m_item(qobject_cast<QQuickItem *>(parent))
{
    watchAncestors();
}

ScenePosition *ScenePosition::qmlAttachedProperties(QObject *object)
{
    return new ScenePosition(object);
}

qreal ScenePosition::x() const
{
    return m_x;
}

qreal ScenePosition::y() const
{
    return m_y;
}

void ScenePosition::watchAncestors()
{
    // Old connections are dropped first, so a re-parent leaves no stale links on former ancestors
    // and no duplicates on kept ones.
    for (const auto &connection : std::as_const(m_connections)) {
        disconnect(connection);
    }
    m_connections.clear();

    for (QQuickItem *item = m_item; item; item = item->parentItem()) {
        m_connections << connect(item, &QQuickItem::xChanged, this, &ScenePosition::update)
                      << connect(item, &QQuickItem::yChanged, this, &ScenePosition::update)
                      << connect(item, &QQuickItem::parentChanged, this, &ScenePosition::watchAncestors);
    }
    update();
}

void ScenePosition::update()
{
    QPointF position;
    for (QQuickItem *item = m_item; item; item = item->parentItem()) {
        // Each position is relative to its parent, so the offsets add up. Only x and y are summed;
        // scale and rotation play no part.
        position += item->position();
    }
    if (position.x() != m_x) {
        m_x = position.x();
        Q_EMIT xChanged();
    }
    if (position.y() != m_y) {
        m_y = position.y();
        Q_EMIT yChanged();
    }
}
