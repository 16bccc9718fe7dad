#include "tesseraactioncollection.h"

#include "abstracttesseraapplication.h"
#include "actiondata.h"
#include "actionmenu.h"
#include "shortcutsaves.h"
#include "statefulapp_debug.h"

#include <nauthorized.h>
#include <nconfiggroup.h>
#include <nsharedconfig.h>
#include <nstandardactions.h>

#include <QActionGroup>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QHash>
#include <QMap>
#include <QMetaMethod>
#include <QQmlProperty>
#include <QSet>

#include <memory>

namespace
{
// Every live collection and attached binding, in creation order; GUI thread only.
QList<TesseraActionCollection *> &liveCollections()
{
    static QList<TesseraActionCollection *> list;
    return list;
}

QList<ActionCollectionAttached *> &liveAttached()
{
    static QList<ActionCollectionAttached *> list;
    return list;
}

const char defaultShortcutsProperty[] = "defaultShortcuts";
const char configurableProperty[] = "isShortcutConfigurable";

void invokeCollectionsChanged(QObject *application)
{
    if (application)
        QMetaObject::invokeMethod(application, "actionCollectionsChanged", Qt::DirectConnection);
}

// The stored text of a shortcut list: "none" when no entry names a key, as the portable text
// of an empty list reads back as "use the defaults".
QString shortcutsText(const QList<QKeySequence> &shortcuts)
{
    const bool anyKey = std::any_of(shortcuts.cbegin(), shortcuts.cend(), [](const QKeySequence &sequence) {
        return !sequence.isEmpty();
    });
    return anyKey ? QKeySequence::listToString(shortcuts, QKeySequence::PortableText) : QStringLiteral("none");
}

// The shortcut list of a stored entry. A sequence naming a key this system does not know (a
// typing error, a key name of another platform) reads as an empty slot: kept as the unknown
// key it would show as nothing, be stored back as nothing or as its known part only, and an
// entry made only of such sequences would then be stored empty, which reads as "use the
// defaults".
QList<QKeySequence> storedShortcuts(const QString &name, const QString &entry)
{
    QList<QKeySequence> shortcuts = QKeySequence::listFromString(entry, QKeySequence::PortableText);
    for (QKeySequence &sequence : shortcuts) {
        for (int i = 0; i < sequence.count(); ++i) {
            if (sequence[i].key() == Qt::Key_unknown) {
                qCWarning(STATEFULAPP).noquote() << "Unknown key in the stored shortcuts of" << name + u':' << entry;
                sequence = QKeySequence();
                break;
            }
        }
    }
    return shortcuts;
}

// The text a save of the action's shortcuts leaves in its entry; empty for no entry.
QString entryFor(QAction *action, bool writeAll)
{
    const QList<QKeySequence> shortcuts = action->shortcuts();
    if (writeAll || shortcuts != TesseraActionCollection::defaultShortcuts(action))
        return shortcutsText(shortcuts);
    return {};
}
}

// The entry of an action as this instance last read or wrote it, and the action's shortcuts
// then. Another instance of the application may change the entry meanwhile: an action whose
// shortcuts did not change here since must leave that change alone.
struct StoredShortcuts {
    QString where;
    QString entry;
    QList<QKeySequence> shortcuts;
};

class TesseraActionCollectionPrivate
{
public:
    explicit TesseraActionCollectionPrivate(TesseraActionCollection *q)
        : q(q)
    {
    }

    NConfigGroup applicationGroup() const
    {
        return NConfigGroup(NSharedConfig::openConfig(), configGroup);
    }

    void connectForwarding(QAction *action)
    {
        if (forwardTriggered)
            QObject::connect(action, &QAction::triggered, q, &TesseraActionCollection::slotActionTriggered, Qt::UniqueConnection);
        if (forwardHovered)
            QObject::connect(action, &QAction::hovered, q, &TesseraActionCollection::slotActionHovered, Qt::UniqueConnection);
    }

    void removeEntries(QAction *action)
    {
        for (auto it = actionByName.begin(); it != actionByName.end();) {
            if (it.value() == action) {
                stored.remove(it.key());
                it = actionByName.erase(it);
            } else {
                ++it;
            }
        }
        if (listedActions.remove(action))
            actions.removeAll(action);
    }

