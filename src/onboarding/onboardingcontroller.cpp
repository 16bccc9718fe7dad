/*
 * Runs the one walkthrough of the process. Attached objects register when made; start(group) finds
 * the single source item that lists the group, collects the registered steps inside it for that
 * group in creation order, and shows the first enabled one. A step becomes current one event-loop
 * turn after its aboutToShow, and its rectangle, mapped into the source and padded, is recomputed
 * whenever the target or an item between it and the source moves or resizes. While running, the
 * source's layer is forced on and a blur effect and an overlay loaded from QML files sit beside
 * it. stop restores the layer and removes the effect, while the overlay stays until the source
 * changes or dies.
 */
#include "onboardingcontroller.h"

#include "onboarding.h"

#include <QDebug>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QTimer>

#include <algorithm>

namespace
{
// Set when the controller is destroyed at exit; attached objects that die later find no
// controller instead of a destroyed one.
bool controllerDestroyed = false;

// Both components get the source as their sourceItem property when created.
const QUrl effectUrl(QStringLiteral("qrc:/qt/qml/org/noven/vantile/onboarding/private/OnboardingEffect.qml"));
const QUrl overlayUrl(QStringLiteral("qrc:/qt/qml/org/noven/vantile/onboarding/private/OnboardingOverlay.qml"));
}

OnboardingController::OnboardingController() = default;

OnboardingController::~OnboardingController()
{
    controllerDestroyed = true;
    disconnectGeometry();
}

// A function-local static, made on the first call and destroyed with the other statics at exit;
// after that this returns null rather than the destroyed object.
OnboardingController *OnboardingController::instance()
{
    if (controllerDestroyed)
        return nullptr;
    static OnboardingController controller;
    return &controller;
}

// Not checked for duplicates; in this code only the Onboarding constructor calls it, once per
// object.
void OnboardingController::registerOnboarding(Onboarding *onboarding)
{
    m_registry.append(onboarding);
}

void OnboardingController::unregisterOnboarding(Onboarding *onboarding)
{
    // Also sweeps out entries whose objects are already gone.
    m_registry.removeIf([onboarding](const QPointer<Onboarding> &entry) {
        return entry.isNull() || entry.data() == onboarding;
    });
    // The step's place becomes null instead of being removed, so m_currentIndex still points at
    // the same place.
    std::replace(m_steps.begin(), m_steps.end(), onboarding, static_cast<Onboarding *>(nullptr));

    // No hide is sent to an object that is being destroyed.
    if (m_currentItem.data() == onboarding)
        setCurrentItem(nullptr, false);

    // A dying item reads as null, and so does the source once it is gone.
    if (m_sourceHeld && onboarding->target() == m_source.data()) {
        // Cleared first: the items deleted below carry attached objects of their own.
        m_sourceHeld = false;
        // Ends the walkthrough and sends finished before the source is forgotten.
        stop();
        m_source = nullptr;
        // The held layer value belonged to the dead source; no other item may get it.
        m_layerSaved = false;
        m_savedLayerValue = false;
        destroyVisuals();
        // Listeners now read a null source.
        Q_EMIT sourceChanged();
    }
}

// Does nothing when no single source lists group, since startWithSource returns on a null source.
void OnboardingController::start(const QString &group)
{
    startWithSource(findSource(group), group);
}

// Exactly one source must list group; none or several give null, so an ambiguous group never
// starts. A source's enabled flag plays no part.
QQuickItem *OnboardingController::findSource(const QString &group) const
{
    QList<QQuickItem *> sources;
    for (const QPointer<Onboarding> &entry : m_registry) {
        if (entry && entry->isSource() && entry->target() && entry->sourceGroups().contains(group))
            sources.append(entry->target());
    }
    if (sources.isEmpty()) {
        qWarning() << "Onboarding: no source declares group" << group;
        return nullptr;
    }
    if (sources.size() > 1) {
        qWarning() << "Onboarding: multiple sources declare group" << group;
        return nullptr;
    }
    return sources.constFirst();
}

