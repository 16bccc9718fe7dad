/*
 * Implements the attached object that QML puts on items to mark walkthrough sources and steps.
 * Each object stores its own declarations (source flag, groups, texts, additional data, enabled),
 * and any change to one asks the shared controller to announce that navigation may differ. Every
 * other property reads through to the controller singleton and falls back to false, null, -1, 0 or
 * empty once the controller is gone at exit. The constructor registers the object and relays the
 * controller's signals as its own, so every attached object reports the same walkthrough state.
 */
#include "onboarding.h"

#include "onboardingcontroller.h"

namespace
{
// Grows by one for every attached object made, so steps order by creation.
int nextSequence = 0;
}

// The attachee is also the QObject parent, so the attached object dies with it, and the target is
// null when the attachee is not a QQuickItem. Both group lists start as one empty string, so an
// object with no groups set matches start() called without a group.
Onboarding::Onboarding(QObject *attachee)
    : QObject(attachee)
    , m_target(qobject_cast<QQuickItem *>(attachee))
    , m_sourceGroups{QString()}
    , m_groups{QString()}
    , m_sequence(nextSequence++)
{
    // With no controller the object stays unregistered and unconnected, and every shared read
    // gives its default.
    OnboardingController *controller = OnboardingController::instance();
    if (!controller)
        return;
    // Registered before any property is set, so findSource and collectSteps consider it even while
    // its declarations are still being assigned.
    controller->registerOnboarding(this);
    // Each controller signal goes to the same-named signal here, so QML bindings on any attached
    // object refresh when the shared state changes; geometryChanged covers x, y, width and height
    // together.
    connect(controller, &OnboardingController::activeChanged, this, &Onboarding::activeChanged);
    connect(controller, &OnboardingController::sourceChanged, this, &Onboarding::sourceChanged);
    connect(controller, &OnboardingController::currentIndexChanged, this, &Onboarding::currentIndexChanged);
    connect(controller, &OnboardingController::currentItemChanged, this, &Onboarding::currentItemChanged);
    connect(controller, &OnboardingController::currentTextChanged, this, &Onboarding::currentTextChanged);
    connect(controller, &OnboardingController::additionalDataComponentChanged, this, &Onboarding::additionalDataComponentChanged);
    connect(controller, &OnboardingController::geometryChanged, this, &Onboarding::geometryChanged);
    connect(controller, &OnboardingController::paddingChanged, this, &Onboarding::paddingChanged);
    connect(controller, &OnboardingController::blurChanged, this, &Onboarding::blurChanged);
    connect(controller, &OnboardingController::blurMaxChanged, this, &Onboarding::blurMaxChanged);
    connect(controller, &OnboardingController::navigationChanged, this, &Onboarding::navigationChanged);
    connect(controller, &OnboardingController::aboutToStart, this, &Onboarding::aboutToStart);
    connect(controller, &OnboardingController::finished, this, &Onboarding::finished);
}

Onboarding::~Onboarding()
{
    // At exit the controller may already be gone (an engine that outlives main).
    if (OnboardingController *controller = OnboardingController::instance())
        controller->unregisterOnboarding(this);
}

// The QML engine calls this to make the attached object for an item; the attachee becomes its
// parent.
Onboarding *Onboarding::qmlAttachedProperties(QObject *object)
{
    return new Onboarding(object);
}

// A changed declaration can change which step lies ahead or behind, so the controller's
// navigationChanged makes hasNextItem and hasPreviousItem re-read on every attached object.
void Onboarding::notifyNavigation()
{
    if (OnboardingController *controller = OnboardingController::instance())
        Q_EMIT controller->navigationChanged();
}

bool Onboarding::isSource() const
{
    return m_isSource;
}

// Like the other setters, it returns early on an unchanged value, so a repeated write emits
// nothing.
void Onboarding::setIsSource(bool isSource)
{
    if (m_isSource == isSource)
        return;
    m_isSource = isSource;
    Q_EMIT isSourceChanged();
    notifyNavigation();
}

QStringList Onboarding::sourceGroups() const
{
    return m_sourceGroups;
}

void Onboarding::setSourceGroups(const QStringList &groups)
{
    if (m_sourceGroups == groups)
        return;
    m_sourceGroups = groups;
    Q_EMIT sourceGroupsChanged();
    notifyNavigation();
}

QStringList Onboarding::groups() const
{
    return m_groups;
}

void Onboarding::setGroups(const QStringList &groups)
{
    if (m_groups == groups)
        return;
    m_groups = groups;
    Q_EMIT groupsChanged();
    notifyNavigation();
}

QStringList Onboarding::texts() const
{
    return m_texts;
}

// Setting texts makes the object a step for good, since m_isStep is never cleared; with an empty
// list and no additional data, collectSteps later drops it with a warning.
void Onboarding::setTexts(const QStringList &texts)
{
    if (m_texts == texts)
        return;
    m_texts = texts;
    m_isStep = true;
    Q_EMIT textsChanged();
    notifyNavigation();
}

QVariantMap Onboarding::additionalData() const
{
    return m_additionalData;
}

