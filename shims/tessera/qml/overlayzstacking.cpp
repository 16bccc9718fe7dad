/*
 * Computes a popup's z as its layer times layerSpan plus an opening number. The offset stays below
 * one span, so a higher layer lies above a lower one, and within a layer a later opening lies
 * above an earlier one. The layer comes from setLayer or, when no layer was set or it was reset,
 * from the popup's class. raise runs on each aboutToShow and takes the next number from a counter
 * shared by the whole process.
 */
#include "overlayzstacking.h"

namespace
{
// Room for this many stacked popups within one layer.
constexpr qreal layerSpan = 10000;
// Shared by every attached object. Each raise increments it, so the newest opening holds the
// highest number.
quint64 openSequence = 0;
}

OverlayZStacking::OverlayZStacking(QObject *parent)
    : QObject(parent)
{
    // Popups announce opening through aboutToShow; the popup types are private, so the
    // connection goes by signature.
    if (parent && parent->metaObject()->indexOfSignal("aboutToShow()") >= 0) {
        connect(parent, SIGNAL(aboutToShow()), this, SLOT(raise()));
    }
    updateZ();
}

OverlayZStacking *OverlayZStacking::qmlAttachedProperties(QObject *object)
{
    return new OverlayZStacking(object);
}

OverlayZStacking::Layer OverlayZStacking::layer() const
{
    return m_layerSet ? m_layer : defaultLayer();
}

void OverlayZStacking::setLayer(Layer layer)
{
    // Compares against the effective layer, so explicitly setting the layer a popup already has by
    // default emits nothing.
    const Layer old = this->layer();
    m_layer = layer;
    m_layerSet = true;
    if (old != layer) {
        Q_EMIT layerChanged();
        updateZ();
    }
}

void OverlayZStacking::resetLayer()
{
    const Layer old = layer();
    m_layerSet = false;
    if (old != layer()) {
        Q_EMIT layerChanged();
        updateZ();
    }
}

qreal OverlayZStacking::z() const
{
    return m_z;
}

void OverlayZStacking::raise()
{
    m_sequence = ++openSequence;
    updateZ();
}

OverlayZStacking::Layer OverlayZStacking::defaultLayer() const
{
    const QObject *popup = parent();
    if (!popup) {
        return DefaultLowest;
    }
    if (popup->inherits("QQuickToolTip")) {
        return ToolTip;
    }
    if (popup->inherits("QQuickMenu")) {
        return Menu;
    }
    if (popup->inherits("QQuickDialog")) {
        return Dialog;
    }
    if (popup->inherits("QQuickDrawer")) {
        return Drawer;
    }
    return DefaultLowest;
}

void OverlayZStacking::updateZ()
{
    // Example: a Menu (5) raised as the 12th opening gets 5 * 10000 + 12 = 50012. The modulo by
    // 9999 keeps the offset below one span and wraps after 9999 openings.
    const qreal z = layer() * layerSpan + qreal(m_sequence % quint64(layerSpan - 1));
    // Adding 1 to both sides lets qFuzzyCompare handle a value of 0, which it cannot compare
    // directly.
    if (!qFuzzyCompare(z + 1, m_z + 1)) {
        m_z = z;
        Q_EMIT zChanged();
    }
}
