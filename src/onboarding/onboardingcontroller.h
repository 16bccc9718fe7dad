#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

class Onboarding;
class QQmlContext;
class QQmlEngine;

// Runs the one walkthrough of the process: finds the source of a group, collects and orders its
// steps, moves through them, keeps the highlight rectangle on the current step while items move,
// and puts the blur effect and the overlay beside the source. QML reaches it only through the
// Onboarding attached objects.
class OnboardingController : public QObject
{
    Q_OBJECT

public:
    // The controller of the process; null once it has been destroyed at exit.
    static OnboardingController *instance();
    ~OnboardingController() override;

    void registerOnboarding(Onboarding *onboarding);
    void unregisterOnboarding(Onboarding *onboarding);

    void start(const QString &group);
    void stop();
    void next();
    void previous();

    bool isActive() const;
    QQuickItem *source() const;
    int currentIndex() const;
    Onboarding *currentItem() const;
    QString currentText() const;
    bool hasNextItem() const;
    bool hasPreviousItem() const;

    QQmlComponent *additionalDataComponent() const;
    void setAdditionalDataComponent(QQmlComponent *component);
    double x() const;
    double y() const;
    double width() const;
    double height() const;
    double padding() const;
    void setPadding(double padding);
    double blur() const;
    void setBlur(double blur);
    int blurMax() const;
    void setBlurMax(int blurMax);

Q_SIGNALS:
    void activeChanged();
    void sourceChanged();
    void activeGroupChanged();
    void currentIndexChanged();
    void currentItemChanged();
    void currentTextChanged();
    void additionalDataComponentChanged();
    void geometryChanged();
    void paddingChanged();
    void blurChanged();
    void blurMaxChanged();
    void navigationChanged();
    void aboutToStart();
    void finished();

private:
    OnboardingController();

    QQuickItem *findSource(const QString &group) const;
    QList<Onboarding *> collectSteps(QQuickItem *source, const QString &group) const;
    void startWithSource(QQuickItem *source, const QString &group);
    int findStep(int direction) const;
    void advance(int direction);
    void setCurrentItem(Onboarding *item, bool emitHide);
    void updateGeometry();
    void setSourceLayerEnabled(bool on);
    void createVisuals();
    QQuickItem *createVisual(QQmlEngine *engine, QQmlContext *context, const QUrl &url);
    void destroyEffect();
    void destroyVisuals();
    void disconnectGeometry();

    QPointer<QQuickItem> m_source;
    // Whether a source was stored and not yet cleared: its death must end the walkthrough
    // even though the guarded pointer then reads as null.
    bool m_sourceHeld = false;
    QPointer<QQuickItem> m_overlay;
    QPointer<QQuickItem> m_effect;
    QList<QPointer<Onboarding>> m_registry;
    // A dead step leaves an empty place, so the indexes of the others stay valid.
    QList<Onboarding *> m_steps;
    QList<QMetaObject::Connection> m_geometryConnections;
    QPointer<Onboarding> m_currentItem;
    QPointer<QQmlComponent> m_additionalDataComponent;
    QString m_activeGroup;
    bool m_active = false;
    bool m_layerSaved = false;
    bool m_savedLayerValue = false;
    int m_currentIndex = -1;
    double m_x = 0;
    double m_y = 0;
    double m_width = 0;
    double m_height = 0;
    double m_padding = 0;
    double m_blur = 0.55;
    int m_blurMax = 64;
};