    // The file and group an entry lives in.
    static QString whereOf(const NConfigGroup &group)
    {
        return group.config() ? ShortcutSaves::whereOf(group.config()->name(), group.name()) : QString();
    }

    // Reads the shortcuts of the action registered under the name from the group (which holds
    // entries or not). Passes over an action read while the declared actions were registered
    // that still has what it read then, from the entry as it is now: reading gives it that.
    void readShortcuts(NConfigGroup &config, const QString &where, bool exists, const QString &name, QAction *action,
                       bool passOverUnchanged = false)
    {
        if (!action || !TesseraActionCollection::isShortcutsConfigurable(action))
            return;
        // Shortcuts whose save is still to be made are the user's latest: the file has older ones.
        if (isPending(where, name))
            return;
        // Without the group the actions keep what they have; only that no entry was there is
        // remembered.
        QString entry;
        if (exists) {
            entry = config.readEntry(name, QString());
            if (passOverUnchanged && readWhileInserting.contains(name)) {
                const auto known = stored.constFind(name);
                if (known != stored.cend() && known->where == where && known->entry == entry && known->shortcuts == action->shortcuts())
                    return;
            }
            applyEntry(action, name, entry);
        }
        stored.insert(name, {where, entry, action->shortcuts()});
    }

    // Registers a declared action once the collection is complete and has its application.
    void registerDeclared(ActionData *data)
    {
        if (!qmlComplete || !application)
            return;
        if (q->action(data->name()) == data)
            return;
        q->addAction(data->name(), data);
        q->setComponentDisplayName(q->text());
        if (insertingDeclared) {
            NConfigGroup config = applicationGroup();
            readShortcuts(config, whereOf(config), config.exists(), data->name(), data);
            readWhileInserting.insert(data->name());
        } else {
            q->readSettings();
        }
    }

    // Registers the declared actions. Each insertion reads the shortcuts of the action it
    // registers, the others' once all are in (what each insertion would read of them again, but
    // once: an application's start-up registers thousands), from one look at the file.
    void insertDeclared()
    {
        const NSharedConfig::Ptr config = NSharedConfig::openConfig();
        const bool outermost = !std::exchange(insertingDeclared, true);
        const auto declared = declaredActions;
        for (const auto &data : declared) {
            if (data)
                registerDeclared(data);
        }
        if (!outermost)
            return;
        insertingDeclared = false;
        if (readWhileInserting.isEmpty())
            return;
        NConfigGroup group = applicationGroup();
        const QString where = whereOf(group);
        const bool exists = group.exists();
        for (auto it = actionByName.cbegin(); it != actionByName.cend(); ++it)
            readShortcuts(group, where, exists, it.key(), it.value(), true);
        readWhileInserting.clear();
    }

    bool isPending(const QString &where, const QString &name) const
    {
        return saves.pending(where, name);
    }

    // Records the shortcuts of the actions named as chosen now, and saves them: in ascending name
    // order, or nothing. The group's configuration reads them once they are in the file, and is
    // synced.
    void save(NConfigGroup &config, const QStringList &names, bool writeAll)
    {
        if (!config.config())
            return;
        const QString where = whereOf(config);
        const QSet<QString> wanted(names.cbegin(), names.cend());
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        ShortcutSaves::Choices choices;
        for (auto it = actionByName.cbegin(); it != actionByName.cend(); ++it) {
            QAction *action = it.value();
            const QString &name = it.key();
            if (!action || !wanted.contains(name))
                continue;
            if (name.startsWith(QLatin1String("unnamed-"))) {
                qCCritical(STATEFULAPP).noquote() << "Skipped saving Shortcut for action without name " + action->text() + u'!';
                continue;
            }
            if (!TesseraActionCollection::isShortcutsConfigurable(action))
                continue;
            const QString entry = entryFor(action, writeAll);
            const ShortcutSaves::Choice *pending = saves.pending(where, name);
            const auto known = stored.constFind(name);
            if (pending) {
                // Unchanged since its save was asked for: still that choice, of that moment.
                if (pending->shortcuts == action->shortcuts() && pending->entry == entry)
                    continue;
                choices.insert(name, {entry, action->shortcuts(), now, std::nullopt});
            } else if (known == stored.cend() || known->where != where || known->shortcuts != action->shortcuts()) {
                // Changed here since last read or written: the user's latest choice.
                choices.insert(name, {entry, action->shortcuts(), now, std::nullopt});
            } else if (entry != known->entry) {
                // Unchanged here (written in full now): only where nobody else changed it since.
                choices.insert(name, {entry, action->shortcuts(), 0, known->entry});
            }
        }
        NConfig::WriteConfigFlags flags = NConfig::Persistent;
        if (configIsGlobal)
            flags |= NConfig::Global;
        saves.save(config.config(), config.name(), choices, flags);
    }

