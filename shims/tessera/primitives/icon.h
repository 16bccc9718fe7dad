#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// An icon given by theme name or by URL; a name is any text without ":" and "/". The image is
// looked up only once the item is in a window (or `valid` is read), and every icon of the same
// source, size and colour shares one image.
class Icon : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    // A name or a URL; read back as given.
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged)
    // Tint; transparent keeps the icon's own colours unless isMask is set.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // The icon is a mask: it is drawn entirely in color.
    Q_PROPERTY(bool isMask READ isMask WRITE setIsMask NOTIFY isMaskChanged)
    Q_PROPERTY(bool valid READ isValid NOTIFY validChanged)

public:
    explicit Icon(QQuickItem *parent = nullptr);

    QVariant source() const;
    void setSource(const QVariant &source);
    QColor color() const;
    void setColor(const QColor &color);
    bool isMask() const;
    void setIsMask(bool isMask);
    bool isValid() const;

Q_SIGNALS:
    void sourceChanged();
    void colorChanged();
    void isMaskChanged();
    void validChanged();

protected:
    void classBegin() override;
    void componentComplete() override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void invalidate();
    void resolve() const;
    void reportValid();

    QVariant m_source;
    QString m_sourceText;
    QColor m_color = Qt::transparent;
    bool m_isMask = false;

    // What the last lookup found; resolved again when m_dirty is set.
    mutable QImage m_image;
    mutable bool m_dirty = false;
    mutable bool m_valid = false;
    mutable bool m_textureDirty = false;
    // The value of `valid` last signalled.
    bool m_reportedValid = false;
};
