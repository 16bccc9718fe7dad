/*
 * Implements the QML action types: nested activation contexts, the icon group, ActionData and its
 * standard-action variant. An ActionData is a QAction whose visible and enabled state are base
 * values (set directly or read from the primary action) gated by its highest-priority active
 * context. Every change is pushed to its targets, and the primary QML action is one of them.
 * Default shortcuts arrive as key codes, text or sequences, are normalized to one QKeySequence and
 * handed to TesseraActionCollection. An action whose QML parent is a collection inserts itself
 * there once QML has set all its properties.
 */
#include "actiondata.h"

#include "statefulapp_debug.h"
#include "tesseraactioncollection.h"

#include <nstandardactions.h>

#include <QIcon>
#include <QQmlProperty>

#include <limits>

namespace
{
// A writable, non-list property of target under name (dotted names reach grouped properties).
QQmlProperty writableProperty(QObject *target, const QString &name)
{
    QQmlProperty property(target, name);
    // A default-constructed QQmlProperty is invalid, which is how callers tell a missing,
    // read-only or list property from a usable one.
    if (!property.isValid() || !property.isWritable() || property.propertyTypeCategory() == QQmlProperty::List)
        return {};
    return property;
}

void writeIfPossible(QObject *target, const QString &name, const QVariant &value)
{
    // Missing or unwritable properties are skipped silently, so one sync routine can serve targets
    // of any type.
    QQmlProperty property = writableProperty(target, name);
    if (property.isValid())
        property.write(value);
}

// Whether a sequence names no key a user can press: a combination of no key (0), of a key this
// system does not know (what blanks, "none" or "Ctrl+" parse to) or of a modifier or lock key
// alone ("Meta", "Ctrl+Shift") can never be typed, and neither can a sequence holding one.
// A sequence whose first combination is no key ("\0, Ctrl+A" parses so) is empty, and counts no
// combination at all, even though it is not equal to the empty sequence.
bool namesNoKey(const QKeySequence &sequence)
{
    if (sequence.isEmpty())
        return true;
    // One untypeable combination spoils the whole sequence, so Ctrl+A followed by a lone Shift
    // still counts as naming no key.
    for (int i = 0; i < sequence.count(); ++i) {
        switch (sequence[i].key()) {
        case Qt::Key(0):
        case Qt::Key_unknown:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_Mode_switch:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
            return true;
        default:
            break;
        }
    }
    return false;
}

// An integer is a key code, a key sequence is taken as it is, anything else is portable text.
QKeySequence parseKeySequence(const QVariant &value)
{
    // An unset value gives the empty sequence, which toKeySequence keeps as no default.
    if (!value.isValid())
        return {};
    // Checked before the numeric branches, so a QKeySequence keeps all of its combinations.
    if (value.metaType() == QMetaType::fromType<QKeySequence>())
        return value.value<QKeySequence>();
    if (value.metaType() == QMetaType::fromType<int>() || value.metaType() == QMetaType::fromType<uint>()
        || value.metaType() == QMetaType::fromType<qlonglong>()) {
        // An integer key code carries key and modifiers in one int, for example Qt::CTRL |
        // Qt::Key_S.
        return QKeySequence(value.toInt());
    }
    if (value.metaType() == QMetaType::fromType<double>()) {
        // A key code from QML may arrive as a number: one whose whole part no int holds
        // (NaN, infinite, huge) names no key.
        const double number = value.toDouble();
        // The bounds lie one past each end of int, so only numbers whose truncated whole part fits
        // an int pass: 2147483647.9 becomes 2147483647, -2147483648.5 becomes -2147483648, and
        // 2147483648.0 is refused.
        constexpr double below = double(std::numeric_limits<int>::min()) - 1.0;
        constexpr double above = double(std::numeric_limits<int>::max()) + 1.0;
        // The test is a negated conjunction so that NaN, for which every comparison is false,
        // lands in the reject branch.
        if (!(number > below && number < above)) {
            qCWarning(STATEFULAPP) << "No key code:" << number;
            return {};
        }
        return QKeySequence(static_cast<int>(number));
    }
    // Strings such as "Ctrl+S" are read as portable text, so a shortcut written in QML does not
    // depend on the current locale's key names.
    return QKeySequence::fromString(value.toString(), QKeySequence::PortableText);
}

// A default shortcut as a value gives it. One that names no key is the empty sequence, which
// is what an action without that default has.
QKeySequence toKeySequence(const QVariant &value)
{
    const QKeySequence sequence = parseKeySequence(value);
    // Collapsing every untypeable result to QKeySequence() makes "Ctrl+", an unset value and the
    // empty sequence compare equal below.
    return namesNoKey(sequence) ? QKeySequence() : sequence;
}

// Whether a default already stored is this sequence. The same shortcut comes as text, key
// code or sequence alike, and an empty one is what an action without a default has: applying
// it again would put the defaults back over the user's shortcuts.
bool sameShortcut(const QVariant &stored, const QKeySequence &sequence)
{
    // An unset stored QVariant converts to the empty sequence, so giving a fresh action an
    // untypeable default is a no-op. Likewise, setting "Ctrl+S" and then the int Qt::CTRL |
    // Qt::Key_S compares equal and changes nothing.
    return stored.value<QKeySequence>() == sequence;
}
}