    // The entry holds the choice: that is what this instance wrote.
    void landed(const QString &where, const QString &name, const ShortcutSaves::Choice &choice)
    {
        if (actionByName.contains(name))
            stored.insert(name, {where, choice.entry, choice.shortcuts});
    }

    // Another instance saved the entry after this one's choice: the action takes that on.
    void giveWay(const QString &where, const QString &name, const QString &entry)
    {
        QAction *action = actionByName.value(name);
        if (!action)
            return;
        applyEntry(action, name, entry);
        stored.insert(name, {where, entry, action->shortcuts()});
    }

    static void applyEntry(QAction *action, const QString &name, const QString &entry)
    {
        if (entry == QLatin1String("none")) {
            // Cleared by the user: names no key, and must not read as "use the defaults".
            action->setShortcuts({});
        } else if (!entry.isEmpty()) {
            action->setShortcuts(storedShortcuts(name, entry));
        } else {
            action->setShortcuts(TesseraActionCollection::defaultShortcuts(action));
        }
    }

    // The object is no longer a QAction here (not even a cast to one is allowed): its address
    // is only compared.
    void actionDestroyed(QAction *action)
    {
        if (!listedActions.contains(action))
            return;
        removeEntries(action);
        Q_EMIT q->actionsChanged();
        Q_EMIT q->changed();
    }

    static void appendAction(QQmlListProperty<ActionData> *list, ActionData *data)
    {
        static_cast<TesseraActionCollection *>(list->object)->insertAction(data);
    }
    static qsizetype actionCount(QQmlListProperty<ActionData> *list)
    {
        return static_cast<TesseraActionCollection *>(list->object)->d->declaredActions.size();
    }
    static ActionData *actionAt(QQmlListProperty<ActionData> *list, qsizetype index)
    {
        const auto &declared = static_cast<TesseraActionCollection *>(list->object)->d->declaredActions;
        return index >= 0 && index < declared.size() ? declared.at(index).data() : nullptr;
    }

    static void appendMenu(QQmlListProperty<ActionMenu> *list, ActionMenu *menu)
    {
        static_cast<TesseraActionCollection *>(list->object)->insertMenu(menu);
    }
    static qsizetype menuCount(QQmlListProperty<ActionMenu> *list)
    {
        return static_cast<TesseraActionCollection *>(list->object)->d->menus.size();
    }
    static ActionMenu *menuAt(QQmlListProperty<ActionMenu> *list, qsizetype index)
    {
        const auto &menus = static_cast<TesseraActionCollection *>(list->object)->d->menus;
        return index >= 0 && index < menus.size() ? menus.at(index) : nullptr;
    }
    static void clearMenus(QQmlListProperty<ActionMenu> *list)
    {
        auto *collection = static_cast<TesseraActionCollection *>(list->object);
        const auto menus = std::exchange(collection->d->menus, {});
        for (ActionMenu *menu : menus) {
            menu->setCollection(nullptr);
            menu->setParent(nullptr);
        }
        Q_EMIT collection->menusChanged();
    }

