#include "shadowedrectangle.h"

#include <QSGClipNode>
#include <QSGNode>

#include <private/qquickitem_p.h>
#include <private/qsgadaptationlayer_p.h>
#include <private/qsgcontext_p.h>

#include <algorithm>
#include <array>
#include <cmath>

ShadowedRectangle::ShadowedRectangle(QQuickItem *parent)
    : QQuickItem(parent)
    , m_border(new BorderGroup(this))
    , m_corners(new CornersGroup(this))
    , m_shadow(new ShadowGroup(this))
{
    setFlag(ItemHasContents);
    connect(m_border, &ShadowedRectangleGroup::changed, this, &QQuickItem::update);
    connect(m_corners, &ShadowedRectangleGroup::changed, this, &ShadowedRectangle::cornersChanged);
    connect(m_shadow, &ShadowedRectangleGroup::changed, this, &QQuickItem::update);
}

void ShadowedRectangle::setColor(const QColor &color)
{
    if (m_color != color) {
        m_color = color;
        update();
        Q_EMIT colorChanged();
    }
}

void ShadowedRectangle::setRadius(qreal radius)
{
    if (m_radius != radius) {
        m_radius = radius;
        cornersChanged();
        Q_EMIT radiusChanged();
    }
}

qreal ShadowedRectangle::effectiveRadius(qreal own) const
{
    return std::clamp(own >= 0 ? own : m_radius, 0.0, std::max(0.0, std::min(width(), height()) / 2));
}

void ShadowedRectangle::cornersChanged()
{
    update();
    Q_EMIT effectiveRadiiChanged();
}

void ShadowedRectangle::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        cornersChanged();
    }
}

namespace
{
// Corner radii in the order top left, top right, bottom right, bottom left.
using Radii = std::array<qreal, 4>;

struct Box {
    QRectF rect;
    Radii radii;
    QColor color;
    qreal borderWidth = 0;
    QColor borderColor;
};

// A rounded rectangle at rect, drawn as an item of that geometry draws itself: from its own
// origin, moved into place, so that the edges fall on the same pixels.
QSGNode *roundedRectangle(QSGContext *context, const QRectF &rect, qreal radius, const Box &box)
{
    QSGInternalRectangleNode *node = context->createInternalRectangleNode();
    node->setRect(QRectF(QPointF(0, 0), rect.size()));
    node->setColor(box.color);
    node->setPenColor(box.borderColor);
    node->setPenWidth(box.borderWidth);
    node->setRadius(radius);
    node->setAntialiasing(true);
    node->update();
    if (rect.topLeft().isNull()) {
        return node;
    }
    auto *transform = new QSGTransformNode;
    QMatrix4x4 matrix;
    matrix.translate(rect.x(), rect.y());
    transform->setMatrix(matrix);
    transform->setFlag(QSGNode::OwnedByParent);
    transform->appendChildNode(node);
    return transform;
}

// One box under parent: a rounded rectangle while the corners agree, else four quarters,
// each a rectangle with that corner's radius clipped to its quarter. The quarters meet inside
// the filled body, where the clips leave neither a gap nor an overlap.
void appendBox(QSGContext *context, QSGNode *parent, const Box &box)
{
    const Radii &r = box.radii;
    if (r[0] == r[1] && r[0] == r[2] && r[0] == r[3]) {
        parent->appendChildNode(roundedRectangle(context, box.rect, r[0], box));
        return;
    }
    const QPointF centre = box.rect.center();
    const std::array<QRectF, 4> quarters = {
        QRectF(box.rect.topLeft(), centre),
        QRectF(QPointF(centre.x(), box.rect.top()), QPointF(box.rect.right(), centre.y())),
        QRectF(centre, box.rect.bottomRight()),
        QRectF(QPointF(box.rect.left(), centre.y()), QPointF(centre.x(), box.rect.bottom())),
    };
    for (int corner = 0; corner < 4; ++corner) {
        auto *clip = new QSGClipNode;
        clip->setIsRectangular(true);
        clip->setClipRect(quarters[corner]);
        clip->setFlag(QSGNode::OwnedByParent);
        clip->appendChildNode(roundedRectangle(context, box.rect, r[corner], box));
        parent->appendChildNode(clip);
    }
}
}

QSGNode *ShadowedRectangle::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    // Rebuilt on each change: the few child nodes cost less than keeping them in step.
    delete node;
    const qreal w = width();
    const qreal h = height();
    if (w <= 0 || h <= 0) {
        return nullptr;
    }
    QSGContext *context = QQuickItemPrivate::get(this)->sceneGraphContext();
    auto *root = new QSGNode;

    const Radii radii = {effectiveTopLeft(), effectiveTopRight(), effectiveBottomRight(), effectiveBottomLeft()};

    // One layer per two pixels of spread: finer steps do not show in a soft shadow. Together
    // the layers reach the shadow's alpha (at most 0.9, so that even an opaque shadow fades
    // out) where all of them overlap; they grow outwards by equal steps.
    const qreal spreadTotal = m_shadow->size();
    const QColor shadowColor = m_shadow->color();
    const int steps = spreadTotal > 0 && shadowColor.alphaF() > 0 ? std::min(8, int(std::ceil(spreadTotal / 2))) : 0;
    if (steps > 0) {
        QColor layerColor = shadowColor;
        layerColor.setAlphaF(1 - std::pow(1 - std::min(0.9, double(shadowColor.alphaF())), 1.0 / steps));
        const QRectF shadowRect = QRectF(0, 0, w, h).translated(m_shadow->xOffset(), m_shadow->yOffset());
        for (int i = 0; i < steps; ++i) {
            const qreal spread = spreadTotal * (i + 1) / steps;
            Box layer;
            layer.rect = shadowRect.adjusted(-spread, -spread, spread, spread);
            layer.radii = {radii[0] + spread, radii[1] + spread, radii[2] + spread, radii[3] + spread};
            layer.color = layerColor;
            layer.borderColor = Qt::transparent;
            appendBox(context, root, layer);
        }
    }

    Box body;
    body.rect = QRectF(0, 0, w, h);
    body.radii = radii;
    body.color = m_color;
    body.borderWidth = m_border->width();
    body.borderColor = m_border->color();
    appendBox(context, root, body);
    return root;
}