QList<Onboarding *> OnboardingController::collectSteps(QQuickItem *source, const QString &group) const
{
    QList<Onboarding *> steps;
    for (const QPointer<Onboarding> &entry : m_registry) {
        // The target counts as inside the source when it is the source itself or has it as an
        // ancestor; climbing to the root without meeting the source leaves item null.
        if (!entry || !entry->isStep() || !entry->target())
            continue;
        QQuickItem *item = entry->target();
        while (item && item != source)
            item = item->parentItem();
        if (!item)
            continue;
        if (!entry->groups().contains(group))
            continue;
        if (entry->hasContentForGroup(group))
            steps.append(entry.data());
        else
            qWarning() << "Onboarding: step declares group" << group << "but has no matching text";
    }
    // Sequences are unique, so this gives a fixed creation order.
    std::sort(steps.begin(), steps.end(), [](const Onboarding *a, const Onboarding *b) {
        return a->sequence() < b->sequence();
    });
    return steps;
}

// Also restarts a running walkthrough, on the same source or on another one.
void OnboardingController::startWithSource(QQuickItem *source, const QString &group)
{
    if (!source)
        return;

    // Disabled steps stay in the list, so a later setEnabled(true) lets navigation reach them.
    const QList<Onboarding *> steps = collectSteps(source, group);
    // Without an enabled step the source would be blurred with no tool tip and, on touch, no
    // way out; disabled steps still join a walkthrough that has an enabled one.
    const bool anyEnabled = std::any_of(steps.cbegin(), steps.cend(), [](const Onboarding *step) {
        return step->isEnabled();
    });
    if (!anyEnabled) {
        qWarning() << "Onboarding: no enabled steps declare content for group" << group;
        return;
    }

    // Taken before anything changes, to tell a restart on the same source from a switch.
    QQuickItem *previousSource = m_source.data();
    const bool sameGroup = m_activeGroup == group;

    // The step being left gets hide before the list is replaced.
    if (m_active)
        setCurrentItem(nullptr, true);
    // The effect is rebuilt at every start; the overlay is kept when the source stays the same.
    destroyEffect();

    // On a new source, the old one first gets its saved layer value back and loses both visuals.
    if (source == previousSource) {
        m_activeGroup = group;
        m_steps = steps;
    } else {
        setSourceLayerEnabled(false);
        destroyVisuals();
        m_source = source;
        m_sourceHeld = true;
        m_activeGroup = group;
        m_steps = steps;
        Q_EMIT sourceChanged();
    }

    // currentText depends on the group. The first start with the empty group counts as the same
    // group, because m_activeGroup starts empty.
    if (!sameGroup) {
        Q_EMIT activeGroupChanged();
        Q_EMIT currentTextChanged();
    }
    Q_EMIT aboutToStart();

    // The first enable on this source saves its old layer value; a restart on the same source
    // keeps that saved value.
    setSourceLayerEnabled(true);
    createVisuals();

    if (!m_active) {
        m_active = true;
        Q_EMIT activeChanged();
    }
    // Reset to -1 so that advance(1) searches from index 0.
    m_currentIndex = -1;
    Q_EMIT currentIndexChanged();
    Q_EMIT navigationChanged();

    // The enabled check above means this finds a step, since every collected step had a target.
    advance(1);
}

// Steps one place at a time from the current index in direction and returns the first live,
// enabled step that has a target, or -1. With [A, null, B disabled, C] and current index 0, a
// forward search skips 1 and 2 and returns 3.
int OnboardingController::findStep(int direction) const
{
    for (int i = m_currentIndex + direction; i >= 0 && i < m_steps.size(); i += direction) {
        const Onboarding *step = m_steps.at(i);
        if (step && step->isEnabled() && step->target())
            return i;
    }
    return -1;
}

void OnboardingController::advance(int direction)
{
    // Nothing changes when no walkthrough runs or no step lies that way, so next on the last step
    // leaves it shown.
    if (!m_active)
        return;
    const int index = findStep(direction);
    if (index < 0)
        return;

    // The index moves now but the current item only after the loop turns, so for that moment they
    // differ. Two quick calls queue two timers, and the later step ends up current.
    m_currentIndex = index;
    Q_EMIT currentIndexChanged();
    Q_EMIT navigationChanged();

    Onboarding *step = m_steps.at(index);
    Q_EMIT step->aboutToShow();

    // The step shows once the event loop turns, so that it can prepare itself on aboutToShow.
    QTimer::singleShot(0, this, [this, step = QPointer<Onboarding>(step)]() {
        // Skipped when the step was destroyed, dropped by a restart, or the walkthrough stopped in
        // the meantime.
        if (m_active && step && m_steps.contains(step.data()))
            setCurrentItem(step.data(), true);
    });
}

