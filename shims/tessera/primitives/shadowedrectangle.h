#pragma once

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Base of the groups of a ShadowedRectangle: one signal for any change of a member.
class ShadowedRectangleGroup : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;

Q_SIGNALS:
    void changed();

protected:
    template<typename T>
    void set(T &member, const T &value)
    {
        if (member != value) {
            member = value;
            Q_EMIT changed();
        }
    }
};

// The border of a ShadowedRectangle, drawn inside its bounds.
class BorderGroup : public ShadowedRectangleGroup
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY changed FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed FINAL)

public:
    using ShadowedRectangleGroup::ShadowedRectangleGroup;

    qreal width() const
    {
        return m_width;
    }
    void setWidth(qreal width)
    {
        set(m_width, width);
    }
    QColor color() const
    {
        return m_color;
    }
    void setColor(const QColor &color)
    {
        set(m_color, color);
    }

private:
    qreal m_width = 0;
    QColor m_color = Qt::black;
};

// Per-corner radii of a ShadowedRectangle; a negative radius follows the rectangle's radius.
class CornersGroup : public ShadowedRectangleGroup
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qreal topLeftRadius READ topLeftRadius WRITE setTopLeftRadius NOTIFY changed FINAL)
    Q_PROPERTY(qreal topRightRadius READ topRightRadius WRITE setTopRightRadius NOTIFY changed FINAL)
    Q_PROPERTY(qreal bottomLeftRadius READ bottomLeftRadius WRITE setBottomLeftRadius NOTIFY changed FINAL)
    Q_PROPERTY(qreal bottomRightRadius READ bottomRightRadius WRITE setBottomRightRadius NOTIFY changed FINAL)

public:
    using ShadowedRectangleGroup::ShadowedRectangleGroup;

    qreal topLeftRadius() const
    {
        return m_topLeft;
    }
    void setTopLeftRadius(qreal radius)
    {
        set(m_topLeft, radius);
    }
    qreal topRightRadius() const
    {
        return m_topRight;
    }
    void setTopRightRadius(qreal radius)
    {
        set(m_topRight, radius);
    }
    qreal bottomLeftRadius() const
    {
        return m_bottomLeft;
    }
    void setBottomLeftRadius(qreal radius)
    {
        set(m_bottomLeft, radius);
    }
    qreal bottomRightRadius() const
    {
        return m_bottomRight;
    }
    void setBottomRightRadius(qreal radius)
    {
        set(m_bottomRight, radius);
    }

private:
    qreal m_topLeft = -1;
    qreal m_topRight = -1;
    qreal m_bottomLeft = -1;
    qreal m_bottomRight = -1;
};

// The shadow of a ShadowedRectangle: how far it spreads beyond the rectangle and where.
class ShadowGroup : public ShadowedRectangleGroup
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY changed FINAL)
    Q_PROPERTY(qreal xOffset READ xOffset WRITE setXOffset NOTIFY changed FINAL)
    Q_PROPERTY(qreal yOffset READ yOffset WRITE setYOffset NOTIFY changed FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed FINAL)

public:
    using ShadowedRectangleGroup::ShadowedRectangleGroup;

    qreal size() const
    {
        return m_size;
    }
    void setSize(qreal size)
    {
        set(m_size, size);
    }
    qreal xOffset() const
    {
        return m_xOffset;
    }
    void setXOffset(qreal offset)
    {
        set(m_xOffset, offset);
    }
    qreal yOffset() const
    {
        return m_yOffset;
    }
    void setYOffset(qreal offset)
    {
        set(m_yOffset, offset);
    }
    QColor color() const
    {
        return m_color;
    }
    void setColor(const QColor &color)
    {
        set(m_color, color);
    }

private:
    qreal m_size = 0;
    qreal m_xOffset = 0;
    qreal m_yOffset = 0;
    QColor m_color = Qt::black;
};

// A rectangle with a radius per corner, an inner border and a soft shadow, drawn by one item.
// The shadow is a stack of translucent rounded boxes, and differing corners are drawn as four
// clipped quarters, so that it shows with every scene graph backend, the software one
// included.
class ShadowedRectangle : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
    Q_PROPERTY(BorderGroup *border READ border CONSTANT FINAL)
    Q_PROPERTY(CornersGroup *corners READ corners CONSTANT FINAL)
    Q_PROPERTY(ShadowGroup *shadow READ shadow CONSTANT FINAL)
    // The radius each corner is drawn with: its own when set, else radius; at most half a side.
    Q_PROPERTY(qreal __topLeft READ effectiveTopLeft NOTIFY effectiveRadiiChanged FINAL)
    Q_PROPERTY(qreal __topRight READ effectiveTopRight NOTIFY effectiveRadiiChanged FINAL)
    Q_PROPERTY(qreal __bottomLeft READ effectiveBottomLeft NOTIFY effectiveRadiiChanged FINAL)
    Q_PROPERTY(qreal __bottomRight READ effectiveBottomRight NOTIFY effectiveRadiiChanged FINAL)

public:
    explicit ShadowedRectangle(QQuickItem *parent = nullptr);

    QColor color() const
    {
        return m_color;
    }
    void setColor(const QColor &color);
    qreal radius() const
    {
        return m_radius;
    }
    void setRadius(qreal radius);
    BorderGroup *border() const
    {
        return m_border;
    }
    CornersGroup *corners() const
    {
        return m_corners;
    }
    ShadowGroup *shadow() const
    {
        return m_shadow;
    }
    qreal effectiveTopLeft() const
    {
        return effectiveRadius(m_corners->topLeftRadius());
    }
    qreal effectiveTopRight() const
    {
        return effectiveRadius(m_corners->topRightRadius());
    }
    qreal effectiveBottomLeft() const
    {
        return effectiveRadius(m_corners->bottomLeftRadius());
    }
    qreal effectiveBottomRight() const
    {
        return effectiveRadius(m_corners->bottomRightRadius());
    }

Q_SIGNALS:
    void colorChanged();
    void radiusChanged();
    void effectiveRadiiChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    qreal effectiveRadius(qreal own) const;
    void cornersChanged();

    QColor m_color = Qt::white;
    qreal m_radius = 0;
    BorderGroup *m_border;
    CornersGroup *m_corners;
    ShadowGroup *m_shadow;
};