// ActionContext

ActionContext::ActionContext(QObject *parent)
    : QObject(parent)
{
}

bool ActionContext::active() const
{
    return m_active;
}

void ActionContext::setActive(bool active)
{
    // Setting the same value again emits nothing and skips the recomputation.
    if (active == m_active)
        return;
    m_active = active;
    Q_EMIT activeChanged();
    // The effective state follows, and through contextActiveChanged every child context below this
    // one follows too.
    updateContextActive();
}

bool ActionContext::contextActive() const
{
    return m_contextActive;
}

int ActionContext::priority() const
{
    return m_priority;
}

void ActionContext::setPriority(int priority)
{
    if (priority == m_priority)
        return;
    // Priority never affects contextActive; only ActionData, which listens for priorityChanged,
    // uses it to pick a winner.
    m_priority = priority;
    Q_EMIT priorityChanged();
}

ActionContext *ActionContext::parentContext() const
{
    return m_parentContext;
}

void ActionContext::setParentContext(ActionContext *parentContext)
{
    if (parentContext == m_parentContext)
        return;
    // The link to the old parent is dropped first, so its later changes no longer reach this
    // context.
    QObject::disconnect(m_parentConnection);
    m_parentContext = parentContext;
    // With a null parent this context is a root, and contextActive then equals active.
    if (parentContext)
        m_parentConnection = connect(parentContext, &ActionContext::contextActiveChanged, this, &ActionContext::updateContextActive);
    Q_EMIT parentContextChanged();
    // Recomputed because the new parent may be inactive even when this context's own flag is true.
    updateContextActive();
}

void ActionContext::updateContextActive()
{
    // A context is active only when it and every ancestor are. Example: a child with active=true
    // under a parent with active=false gives false; activating the parent flips the parent first,
    // then the child through the connection.
    const bool contextActive = m_active && (!m_parentContext || m_parentContext->contextActive());
    // Emitting only on a real change stops cascades through parent chains from firing again.
    if (contextActive == m_contextActive)
        return;
    m_contextActive = contextActive;
    Q_EMIT contextActiveChanged();
}

// IconGroup

IconGroup::IconGroup(ActionData *owner)
    : QObject(owner)
    , m_owner(owner)
{
}

void IconGroup::writeToPrimary(const char *property, const QVariant &value) const
{
    // Writes only to the primary action, and only when one is set and has the property writable.
    if (QObject *primary = m_owner->primaryAction())
        writeIfPossible(primary, QString::fromLatin1(property), value);
}

QString IconGroup::name() const
{
    return m_name;
}

void IconGroup::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    // This also gives the QAction a theme icon, whose QAction::changed makes ActionData sync every
    // target. Because m_name is already stored, the constructor's copy-back of the name does not
    // run again.
    m_owner->setIcon(QIcon::fromTheme(name));
    writeToPrimary("icon.name", name);
    Q_EMIT nameChanged();
}

QString IconGroup::source() const
{
    return m_source;
}

void IconGroup::setSource(const QString &source)
{
    if (source == m_source)
        return;
    m_source = source;
    writeToPrimary("icon.source", source);
    Q_EMIT sourceChanged();
}

double IconGroup::width() const
{
    return m_width;
}

void IconGroup::setWidth(double width)
{
    // Values that differ only by rounding noise compare equal, so neither a write nor a signal
    // happens for them.
    if (qFuzzyCompare(width, m_width))
        return;
    m_width = width;
    writeToPrimary("icon.width", width);
    Q_EMIT widthChanged();
}

