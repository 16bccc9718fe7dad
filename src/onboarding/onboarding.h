/*
 * Declares the attached type QML reaches as Onboarding, which cannot be created directly. Source
 * items name the groups they host, step items pair groups with texts, and the controller joins
 * them when start is called with a group. Reads of the walkthrough state go to the one controller,
 * and writes to padding, blur, blurMax and the component change it for every attached object.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlComponent;
class OnboardingController;

// Marks an object as the source or a step of a walkthrough, and shows the state of the one
// walkthrough that runs in the process. Every attached object reads and drives the same
// controller; only the declarations above `target` are its own.
class Onboarding : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(Onboarding)
    QML_UNCREATABLE("Attached Property")

    Q_PROPERTY(bool isSource READ isSource WRITE setIsSource NOTIFY isSourceChanged)
    Q_PROPERTY(QStringList sourceGroups READ sourceGroups WRITE setSourceGroups NOTIFY sourceGroupsChanged)
    Q_PROPERTY(QStringList groups READ groups WRITE setGroups NOTIFY groupsChanged)
    Q_PROPERTY(QStringList texts READ texts WRITE setTexts NOTIFY textsChanged)
    Q_PROPERTY(QVariantMap additionalData READ additionalData WRITE setAdditionalData NOTIFY additionalDataChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QQuickItem *target READ target CONSTANT)
    Q_PROPERTY(int sequence READ sequence CONSTANT)

    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    Q_PROPERTY(QQuickItem *source READ source NOTIFY sourceChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(Onboarding *currentItem READ currentItem NOTIFY currentItemChanged)
    Q_PROPERTY(QString currentText READ currentText NOTIFY currentTextChanged)
    Q_PROPERTY(QQmlComponent *additionalDataComponent READ additionalDataComponent WRITE setAdditionalDataComponent NOTIFY
                   additionalDataComponentChanged)
    Q_PROPERTY(double x READ x NOTIFY geometryChanged)
    Q_PROPERTY(double y READ y NOTIFY geometryChanged)
    Q_PROPERTY(double width READ width NOTIFY geometryChanged)
    Q_PROPERTY(double height READ height NOTIFY geometryChanged)
    Q_PROPERTY(double padding READ padding WRITE setPadding NOTIFY paddingChanged)
    Q_PROPERTY(double blur READ blur WRITE setBlur NOTIFY blurChanged)
    Q_PROPERTY(int blurMax READ blurMax WRITE setBlurMax NOTIFY blurMaxChanged)
    Q_PROPERTY(bool hasNextItem READ hasNextItem NOTIFY navigationChanged)
    Q_PROPERTY(bool hasPreviousItem READ hasPreviousItem NOTIFY navigationChanged)

public:
    // Made through qmlAttachedProperties; the attachee becomes the parent and, when it is an item,
    // the target.
    explicit Onboarding(QObject *attachee);
    ~Onboarding() override;

    static Onboarding *qmlAttachedProperties(QObject *object);

    bool isSource() const;
    void setIsSource(bool isSource);
    // Groups this object hosts as a source; one empty string until set.
    QStringList sourceGroups() const;
    void setSourceGroups(const QStringList &groups);
    // Groups this object is a step in; texts match them by position.
    QStringList groups() const;
    void setGroups(const QStringList &groups);
    QStringList texts() const;
    void setTexts(const QStringList &texts);
    QVariantMap additionalData() const;
    void setAdditionalData(const QVariantMap &data);
    // A disabled step is skipped while moving, and a start needs at least one enabled step.
    bool isEnabled() const;
    void setEnabled(bool enabled);
    QQuickItem *target() const;
    // Creation order across all attached objects; steps show in ascending sequence.
    int sequence() const;

    // Whether texts or additional data were ever changed: only such objects are steps.
    bool isStep() const;
    // The text of this step for group, empty without one.
    QString textForGroup(const QString &group) const;
    // Whether this step has a text or additional data for group.
    bool hasContentForGroup(const QString &group) const;

    // From here on, reads come from the controller and writes change it for every attached object.
    bool isActive() const;
    QQuickItem *source() const;
    int currentIndex() const;
    Onboarding *currentItem() const;
    QString currentText() const;
    QQmlComponent *additionalDataComponent() const;
    void setAdditionalDataComponent(QQmlComponent *component);
    double x() const;
    double y() const;
    double width() const;
    double height() const;
    // Margin around the target's rectangle, cut to the room left inside the source; a negative
    // value means none.
    double padding() const;
    void setPadding(double padding);
    double blur() const;
    void setBlur(double blur);
    int blurMax() const;
    void setBlurMax(int blurMax);
    bool hasNextItem() const;
    bool hasPreviousItem() const;

    // Starts the group named by the empty string.
    Q_INVOKABLE void start();
    Q_INVOKABLE void start(const QString &group);
    Q_INVOKABLE void stop();
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();

Q_SIGNALS:
    void isSourceChanged();
    void sourceGroupsChanged();
    void groupsChanged();
    void textsChanged();
    void additionalDataChanged();
    void enabledChanged();
    // Sent to the step about to show, one event-loop turn before it becomes current.
    void aboutToShow();
    // Sent to the step being left, when another step replaces it or the walkthrough stops.
    void hide();
    void activeChanged();
    void sourceChanged();
    void currentIndexChanged();
    void currentItemChanged();
    void currentTextChanged();
    void additionalDataComponentChanged();
    void geometryChanged();
    void paddingChanged();
    void blurChanged();
    void blurMaxChanged();
    void navigationChanged();
    // Relayed at each start, restarts included, before the visuals are made and the first step is
    // chosen.
    void aboutToStart();
    // Relayed when the walkthrough stops, also when its source is destroyed.
    void finished();

private:
    void notifyNavigation();

    // Guarded, so a destroyed target reads as null and its step is skipped.
    QPointer<QQuickItem> m_target;
    QStringList m_sourceGroups;
    QStringList m_groups;
    QStringList m_texts;
    QVariantMap m_additionalData;
    bool m_isSource = false;
    bool m_enabled = true;
    // Set by the first change of texts or additional data and never cleared.
    bool m_isStep = false;
    int m_sequence = 0;
};