    TesseraActionCollection *const q;
    QString componentName;
    QString componentDisplayName;
    QMap<QString, QAction *> actionByName;
    QList<QAction *> actions;
    // The same actions, to tell in constant time whether one is listed.
    QSet<QAction *> listedActions;
    QString configGroup = QStringLiteral("Shortcuts");
    bool configIsGlobal = false;
    bool forwardTriggered = false;
    bool forwardHovered = false;
    QPointer<AbstractTesseraApplication> application;
    QMetaObject::Connection applicationConnection;
    QList<QPointer<ActionData>> declaredActions;
    // The same actions, to tell in constant time whether one is declared.
    QHash<ActionData *, QPointer<ActionData>> declaredSet;
    QList<ActionMenu *> menus;
    QString text;
    bool qmlComplete = false;
    // Declared actions are being registered, and the names of those registered meanwhile.
    bool insertingDeclared = false;
    QSet<QString> readWhileInserting;
    // By registered name: what this instance last read from the file or wrote to it.
    QHash<QString, StoredShortcuts> stored;
    ShortcutSaves saves{{[this](const QString &where, const QString &name, const ShortcutSaves::Choice &choice) {
                             landed(where, name, choice);
                         },
                         [this](const QString &where, const QString &name, const QString &entry) {
                             giveWay(where, name, entry);
                         }}};
};

TesseraActionCollection::TesseraActionCollection(QObject *parent, const QString &name)
    : QObject(parent)
    , d(std::make_unique<TesseraActionCollectionPrivate>(this))
{
    setObjectName(name);
    connect(this, &TesseraActionCollection::actionsChanged, this, &TesseraActionCollection::menusChanged, Qt::UniqueConnection);
    liveCollections().append(this);
    ActionCollectionAttached::rebindAll();
}

TesseraActionCollection::~TesseraActionCollection()
{
    // What could not be saved yet is saved once more, while the actions are still known.
    d->saves.finish();
    liveCollections().removeAll(this);
    invokeCollectionsChanged(d->application);
}

const QList<TesseraActionCollection *> &TesseraActionCollection::allCollections()
{
    return liveCollections();
}

QString TesseraActionCollection::name() const
{
    return d->componentName;
}

void TesseraActionCollection::setName(const QString &name)
{
    if (name == d->componentName)
        return;
    setComponentName(name);
    ActionCollectionAttached::rebindAll();
    Q_EMIT nameChanged();
}

QString TesseraActionCollection::componentName() const
{
    return d->componentName;
}

void TesseraActionCollection::setComponentName(const QString &name)
{
    d->componentName = name.isEmpty() ? QCoreApplication::applicationName() : name;
}

QString TesseraActionCollection::componentDisplayName() const
{
    if (!d->componentDisplayName.isEmpty())
        return d->componentDisplayName;
    if (!QGuiApplication::applicationDisplayName().isEmpty())
        return QGuiApplication::applicationDisplayName();
    return QCoreApplication::applicationName();
}

void TesseraActionCollection::setComponentDisplayName(const QString &displayName)
{
    d->componentDisplayName = displayName;
}

QString TesseraActionCollection::text() const
{
    return d->text.isEmpty() ? componentDisplayName() : d->text;
}

void TesseraActionCollection::setText(const QString &text)
{
    if (text == d->text)
        return;
    d->text = text;
    d->componentDisplayName = text;
    Q_EMIT textChanged();
}

AbstractTesseraApplication *TesseraActionCollection::application() const
{
    return d->application;
}

void TesseraActionCollection::setApplication(AbstractTesseraApplication *application)
{
    if (application == d->application)
        return;
    QObject::disconnect(d->applicationConnection);
    QPointer<AbstractTesseraApplication> previous = d->application;
    d->application = application;
    if (application) {
        d->applicationConnection = connect(this, &TesseraActionCollection::menusChanged, application, [application] {
            invokeCollectionsChanged(application);
        });
    }
    if (d->qmlComplete)
        d->insertDeclared();
    Q_EMIT applicationChanged();
    invokeCollectionsChanged(previous);
    invokeCollectionsChanged(d->application);
}

QAction *TesseraActionCollection::action(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    return d->actionByName.value(name);
}

QAction *TesseraActionCollection::action(int index) const
{
    return index >= 0 && index < d->actions.size() ? d->actions.at(index) : nullptr;
}

QList<QAction *> TesseraActionCollection::actions() const
{
    return d->actions;
}

int TesseraActionCollection::count() const
{
    return d->actions.size();
}

bool TesseraActionCollection::isEmpty() const
{
    return d->actions.isEmpty();
}

