/*
 * Paints the tree's branch indicator for a QML item: a vertical line through the middle, a stub
 * toward the row, and a triangle for rows with children. Each setter emits its signal only on a
 * real change. The constructor routes the element type, properties, hover and on signals, and
 * application layout direction changes, to update(). Each repaint therefore reads the current
 * state and direction. pixelMetric answers only the indentation, which is also the item's implicit
 * width, so one indicator fills one tree level.
 */
#include "styleitem.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace
{
constexpr int TreeViewIndentation = 20;
constexpr qreal ArrowSize = 8;
}

StyleItem::StyleItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setImplicitWidth(TreeViewIndentation);
    // controlChanged is left out, so setting the control alone does not repaint.
    for (auto changed : {&StyleItem::elementTypeChanged, &StyleItem::propertiesChanged, &StyleItem::hoverChanged, &StyleItem::onChanged})
        connect(this, changed, this, [this] {
            update();
        });
    connect(qGuiApp, &QGuiApplication::layoutDirectionChanged, this, [this] {
        update();
    });
}

QString StyleItem::elementType() const
{
    return m_elementType;
}

void StyleItem::setElementType(const QString &type)
{
    if (m_elementType == type)
        return;
    m_elementType = type;
    Q_EMIT elementTypeChanged();
}

QVariantMap StyleItem::properties() const
{
    return m_properties;
}

void StyleItem::setProperties(const QVariantMap &properties)
{
    if (m_properties == properties)
        return;
    m_properties = properties;
    Q_EMIT propertiesChanged();
}

QObject *StyleItem::control() const
{
    return m_control;
}

void StyleItem::setControl(QObject *control)
{
    if (m_control == control)
        return;
    m_control = control;
    Q_EMIT controlChanged();
}

bool StyleItem::hover() const
{
    return m_hover;
}

void StyleItem::setHover(bool hover)
{
    if (m_hover == hover)
        return;
    m_hover = hover;
    Q_EMIT hoverChanged();
}

bool StyleItem::on() const
{
    return m_on;
}

void StyleItem::setOn(bool on)
{
    if (m_on == on)
        return;
    m_on = on;
    Q_EMIT onChanged();
}

int StyleItem::pixelMetric(const QString &metric) const
{
    return metric == QLatin1String("treeviewindentation") ? TreeViewIndentation : 0;
}

void StyleItem::paint(QPainter *painter)
{
    if (m_elementType != QLatin1String("itembranchindicator"))
        return;

    const QPalette palette = QGuiApplication::palette();
    QColor lineColor = palette.color(QPalette::Text);
    lineColor.setAlphaF(0.5);
    const qreal w = width();
    const qreal h = height();
    // Flooring and adding 0.5 centres the one-pixel pen on a pixel so lines stay sharp: a width of
    // 20 gives x 10.5.
    const qreal x = std::floor(w / 2) + 0.5;
    const qreal y = std::floor(h / 2) + 0.5;
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;

    painter->setPen(QPen(lineColor, 1));
    const bool hasSibling = m_properties.value(QStringLiteral("hasSibling")).toBool();
    // Rows other than the item itself only carry the line down for a later sibling.
    if (!m_properties.value(QStringLiteral("isItem")).toBool()) {
        if (hasSibling)
            painter->drawLine(QPointF(x, 0), QPointF(x, h));
        return;
    }

    painter->drawLine(QPointF(x, 0), QPointF(x, y));
    if (hasSibling)
        painter->drawLine(QPointF(x, y), QPointF(x, h));
    // The stub runs from the middle toward the row's text: right in left-to-right layouts, left in
    // right-to-left ones.
    painter->drawLine(QPointF(x, y), QPointF(rightToLeft ? 0 : w, y));

    if (!m_properties.value(QStringLiteral("hasChildren")).toBool())
        return;
    // The arrow points down when expanded, else toward the reading direction.
    const qreal half = ArrowSize / 2;
    QPainterPath arrow;
    if (m_on) {
        // Expanded: a downward triangle 8 wide, from y - 2 down to y + 3.
        arrow.moveTo(x - half, y - half / 2);
        arrow.lineTo(x + half, y - half / 2);
        arrow.lineTo(x, y + half / 2 + 1);
    } else {
        // half 4 gives tip 3, so the base sits at x - 3 and the point at x + 3; right-to-left
        // swaps them.
        const qreal tip = rightToLeft ? -half / 2 - 1 : half / 2 + 1;
        arrow.moveTo(x - tip, y - half);
        arrow.lineTo(x - tip, y + half);
        arrow.lineTo(x + tip, y);
    }
    arrow.closeSubpath();
    painter->setRenderHint(QPainter::Antialiasing);
    // Clear the lines under the arrow.
    painter->fillRect(QRectF(x - half - 1, y - half - 1, ArrowSize + 2, ArrowSize + 2), palette.color(QPalette::Base));
    painter->fillPath(arrow, palette.color(m_hover ? QPalette::Highlight : QPalette::Text));
}