// A non-empty map gives this step content for every group it lists, with or without a text.
void Onboarding::setAdditionalData(const QVariantMap &data)
{
    if (m_additionalData == data)
        return;
    m_additionalData = data;
    m_isStep = true;
    Q_EMIT additionalDataChanged();
    notifyNavigation();
}

bool Onboarding::isEnabled() const
{
    return m_enabled;
}

void Onboarding::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
    notifyNavigation();
}

// Null once the target item is destroyed, because the pointer is guarded.
QQuickItem *Onboarding::target() const
{
    return m_target.data();
}

int Onboarding::sequence() const
{
    return m_sequence;
}

bool Onboarding::isStep() const
{
    return m_isStep;
}

// Texts pair with groups by position: with groups ["", "admin"] and texts ["Hi"], the group ""
// gives "Hi" and "admin" gives empty because index 1 is past the end of texts.
QString Onboarding::textForGroup(const QString &group) const
{
    const qsizetype index = m_groups.indexOf(group);
    if (index < 0 || index >= m_texts.size())
        return QString();
    return m_texts.at(index);
}

bool Onboarding::hasContentForGroup(const QString &group) const
{
    return !textForGroup(group).isEmpty() || !m_additionalData.isEmpty();
}

bool Onboarding::isActive() const
{
    const OnboardingController *controller = OnboardingController::instance();
    return controller && controller->isActive();
}

QQuickItem *Onboarding::source() const
{
    const OnboardingController *controller = OnboardingController::instance();
    return controller ? controller->source() : nullptr;
}

int Onboarding::currentIndex() const
{
    const OnboardingController *controller = OnboardingController::instance();
    // -1 means no step is shown, the controller's idle value.
    return controller ? controller->currentIndex() : -1;
}

Onboarding *Onboarding::currentItem() const
{
    const OnboardingController *controller = OnboardingController::instance();
    return controller ? controller->currentItem() : nullptr;
}

QString Onboarding::currentText() const
{
    const OnboardingController *controller = OnboardingController::instance();
    return controller ? controller->currentText() : QString();
}

QQmlComponent *Onboarding::additionalDataComponent() const
{
    const OnboardingController *controller = OnboardingController::instance();
    return controller ? controller->additionalDataComponent() : nullptr;
}

// Writes go to the shared controller, so setting the component on any attached object changes it
// for all of them; padding, blur and blurMax work the same way.
void Onboarding::setAdditionalDataComponent(QQmlComponent *component)
{
    if (OnboardingController *controller = OnboardingController::instance())
        controller->setAdditionalDataComponent(component);
}

double Onboarding::x() const
{
    const OnboardingController *controller = OnboardingController::instance();
    return controller ? controller->x() : 0;
}

double Onboarding::y() const
{
    const OnboardingController *controller = OnboardingController::instance();
    return controller ? controller->y() : 0;
}

double Onboarding::width() const
{
    const OnboardingController *controller = OnboardingController::instance();
    return controller ? controller->width() : 0;
}

double Onboarding::height() const
{
    const OnboardingController *controller = OnboardingController::instance();
    return controller ? controller->height() : 0;
}

double Onboarding::padding() const
{
    const OnboardingController *controller = OnboardingController::instance();
    return controller ? controller->padding() : 0;
}

void Onboarding::setPadding(double padding)
{
    if (OnboardingController *controller = OnboardingController::instance())
        controller->setPadding(padding);
}

double Onboarding::blur() const
{
    const OnboardingController *controller = OnboardingController::instance();
    return controller ? controller->blur() : 0;
}

void Onboarding::setBlur(double blur)
{
    if (OnboardingController *controller = OnboardingController::instance())
        controller->setBlur(blur);
}

int Onboarding::blurMax() const
{
    const OnboardingController *controller = OnboardingController::instance();
    return controller ? controller->blurMax() : 0;
}

void Onboarding::setBlurMax(int blurMax)
{
    if (OnboardingController *controller = OnboardingController::instance())
        controller->setBlurMax(blurMax);
}

bool Onboarding::hasNextItem() const
{
    const OnboardingController *controller = OnboardingController::instance();
    return controller && controller->hasNextItem();
}

bool Onboarding::hasPreviousItem() const
{
    const OnboardingController *controller = OnboardingController::instance();
    return controller && controller->hasPreviousItem();
}

// Starts the group named by the empty string, which every source lists until its sourceGroups are
// set.
void Onboarding::start()
{
    start(QString());
}

// The controller looks for the single source of group among all registered objects, which need not
// be this object's target.
void Onboarding::start(const QString &group)
{
    if (OnboardingController *controller = OnboardingController::instance())
        controller->start(group);
}

void Onboarding::stop()
{
    if (OnboardingController *controller = OnboardingController::instance())
        controller->stop();
}

// Does nothing when no walkthrough runs or no enabled step lies in that direction.
void Onboarding::next()
{
    if (OnboardingController *controller = OnboardingController::instance())
        controller->next();
}

void Onboarding::previous()
{
    if (OnboardingController *controller = OnboardingController::instance())
        controller->previous();
}