double IconGroup::height() const
{
    return m_height;
}

void IconGroup::setHeight(double height)
{
    if (qFuzzyCompare(height, m_height))
        return;
    m_height = height;
    writeToPrimary("icon.height", height);
    Q_EMIT heightChanged();
}

QColor IconGroup::color() const
{
    return m_color;
}

void IconGroup::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    writeToPrimary("icon.color", color);
    Q_EMIT colorChanged();
}

bool IconGroup::cache() const
{
    return m_cache;
}

void IconGroup::setCache(bool cache)
{
    if (cache == m_cache)
        return;
    m_cache = cache;
    writeToPrimary("icon.cache", cache);
    Q_EMIT cacheChanged();
}

// ActionData

ActionData::ActionData(QObject *parent)
    : QAction(parent)
    , m_icon(new IconGroup(this))
{
    // Any QAction change is pushed to every target. A theme icon name set on the QAction but
    // missing from the icon group is copied into the group once; the setIcon inside setName
    // re-emits changed, but the group name is then non-empty.
    connect(this, &QAction::changed, this, [this] {
        if (m_icon->name().isEmpty() && !icon().name().isEmpty())
            m_icon->setName(icon().name());
        syncTargets();
    });
    // Check state is pushed as well, so targets follow checkable and checked.
    connect(this, &QAction::checkableChanged, this, &ActionData::syncTargets);
    connect(this, &QAction::toggled, this, &ActionData::syncTargets);
    // m_updating is set only while updateContextState applies gating. Any other enabled or visible
    // change becomes the base value that the gating starts from.
    connect(this, &QAction::enabledChanged, this, [this] {
        if (!m_updating)
            m_baseEnabled = isEnabled();
    });
    connect(this, &QAction::visibleChanged, this, [this] {
        if (!m_updating)
            m_baseVisible = isVisible();
    });
    // Triggering this QAction, from a shortcut, a menu or code, also triggers the primary QML
    // action. m_forwarding blocks re-entry if the primary action triggers this one back.
    connect(this, &QAction::triggered, this, [this] {
        if (m_forwarding || !m_primaryAction)
            return;
        m_forwarding = true;
        QObject *primary = m_primaryAction;
        QQmlProperty fromQAction = writableProperty(primary, QStringLiteral("fromQAction"));
        // A primary action that mirrors this QAction through fromQAction is detached for the call
        // and reattached afterwards. If it was destroyed meanwhile, the guarded pointer reads null
        // and the reattachment is skipped.
        if (fromQAction.isValid()) {
            // Triggering the primary action while it mirrors this one would trigger us again.
            const QVariant saved = fromQAction.read();
            fromQAction.write(QVariant::fromValue<QObject *>(nullptr));
            QMetaObject::invokeMethod(primary, "trigger");
            if (m_primaryAction)
                fromQAction.write(saved);
        } else {
            // Without fromQAction there is no mirror loop to break, so the primary action is
            // triggered directly.
            QMetaObject::invokeMethod(primary, "trigger");
        }
        m_forwarding = false;
    });
}

ActionData::~ActionData()
{
    // The connections to contexts, which may outlive this action, are cut explicitly.
    for (const auto &connection : std::as_const(m_contextConnections))
        QObject::disconnect(connection);
}

QString ActionData::name() const
{
    return m_name;
}

void ActionData::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    // objectName follows the name, so QObject lookups by name find the action.
    setObjectName(name);
    Q_EMIT nameChanged();
}

IconGroup *ActionData::iconGroup() const
{
    return m_icon;
}

QActionGroup *ActionData::actionGroup() const
{
    return m_actionGroup;
}

void ActionData::setActionGroup(QActionGroup *group)
{
    if (group == m_actionGroup)
        return;
    m_actionGroup = group;
    // Membership goes through QAction, so QActionGroup handles exclusivity; a null group leaves
    // any current group.
    QAction::setActionGroup(group);
    Q_EMIT actionGroupChanged();
}

QObject *ActionData::primaryAction() const
{
    return m_primaryAction;
}