QList<QAction *> TesseraActionCollection::actionsWithoutGroup() const
{
    QList<QAction *> result;
    for (QAction *action : std::as_const(d->actions)) {
        if (!action->actionGroup())
            result.append(action);
    }
    return result;
}

QList<QActionGroup *> TesseraActionCollection::actionGroups() const
{
    QList<QActionGroup *> result;
    for (QAction *action : std::as_const(d->actions)) {
        if (QActionGroup *group = action->actionGroup(); group && !result.contains(group))
            result.append(group);
    }
    return result;
}

QAction *TesseraActionCollection::addAction(const QString &name, QAction *action)
{
    if (!action)
        return nullptr;

    QString indexName = name;
    if (!name.isEmpty()) {
        const QString objectName = action->objectName();
        if (!objectName.isEmpty() && objectName != name)
            qCDebug(STATEFULAPP) << "Registering action" << objectName << "under new name" << name;
        action->setObjectName(name);
    } else {
        indexName = action->objectName();
    }
    if (indexName.isEmpty()) {
        indexName = QString::asprintf("unnamed-%p", static_cast<void *>(action));
        action->setObjectName(indexName);
    }

    if (d->actionByName.value(indexName) == action)
        return action;

    if (!NAuthorized::authorizeAction(indexName)) {
        action->setEnabled(false);
        action->setVisible(false);
        action->blockSignals(true);
    }

    if (QAction *previous = d->actionByName.value(indexName))
        takeAction(previous);
    if (d->listedActions.contains(action))
        d->removeEntries(action);

    d->actionByName.insert(indexName, action);
    d->actions.append(action);
    d->listedActions.insert(action);

    connect(action, &QObject::destroyed, this, [this, action] {
        d->actionDestroyed(action);
    });
    d->connectForwarding(action);

    Q_EMIT inserted(action);
    Q_EMIT actionsChanged();
    Q_EMIT changed();
    return action;
}

void TesseraActionCollection::addActions(const QList<QAction *> &actions)
{
    for (QAction *action : actions)
        addAction(action->objectName(), action);
}

QAction *TesseraActionCollection::takeAction(QAction *action)
{
    if (!action || !d->listedActions.contains(action))
        return nullptr;
    // Every entry pointing at the action goes, also one left under a former object name.
    d->removeEntries(action);
    action->disconnect(this);
    Q_EMIT actionsChanged();
    Q_EMIT changed();
    return action;
}

void TesseraActionCollection::removeAction(QAction *action)
{
    delete takeAction(action);
}

void TesseraActionCollection::clear()
{
    const QList<QAction *> listed = std::exchange(d->actions, {});
    d->listedActions.clear();
    d->actionByName.clear();
    d->stored.clear();
    for (QAction *action : listed) {
        action->disconnect(this);
        delete action;
    }
    Q_EMIT actionsChanged();
}

void TesseraActionCollection::insertAction(ActionData *data)
{
    if (!data)
        return;
    // One gone meanwhile leaves a null pointer in its place: another at its address is new.
    QPointer<ActionData> &known = d->declaredSet[data];
    if (!known) {
        known = data;
        d->declaredActions.append(data);
        data->setParent(this);
    }
    d->registerDeclared(data);
}

QQmlListProperty<ActionData> TesseraActionCollection::qmlActions()
{
    return QQmlListProperty<ActionData>(this, nullptr, &TesseraActionCollectionPrivate::appendAction,
                                        &TesseraActionCollectionPrivate::actionCount, &TesseraActionCollectionPrivate::actionAt, nullptr);
}

QQmlListProperty<ActionMenu> TesseraActionCollection::menus()
{
    return QQmlListProperty<ActionMenu>(this, nullptr, &TesseraActionCollectionPrivate::appendMenu,
                                        &TesseraActionCollectionPrivate::menuCount, &TesseraActionCollectionPrivate::menuAt,
                                        &TesseraActionCollectionPrivate::clearMenus);
}