void OnboardingController::setCurrentItem(Onboarding *item, bool emitHide)
{
    // Setting the same item only refreshes the rectangle.
    if (item == m_currentItem.data()) {
        updateGeometry();
        return;
    }
    // In this file only unregisterOnboarding passes false, for a step that is being destroyed.
    if (emitHide && m_currentItem)
        Q_EMIT m_currentItem->hide();
    disconnectGeometry();

    m_currentItem = item;
    Q_EMIT currentItemChanged();
    Q_EMIT currentTextChanged();

    // The rectangle follows the target and every item between it and the source; the source's
    // own moves do not change it.
    QQuickItem *target = item ? item->target() : nullptr;
    // Only the target and the source have their size followed, since those two bound the rectangle
    // and its padding; if the target is not under the source, the walk runs to the root.
    for (QQuickItem *step = target; step; step = step->parentItem()) {
        m_geometryConnections.append(connect(step, &QQuickItem::xChanged, this, &OnboardingController::updateGeometry));
        m_geometryConnections.append(connect(step, &QQuickItem::yChanged, this, &OnboardingController::updateGeometry));
        if (step == target || step == m_source) {
            m_geometryConnections.append(connect(step, &QQuickItem::widthChanged, this, &OnboardingController::updateGeometry));
            m_geometryConnections.append(connect(step, &QQuickItem::heightChanged, this, &OnboardingController::updateGeometry));
        }
        if (step == m_source)
            break;
    }

    // Computed once now so that the rectangle is right before anything moves.
    updateGeometry();
}

void OnboardingController::updateGeometry()
{
    // Without a target or source the rectangle stays all zero.
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    QQuickItem *target = m_currentItem ? m_currentItem->target() : nullptr;
    if (target && m_source) {
        const QPointF origin = target->mapToItem(m_source, QPointF(0, 0));
        const double targetWidth = target->width();
        const double targetHeight = target->height();
        // The padding never reaches past the source's edge on the tighter side of each axis.
        const double horizontalRoom = std::max(std::min(m_source->width() - origin.x() - targetWidth, origin.x()), 0.0);
        const double verticalRoom = std::max(std::min(m_source->height() - origin.y() - targetHeight, origin.y()), 0.0);
        const double horizontalPadding = m_padding < 0 ? 0 : std::min(horizontalRoom, m_padding);
        const double verticalPadding = m_padding < 0 ? 0 : std::min(verticalRoom, m_padding);
        x = origin.x() - horizontalPadding;
        y = origin.y() - verticalPadding;
        width = targetWidth + 2 * horizontalPadding;
        height = targetHeight + 2 * verticalPadding;
    }

    // geometryChanged is sent only when some value changed.
    if (qFuzzyCompare(x, m_x) && qFuzzyCompare(y, m_y) && qFuzzyCompare(width, m_width) && qFuzzyCompare(height, m_height))
        return;
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
    Q_EMIT geometryChanged();
}

// Goes through the QML property system, so a source without a writable layer.enabled is left
// alone. Only the first enable saves the old value, and disable writes it back once, so the source
// ends with the value it had before the first start.
void OnboardingController::setSourceLayerEnabled(bool on)
{
    if (!m_source)
        return;
    QQmlProperty layerEnabled(m_source, QStringLiteral("layer.enabled"));
    if (!layerEnabled.isValid() || !layerEnabled.isWritable())
        return;
    if (on) {
        if (!m_layerSaved) {
            m_savedLayerValue = layerEnabled.read().toBool();
            m_layerSaved = true;
        }
        layerEnabled.write(true);
    } else if (m_layerSaved) {
        layerEnabled.write(m_savedLayerValue);
        m_layerSaved = false;
        m_savedLayerValue = false;
    }
}

// Uses the engine of the source's context, or else the source's own; with neither, no visuals are
// made. A visual that is still alive is kept.
void OnboardingController::createVisuals()
{
    if (!m_source)
        return;
    QQmlContext *context = QQmlEngine::contextForObject(m_source);
    QQmlEngine *engine = context ? context->engine() : qmlEngine(m_source);
    if (!engine)
        return;
    if (!m_effect)
        m_effect = createVisual(engine, context, effectUrl);
    if (!m_overlay)
        m_overlay = createVisual(engine, context, overlayUrl);
}