void ActionData::setPrimaryAction(QObject *action)
{
    if (action == m_primaryAction)
        return;
    // The old primary action stops being a target and loses every connection to this action,
    // including addTarget's destroyed handler.
    if (QObject *previous = m_primaryAction) {
        m_targets.removeAll(previous);
        previous->disconnect(this);
    }
    m_primaryAction = action;
    // m_primaryAction is already the new object here, so addTarget syncs it but does not wire its
    // visible and enabled signals.
    if (action)
        addTarget(action);
    // Context gating is applied again and all targets are synced.
    updateContextState();
    Q_EMIT actionChanged();
}

QQmlListProperty<ActionContext> ActionData::contexts()
{
    // The helpers reach the action through list->object, and the data pointer is unused.
    return QQmlListProperty<ActionContext>(this, nullptr, &ActionData::appendContext, &ActionData::contextCount, &ActionData::contextAt,
                                           &ActionData::clearContexts);
}

void ActionData::appendContext(QQmlListProperty<ActionContext> *list, ActionContext *context)
{
    static_cast<ActionData *>(list->object)->appendContext(context);
}

qsizetype ActionData::contextCount(QQmlListProperty<ActionContext> *list)
{
    return static_cast<ActionData *>(list->object)->m_contexts.size();
}

ActionContext *ActionData::contextAt(QQmlListProperty<ActionContext> *list, qsizetype index)
{
    const auto &contexts = static_cast<ActionData *>(list->object)->m_contexts;
    // An out-of-range index and a destroyed context both give null.
    return index >= 0 && index < contexts.size() ? contexts.at(index).data() : nullptr;
}

void ActionData::clearContexts(QQmlListProperty<ActionContext> *list)
{
    static_cast<ActionData *>(list->object)->clearContexts();
}

void ActionData::appendContext(ActionContext *context)
{
    // Null and duplicate contexts are ignored, so listing a context twice does not double its
    // connections.
    if (!context || m_contexts.contains(context))
        return;
    m_contexts.append(context);
    // Each context gets three connections, all kept so that clearContexts can cut them. Activity
    // and priority both decide which context wins, and destruction removes the entry.
    m_contextConnections.append(connect(context, &ActionContext::contextActiveChanged, this, &ActionData::updateContextState));
    m_contextConnections.append(connect(context, &ActionContext::priorityChanged, this, &ActionData::updateContextState));
    m_contextConnections.append(connect(context, &QObject::destroyed, this, [this] {
        // The guarded entry reads null by now.
        m_contexts.removeIf([](const QPointer<ActionContext> &entry) {
            return entry.isNull();
        });
        updateContextState();
    }));
    // Evaluated at once, because a first context that is inactive can hide or disable the action.
    updateContextState();
}

void ActionData::clearContexts()
{
    // Clearing an empty list does nothing and emits nothing.
    if (m_contexts.isEmpty())
        return;
    for (const auto &connection : std::as_const(m_contextConnections))
        QObject::disconnect(connection);
    m_contextConnections.clear();
    m_contexts.clear();
    // With no contexts left, the action counts as context-active again.
    updateContextState();
}

bool ActionData::contextActive() const
{
    return m_contextActive;
}

ActionContext *ActionData::activeContext() const
{
    return m_activeContext;
}

bool ActionData::contextEnabled() const
{
    return m_contextEnabled;
}

void ActionData::setContextEnabled(bool contextEnabled)
{
    if (contextEnabled == m_contextEnabled)
        return;
    m_contextEnabled = contextEnabled;
    Q_EMIT contextEnabledChanged();
    // Gating is applied again: switching contextEnabled off re-enables an action that an inactive
    // context had disabled, if its base value allows.
    updateContextState();
}

bool ActionData::contextVisible() const
{
    return m_contextVisible;
}

void ActionData::setContextVisible(bool contextVisible)
{
    if (contextVisible == m_contextVisible)
        return;
    m_contextVisible = contextVisible;
    Q_EMIT contextVisibleChanged();
    updateContextState();
}