void TesseraActionCollection::insertMenu(ActionMenu *menu)
{
    if (!menu || d->menus.contains(menu))
        return;
    d->menus.append(menu);
    menu->setCollection(this);
    menu->setParent(this);
    for (auto signal : {&ActionMenu::mergedActionsChanged, &ActionMenu::mergedItemsChanged, &ActionMenu::mergedMenusChanged,
                        &ActionMenu::nameChanged, &ActionMenu::textChanged, &ActionMenu::iconNameChanged}) {
        connect(menu, signal, this, &TesseraActionCollection::menusChanged, Qt::UniqueConnection);
    }
    // A menu that QML destroys on its own must not stay listed.
    connect(menu, &QObject::destroyed, this, [this, menu] {
        if (d->menus.removeAll(menu))
            Q_EMIT menusChanged();
    });
    Q_EMIT menusChanged();
}

QList<ActionMenu *> TesseraActionCollection::registeredMenus() const
{
    return d->menus;
}

void TesseraActionCollection::componentComplete()
{
    d->qmlComplete = true;
    if (!d->application)
        return;
    d->insertDeclared();
}

bool TesseraActionCollection::isQmlComplete() const
{
    return d->qmlComplete;
}

ActionCollectionAttached *TesseraActionCollection::qmlAttachedProperties(QObject *object)
{
    return new ActionCollectionAttached(object);
}

QKeySequence TesseraActionCollection::defaultShortcut(QAction *action)
{
    const QList<QKeySequence> shortcuts = defaultShortcuts(action);
    return shortcuts.isEmpty() ? QKeySequence() : shortcuts.first();
}

QList<QKeySequence> TesseraActionCollection::defaultShortcuts(QAction *action)
{
    if (!action)
        return {};
    return action->property(defaultShortcutsProperty).value<QList<QKeySequence>>();
}

void TesseraActionCollection::setDefaultShortcut(QAction *action, const QKeySequence &shortcut)
{
    setDefaultShortcuts(action, {shortcut});
}

void TesseraActionCollection::setDefaultShortcuts(QAction *action, const QList<QKeySequence> &shortcuts)
{
    if (!action)
        return;
    action->setShortcuts(shortcuts);
    action->setProperty(defaultShortcutsProperty, QVariant::fromValue(shortcuts));
}

bool TesseraActionCollection::isShortcutsConfigurable(QAction *action)
{
    if (!action)
        return false;
    const QVariant value = action->property(configurableProperty);
    return value.isValid() ? value.toBool() : true;
}

void TesseraActionCollection::setShortcutsConfigurable(QAction *action, bool configurable)
{
    if (action)
        action->setProperty(configurableProperty, configurable);
}

QString TesseraActionCollection::configGroup() const
{
    return d->configGroup;
}

void TesseraActionCollection::setConfigGroup(const QString &group)
{
    d->configGroup = group;
}

bool TesseraActionCollection::configIsGlobal() const
{
    return d->configIsGlobal;
}

void TesseraActionCollection::setConfigGlobal(bool global)
{
    d->configIsGlobal = global;
}

void TesseraActionCollection::readSettings(NConfigGroup *config)
{
    NConfigGroup applicationGroup;
    if (!config) {
        applicationGroup = d->applicationGroup();
        config = &applicationGroup;
    } else {
        // A configuration of its own whose saves landed later reads what they wrote.
        d->saves.refresh(config->config());
    }
    const QString where = TesseraActionCollectionPrivate::whereOf(*config);
    const bool exists = config->exists();
    for (auto it = d->actionByName.cbegin(); it != d->actionByName.cend(); ++it)
        d->readShortcuts(*config, where, exists, it.key(), it.value());
}

void TesseraActionCollection::writeSettings(NConfigGroup *config, bool writeAll, QAction *oneAction) const
{
    NConfigGroup applicationGroup;
    if (!config) {
        applicationGroup = d->applicationGroup();
        config = &applicationGroup;
    }
    QStringList names;
    for (auto it = d->actionByName.cbegin(); it != d->actionByName.cend(); ++it) {
        if (it.value() && (!oneAction || it.value() == oneAction))
            names.append(it.key());
    }
    d->save(*config, names, writeAll);
}

void TesseraActionCollection::slotActionTriggered()
{
    if (auto *action = qobject_cast<QAction *>(sender()))
        Q_EMIT actionTriggered(action);
}

