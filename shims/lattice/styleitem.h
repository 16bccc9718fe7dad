#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQuickPaintedItem>
#include <QVariantMap>

// Draws one element of the desktop style. Only the tree's branch indicator
// ("itembranchindicator") is known: branch lines, and an arrow for rows with children.
class StyleItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString elementType READ elementType WRITE setElementType NOTIFY elementTypeChanged)
    // "isItem", "hasSibling", "hasChildren" (bools).
    Q_PROPERTY(QVariantMap properties READ properties WRITE setProperties NOTIFY propertiesChanged)
    Q_PROPERTY(QObject *control READ control WRITE setControl NOTIFY controlChanged)
    Q_PROPERTY(bool hover READ hover WRITE setHover NOTIFY hoverChanged)
    Q_PROPERTY(bool on READ on WRITE setOn NOTIFY onChanged)

public:
    explicit StyleItem(QQuickItem *parent = nullptr);

    QString elementType() const;
    void setElementType(const QString &type);
    QVariantMap properties() const;
    void setProperties(const QVariantMap &properties);
    QObject *control() const;
    void setControl(QObject *control);
    bool hover() const;
    void setHover(bool hover);
    bool on() const;
    void setOn(bool on);

    // "treeviewindentation" gives the width of one tree level; unknown metrics give 0.
    Q_INVOKABLE int pixelMetric(const QString &metric) const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void elementTypeChanged();
    void propertiesChanged();
    void controlChanged();
    void hoverChanged();
    void onChanged();

private:
    QString m_elementType;
    QVariantMap m_properties;
    QPointer<QObject> m_control;
    bool m_hover = false;
    bool m_on = false;
};