void ActionData::updateContextState()
{
    ActionContext *active = nullptr;
    for (const auto &context : std::as_const(m_contexts)) {
        // Picks the active context with the highest priority; on a tie the earlier-listed one
        // wins, because the test is strictly greater. Example: A (priority 1, active) and B
        // (priority 5, inactive) give A, and activating B switches to B.
        if (context && context->contextActive() && (!active || context->priority() > active->priority()))
            active = context;
    }
    // No contexts means always active; otherwise at least one listed context must be active.
    const bool contextActive = m_contexts.isEmpty() || active;
    const bool activeChanged = contextActive != m_contextActive;
    const bool activeContextChanged = active != m_activeContext;
    // Both values are stored before either signal, so handlers read the new state.
    m_contextActive = contextActive;
    m_activeContext = active;
    if (activeChanged)
        Q_EMIT contextActiveChanged();
    if (activeContextChanged)
        Q_EMIT this->activeContextChanged();

    // m_updating stops the visible and enabled handlers from taking gated values as new base
    // values; otherwise a context-driven hide would stick after the context returns. Example: base
    // visible, all contexts inactive and contextVisible true gives hidden, while contextVisible
    // false gives visible.
    m_updating = true;
    setVisible(m_baseVisible && (m_contextActive || !m_contextVisible));
    setEnabled(m_baseEnabled && (m_contextActive || !m_contextEnabled));
    m_updating = false;
    // Targets receive the gated enabled state, not the base one.
    syncTargets();
}

void ActionData::syncPrimaryAction()
{
    // Changes made while a trigger is being forwarded to the primary action are ignored.
    if (m_forwarding)
        return;
    // A direct call with no sender uses the primary action itself; signals from any other object
    // are ignored.
    QObject *source = sender() ? sender() : m_primaryAction.data();
    if (!source || source != m_primaryAction)
        return;
    // The primary action's own visible and enabled become the base values, and gating is then
    // applied again.
    m_baseVisible = source->property("visible").toBool();
    m_baseEnabled = source->property("enabled").toBool();
    updateContextState();
}

void ActionData::forwardTriggered()
{
    // Does not trigger the primary action when the signal came from it, since that would loop.
    if (m_primaryAction && sender() != m_primaryAction)
        QMetaObject::invokeMethod(m_primaryAction, "trigger");
}

void ActionData::addTarget(QObject *target)
{
    // Null and already-listed targets are ignored.
    if (!target || m_targets.contains(target))
        return;
    m_targets.append(target);
    // By the time destroyed() arrives the guarded pointers read null; a primary action
    // that goes clears itself the same way.
    connect(target, &QObject::destroyed, this, [this] {
        m_targets.removeIf([](const QPointer<QObject> &entry) {
            return entry.isNull();
        });
    });
    if (target != m_primaryAction) {
        const QMetaObject *meta = target->metaObject();
        for (const char *name : {"visible", "enabled"}) {
            // When the target lacks the property, indexOfProperty gives -1 and property(-1) is
            // invalid with no notify signal, so nothing is connected.
            const QMetaProperty property = meta->property(meta->indexOfProperty(name));
            if (property.hasNotifySignal())
                connect(target, property.notifySignal(), this, metaObject()->method(metaObject()->indexOfSlot("syncPrimaryAction()")));
        }
    }
    // The new target receives the current state at once.
    syncTargets();
}

void ActionData::removeTarget(QObject *target)
{
    // The primary action cannot be removed here; only setPrimaryAction replaces it.
    if (!target || target == m_primaryAction)
        return;
    m_targets.removeAll(target);
    // Cuts every connection from the target to this action, including the destroyed handler.
    target->disconnect(this);
}

void ActionData::syncTargets()
{
    // Iterates a copy, because a write can run code that changes m_targets, such as the destroyed
    // handler's removeIf.
    const auto targets = m_targets;
    for (const auto &target : targets) {
        // Entries of destroyed targets read null until they are removed, and are skipped.
        if (target)
            syncTarget(target);
    }
}

void ActionData::syncTarget(QObject *target)
{
    // A target with a writable fromQAction gets only this pointer and mirrors everything else
    // itself.
    QQmlProperty fromQAction = writableProperty(target, QStringLiteral("fromQAction"));
    if (fromQAction.isValid()) {
        fromQAction.write(QVariant::fromValue<QObject *>(this));
        return;
    }
    // Otherwise every property the target has and can write is copied; alternateShortcut receives
    // the normalized declared default.
    writeIfPossible(target, QStringLiteral("text"), text());
    writeIfPossible(target, QStringLiteral("icon.name"), m_icon->name());
    writeIfPossible(target, QStringLiteral("icon.source"), m_icon->source());
    writeIfPossible(target, QStringLiteral("icon.width"), m_icon->width());
    writeIfPossible(target, QStringLiteral("icon.height"), m_icon->height());
    writeIfPossible(target, QStringLiteral("icon.color"), m_icon->color());
    writeIfPossible(target, QStringLiteral("icon.cache"), m_icon->cache());
    writeIfPossible(target, QStringLiteral("shortcut"), QVariant::fromValue(shortcut()));
    writeIfPossible(target, QStringLiteral("checkable"), isCheckable());
    writeIfPossible(target, QStringLiteral("checked"), isChecked());
    writeIfPossible(target, QStringLiteral("enabled"), isEnabled());
    writeIfPossible(target, QStringLiteral("data"), data());
    writeIfPossible(target, QStringLiteral("alternateShortcut"), m_defaultAlternateShortcut);
}