void TesseraActionCollection::slotActionHovered()
{
    if (auto *action = qobject_cast<QAction *>(sender()))
        Q_EMIT actionHovered(action);
}

void TesseraActionCollection::connectNotify(const QMetaMethod &signal)
{
    if (!(d->forwardHovered && d->forwardTriggered)) {
        if (signal == QMetaMethod::fromSignal(&TesseraActionCollection::actionHovered) && !d->forwardHovered) {
            d->forwardHovered = true;
            for (QAction *action : std::as_const(d->actions))
                connect(action, &QAction::hovered, this, &TesseraActionCollection::slotActionHovered, Qt::UniqueConnection);
        } else if (signal == QMetaMethod::fromSignal(&TesseraActionCollection::actionTriggered) && !d->forwardTriggered) {
            d->forwardTriggered = true;
            for (QAction *action : std::as_const(d->actions))
                connect(action, &QAction::triggered, this, &TesseraActionCollection::slotActionTriggered, Qt::UniqueConnection);
        }
    }
    QObject::connectNotify(signal);
}

// ActionCollectionAttached

ActionCollectionAttached::ActionCollectionAttached(QObject *parent)
    : QObject(parent)
{
    liveAttached().append(this);
    rebind();
}

ActionCollectionAttached::~ActionCollectionAttached()
{
    liveAttached().removeAll(this);
    QObject::disconnect(m_insertedConnection);
}

QString ActionCollectionAttached::collection() const
{
    return m_collection;
}

void ActionCollectionAttached::setCollection(const QString &collection)
{
    if (collection == m_collection)
        return;
    m_collection = collection;
    rebind();
    Q_EMIT collectionChanged();
}

QVariant ActionCollectionAttached::action() const
{
    return m_action;
}

void ActionCollectionAttached::setAction(const QVariant &action)
{
    QString name;
    if (action.metaType() == QMetaType::fromType<QString>()) {
        name = action.toString();
    } else if (action.canConvert<int>()) {
        bool ok = false;
        const int id = action.toInt(&ok);
        if (ok)
            name = NStandardActions::name(static_cast<NStandardActions::StandardAction>(id));
    }
    if (name == m_action)
        return;
    m_action = name;
    rebind();
    Q_EMIT actionChanged();
}

void ActionCollectionAttached::rebindAll()
{
    const auto attached = liveAttached();
    for (ActionCollectionAttached *object : attached)
        object->rebind();
}

void ActionCollectionAttached::rebind()
{
    QObject::disconnect(m_insertedConnection);
    QObject *target = parent();

    if (m_boundData) {
        m_boundData->removeTarget(target);
        m_boundData.clear();
    }
    if (m_boundAction) {
        QQmlProperty property(target, QStringLiteral("fromQAction"));
        if (property.isValid() && property.isWritable())
            property.write(QVariant::fromValue<QObject *>(nullptr));
        m_boundAction.clear();
    }
    if (m_collection.isEmpty() || m_action.isEmpty())
        return;

    QAction *plainAction = nullptr;
    for (TesseraActionCollection *collection : TesseraActionCollection::allCollections()) {
        if (collection->name() != m_collection)
            continue;
        QObject::disconnect(m_insertedConnection);
        m_insertedConnection = connect(collection, &TesseraActionCollection::inserted, this, &ActionCollectionAttached::rebind);
        QAction *found = collection->action(m_action);
        if (auto *data = qobject_cast<ActionData *>(found)) {
            m_boundData = data;
            data->addTarget(target);
            return;
        }
        if (found) {
            plainAction = found;
            break;
        }
    }

    if (plainAction) {
        QQmlProperty property(target, QStringLiteral("fromQAction"));
        if (property.isValid() && property.isWritable()) {
            property.write(QVariant::fromValue<QObject *>(plainAction));
            m_boundAction = plainAction;
        }
    }
}

// TesseraActionCollectionQml

TesseraActionCollectionQml::TesseraActionCollectionQml(QObject *parent)
    : TesseraActionCollection(parent)
{
}

void TesseraActionCollectionQml::classBegin()
{
}

void TesseraActionCollectionQml::componentComplete()
{
    TesseraActionCollection::componentComplete();
}