QQuickItem *OnboardingController::createVisual(QQmlEngine *engine, QQmlContext *context, const QUrl &url)
{
    QQuickItem *source = m_source.data();
    // The local component is destroyed when this function returns; only the created object lives
    // on.
    QQmlComponent component(engine, url, source);
    QObject *object = component.createWithInitialProperties({{QStringLiteral("sourceItem"), QVariant::fromValue(source)}}, context);
    if (!object)
        return nullptr;
    auto *item = qobject_cast<QQuickItem *>(object);
    // A root object that is not an item cannot be placed in the scene, so it is deleted.
    if (!item) {
        delete object;
        return nullptr;
    }
    // The visual is deleted with the source and drawn beside it under the source's parent item, or
    // inside the source when it has none.
    item->setParent(source);
    item->setParentItem(source->parentItem() ? source->parentItem() : source);
    return item;
}

void OnboardingController::destroyEffect()
{
    delete m_effect.data();
    m_effect = nullptr;
}

void OnboardingController::destroyVisuals()
{
    delete m_overlay.data();
    m_overlay = nullptr;
    destroyEffect();
}

// A second call finds the list empty and does nothing.
void OnboardingController::disconnectGeometry()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_geometryConnections))
        disconnect(connection);
    m_geometryConnections.clear();
}

void OnboardingController::stop()
{
    // Already idle: returns, so finished is sent once for each end of a walkthrough.
    if (!m_active && !m_currentItem && m_currentIndex == -1)
        return;

    // Cleared first, so that a show still pending from advance no longer makes its step current.
    m_active = false;
    m_currentIndex = -1;
    setCurrentItem(nullptr, true);
    disconnectGeometry();
    destroyEffect();
    // With no current item this zeroes the rectangle.
    updateGeometry();
    // The source's own layer setting comes back; the overlay is left in place.
    setSourceLayerEnabled(false);

    Q_EMIT activeChanged();
    Q_EMIT currentIndexChanged();
    Q_EMIT navigationChanged();
    Q_EMIT finished();
}

void OnboardingController::next()
{
    advance(1);
}

void OnboardingController::previous()
{
    advance(-1);
}

bool OnboardingController::isActive() const
{
    return m_active;
}

QQuickItem *OnboardingController::source() const
{
    return m_source.data();
}

int OnboardingController::currentIndex() const
{
    return m_currentIndex;
}

Onboarding *OnboardingController::currentItem() const
{
    return m_currentItem.data();
}

QString OnboardingController::currentText() const
{
    return m_currentItem ? m_currentItem->textForGroup(m_activeGroup) : QString();
}

// Uses the same search as next and previous, so true means that call will move.
bool OnboardingController::hasNextItem() const
{
    return findStep(1) != -1;
}

bool OnboardingController::hasPreviousItem() const
{
    return findStep(-1) != -1;
}

QQmlComponent *OnboardingController::additionalDataComponent() const
{
    return m_additionalDataComponent.data();
}

void OnboardingController::setAdditionalDataComponent(QQmlComponent *component)
{
    if (m_additionalDataComponent.data() == component)
        return;
    m_additionalDataComponent = component;
    Q_EMIT additionalDataComponentChanged();
}

double OnboardingController::x() const
{
    return m_x;
}

double OnboardingController::y() const
{
    return m_y;
}

double OnboardingController::width() const
{
    return m_width;
}

double OnboardingController::height() const
{
    return m_height;
}

double OnboardingController::padding() const
{
    return m_padding;
}

// A negative value is stored as given; updateGeometry treats it as 0.
void OnboardingController::setPadding(double padding)
{
    if (qFuzzyCompare(padding, m_padding))
        return;
    m_padding = padding;
    Q_EMIT paddingChanged();
    updateGeometry();
}

double OnboardingController::blur() const
{
    return m_blur;
}

// blur and blurMax are only stored and announced; no range is enforced here.
void OnboardingController::setBlur(double blur)
{
    if (qFuzzyCompare(blur, m_blur))
        return;
    m_blur = blur;
    Q_EMIT blurChanged();
}

int OnboardingController::blurMax() const
{
    return m_blurMax;
}

void OnboardingController::setBlurMax(int blurMax)
{
    if (blurMax == m_blurMax)
        return;
    m_blurMax = blurMax;
    Q_EMIT blurMaxChanged();
}