QVariant ActionData::defaultShortcut() const
{
    return m_defaultShortcut;
}

void ActionData::setDefaultShortcut(const QVariant &shortcut)
{
    // Normalized first, so text, key-code and sequence forms of one shortcut compare equal and an
    // untypeable value means no default.
    const QKeySequence sequence = toKeySequence(shortcut);
    if (sameShortcut(m_defaultShortcut, sequence))
        return;
    // Stored as a QKeySequence variant, so reading the property back gives the normalized
    // sequence: an int Qt::CTRL | Qt::Key_S reads back as a QKeySequence.
    m_defaultShortcut = QVariant::fromValue(sequence);
    // Both defaults are handed over together whenever either changes, and the change signal is
    // emitted after the hand-over.
    applyDefaultShortcuts();
    Q_EMIT defaultShortcutChanged();
}

QVariant ActionData::defaultAlternateShortcut() const
{
    return m_defaultAlternateShortcut;
}

void ActionData::setDefaultAlternateShortcut(const QVariant &shortcut)
{
    const QKeySequence sequence = toKeySequence(shortcut);
    if (sameShortcut(m_defaultAlternateShortcut, sequence))
        return;
    m_defaultAlternateShortcut = QVariant::fromValue(sequence);
    applyDefaultShortcuts();
    Q_EMIT defaultAlternateShortcutChanged();
}

void ActionData::applyDefaultShortcuts()
{
    // The main default goes first, then the alternate; an unset one becomes the empty sequence.
    TesseraActionCollection::setDefaultShortcuts(this, {toKeySequence(m_defaultShortcut), toKeySequence(m_defaultAlternateShortcut)});
}

void ActionData::classBegin()
{
}

void ActionData::componentComplete()
{
    // QML calls this after assigning every property, so the collection receives the action with
    // its name and default shortcuts already set. Actions under any other parent are not inserted.
    if (auto *collection = qobject_cast<TesseraActionCollection *>(parent()))
        collection->insertAction(this);
}

// StandardActionData

StandardActionData::StandardActionData(QObject *parent)
    : ActionData(parent)
{
}

// QML sees its own copy of the library's identifiers (the type registrar cannot expose a
// foreign namespace's enumeration here); the copy must keep every value.
static_assert(int(StandardActionData::ActionNone) == int(NStandardActions::ActionNone)
                  && int(StandardActionData::Quit) == int(NStandardActions::Quit)
                  && int(StandardActionData::KeyBindings) == int(NStandardActions::KeyBindings)
                  && int(StandardActionData::HamburgerMenu) == int(NStandardActions::HamburgerMenu),
              "StandardActionData::StandardAction must mirror NStandardActions::StandardAction");

StandardActionData::StandardAction StandardActionData::standardAction() const
{
    return m_standardAction;
}

void StandardActionData::setStandardAction(StandardAction standardAction)
{
    if (standardAction == m_standardAction)
        return;
    m_standardAction = standardAction;
    // The two enumerations share their values (checked above), so a plain cast selects the
    // library's action.
    const auto id = static_cast<NStandardActions::StandardAction>(standardAction);
    setName(NStandardActions::name(id));
    // A temporary library action, parented to this one, supplies text, tooltip, icon and shortcut
    // and is then deleted; if create returns null, only the name is set.
    if (QAction *standard = NStandardActions::create(id, this)) {
        setText(standard->text());
        setToolTip(standard->toolTip());
        // setIcon emits changed, which copies a theme icon name into the icon group if the group
        // has none.
        setIcon(standard->icon());
        // The shortcut goes through the same normalization as one written from QML.
        setDefaultShortcut(QVariant::fromValue(standard->shortcut()));
        delete standard;
    }
    Q_EMIT standardActionChanged();
}

// ActionGroup

ActionGroup::ActionGroup(QObject *parent)
    : QActionGroup(parent)
{
}
