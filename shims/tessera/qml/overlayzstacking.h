#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Stacking order of popups in the window overlay. A popup binds its z to the attached z:
// higher layers lie above lower ones, and within a layer the popup opened last lies on top.
class OverlayZStacking : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("OverlayZStacking is an attached type")
    QML_ATTACHED(OverlayZStacking)

    Q_PROPERTY(Layer layer READ layer WRITE setLayer RESET resetLayer NOTIFY layerChanged)
    Q_PROPERTY(qreal z READ z NOTIFY zChanged)

public:
    enum Layer {
        NoLayer = 0,
        DefaultLowest,
        Drawer,
        FullScreen,
        Dialog,
        Menu,
        Notification,
        ToolTip,
    };
    Q_ENUM(Layer)

    explicit OverlayZStacking(QObject *parent = nullptr);

    static OverlayZStacking *qmlAttachedProperties(QObject *object);

    Layer layer() const;
    void setLayer(Layer layer);
    void resetLayer();

    qreal z() const;

Q_SIGNALS:
    void layerChanged();
    void zChanged();

private Q_SLOTS:
    void raise();

private:
    Layer defaultLayer() const;
    void updateZ();

    Layer m_layer = NoLayer;
    bool m_layerSet = false;
    quint64 m_sequence = 0;
    qreal m_z = 0;
};
