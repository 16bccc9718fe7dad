/*
 * Holds the menus of named actions, separators and submenus that QML declares, and merges all
 * menus that share one name path across the action collections of an application. The merged lists
 * are computed on each read: contributingMenus gathers the menus, countsFor keeps those on this
 * menu's path, and names are deduplicated. Setters call notifyMergedChanges, which makes every
 * contributing menu emit its merged signals. The constructor also routes change signals to
 * passChangeUp, which re-emits mergedMenusChanged on the menus that hold the changed one. The
 * file-scope currentForwarding ties these nested emissions together so each menu emits once per
 * change.
 */
#include "actionmenu.h"

#include "abstracttesseraapplication.h"
#include "statefulapp_debug.h"
#include "tesseraactioncollection.h"

#include <QPointer>
#include <QSet>

#include <utility>

class ActionMenuPrivate
{
public:
    QString name;
    QString text;
    QString iconName;
    bool menuBarVisible = true;
    // Action names, used for the merged list only while items is empty.
    QStringList actions;
    // Item objects in declaration order. An item whose separator property is true stands for a
    // separator; any other item is looked up by its name property.
    QList<QObject *> items;
    // Direct submenus. appendMenu keeps each one listed at most once and refuses any that would
    // form a cycle.
    QList<ActionMenu *> menus;
    // The menus that list this one in their menus (the parent menu is the one that took it last).
    QList<QPointer<ActionMenu>> holders;
    // Set by appendMenu and cleared by clearMenus; menuPath and mergedMenus follow it upward.
    QPointer<ActionMenu> parentMenu;
    // Given by the holding menu in appendMenu and pushed down to submenus. Without it a menu
    // contributes nothing and resolves no actions.
    QPointer<TesseraActionCollection> collection;
};

namespace
{
// A submenu may be shared by several parents, so the walks below remember the menus they met:
// each menu is visited once, however many paths lead to it.

void appendSubmenusDepthFirst(ActionMenu *menu, QList<ActionMenu *> &result, QSet<const ActionMenu *> &seen)
{
    // The seen check comes before the append, so a menu reached through a second parent is not
    // listed again.
    if (seen.contains(menu))
        return;
    seen.insert(menu);
    result.append(menu);
    QQmlListProperty<ActionMenu> submenus = menu->menus();
    for (qsizetype i = 0; i < ActionMenu::menuCount(&submenus); ++i)
        appendSubmenusDepthFirst(ActionMenu::menuAt(&submenus, i), result, seen);
}

// Whether target is menu or lies anywhere below it.
bool containsMenu(ActionMenu *menu, const ActionMenu *target, QSet<const ActionMenu *> &seen)
{
    // The target is tested before the seen set, so it is found on any path; seen only cuts off
    // menus already searched without success.
    if (menu == target)
        return true;
    if (seen.contains(menu))
        return false;
    seen.insert(menu);
    QQmlListProperty<ActionMenu> submenus = menu->menus();
    for (qsizetype i = 0; i < ActionMenu::menuCount(&submenus); ++i) {
        if (containsMenu(ActionMenu::menuAt(&submenus, i), target, seen))
            return true;
    }
    return false;
}

// One change passed up from a menu to the menus that hold it. A menu that lies above the
// changed one on several paths is met once per path; it announces the change once.
struct ChangeForwarding {
    // Menus that announced the change, or announce it themselves.
    QSet<const ActionMenu *> announced;
    // Menus whose signals carry this change right now.
    QSet<const ActionMenu *> emitting;
};

// Null outside any announcement. announceMergedChanges and passChangeUp point it at their own
// record while they emit and restore the outer one afterwards.
ChangeForwarding *currentForwarding = nullptr;
}

ActionMenu::ActionMenu(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<ActionMenuPrivate>())
{
    // Each of these signals makes the menu's holders emit mergedMenusChanged, which reaches their
    // own passChangeUp in turn, so a change climbs to every menu above.
    for (auto signal : {&ActionMenu::nameChanged, &ActionMenu::textChanged, &ActionMenu::iconNameChanged, &ActionMenu::menusChanged,
                        &ActionMenu::mergedActionsChanged, &ActionMenu::mergedItemsChanged, &ActionMenu::mergedMenusChanged}) {
        connect(this, signal, this, &ActionMenu::passChangeUp);
    }
}

ActionMenu::~ActionMenu() = default;

QString ActionMenu::name() const
{
    return d->name;
}

void ActionMenu::setName(const QString &name)
{
    if (name == d->name)
        return;
    d->name = name;
    Q_EMIT nameChanged();
    // The own signal goes out first and climbs through passChangeUp; then every contributing menu
    // emits its merged signals.
    notifyMergedChanges();
}

QString ActionMenu::text() const
{
    return d->text;
}

void ActionMenu::setText(const QString &text)
{
    if (text == d->text)
        return;
    d->text = text;
    Q_EMIT textChanged();
    notifyMergedChanges();
}

QString ActionMenu::iconName() const
{
    return d->iconName;
}

void ActionMenu::setIconName(const QString &iconName)
{
    if (iconName == d->iconName)
        return;
    d->iconName = iconName;
    Q_EMIT iconNameChanged();
    notifyMergedChanges();
}

bool ActionMenu::menuBarVisible() const
{
    return d->menuBarVisible;
}

// Merged lists never read this flag, so no merged signal follows.
void ActionMenu::setMenuBarVisible(bool visible)
{
    if (visible == d->menuBarVisible)
        return;
    d->menuBarVisible = visible;
    Q_EMIT menuBarVisibleChanged();
}

QStringList ActionMenu::actions() const
{
    return d->actions;
}

void ActionMenu::setActions(const QStringList &actions)
{
    if (actions == d->actions)
        return;
    d->actions = actions;
    Q_EMIT actionsChanged();
    notifyMergedChanges();
}

QQmlListProperty<QObject> ActionMenu::items()
{
    return QQmlListProperty<QObject>(this, nullptr, &ActionMenu::appendItem, &ActionMenu::itemCount, &ActionMenu::itemAt,
                                     &ActionMenu::clearItems);
}

QQmlListProperty<ActionMenu> ActionMenu::menus()
{
    return QQmlListProperty<ActionMenu>(this, nullptr, &ActionMenu::appendMenu, &ActionMenu::menuCount, &ActionMenu::menuAt,
                                        &ActionMenu::clearMenus);
}

TesseraActionCollection *ActionMenu::collection() const
{
    return d->collection;
}

// Cycles are refused in appendMenu and equal collections return early, so the recursion ends; a
// submenu shared by two parents is reached twice but changes only once.
void ActionMenu::setCollection(TesseraActionCollection *collection)
{
    if (collection == d->collection)
        return;
    d->collection = collection;
    Q_EMIT collectionChanged();
    for (ActionMenu *menu : std::as_const(d->menus))
        menu->setCollection(collection);
}

ActionMenu *ActionMenu::parentMenu() const
{
    return d->parentMenu;
}

QObject *ActionMenu::resolveAction(const QString &name) const
{
    return d->collection ? d->collection->action(name) : nullptr;
}

// Recurses through parentMenu up to a menu without one: a menu "file" under a top menu "main"
// gives ["main", "file"].
QStringList ActionMenu::menuPath() const
{
    QStringList path = d->parentMenu ? d->parentMenu->menuPath() : QStringList();
    path.append(d->name);
    return path;
}

// Empty without a collection. With an application, every collection it lists is searched;
// otherwise only this menu's collection is. Each registered menu comes before its submenus, depth
// first, and each menu appears once.
QList<ActionMenu *> ActionMenu::contributingMenus() const
{
    QList<ActionMenu *> result;
    if (!d->collection)
        return result;
    QList<TesseraActionCollection *> collections;
    if (AbstractTesseraApplication *application = d->collection->application())
        collections = application->actionCollections();
    else
        collections = {d->collection};
    QSet<const ActionMenu *> seen;
    for (TesseraActionCollection *collection : std::as_const(collections)) {
        const auto menus = collection->registeredMenus();
        for (ActionMenu *menu : menus)
            appendSubmenusDepthFirst(menu, result, seen);
    }
    return result;
}

// Both menus need a collection and equal paths. Menus of one application count across its
// collections; menus outside any application count only within the same collection, which the last
// line checks.
bool ActionMenu::countsFor(const ActionMenu *other) const
{
    if (!d->collection || !other->d->collection || menuPath() != other->menuPath())
        return false;
    AbstractTesseraApplication *application = d->collection->application();
    if (application != other->d->collection->application())
        return false;
    return application || d->collection == other->d->collection;
}

// Walks the menus of this path in contributingMenus order. A menu with items adds them in order;
// one without items adds its actions list. Example: menu A with items x, separator, y and menu B
// with actions y, z give x, separator, y, z, since y is already used.
QVariantList ActionMenu::mergedItems() const
{
    QVariantList result;
    QStringList used;
    bool lastIsSeparator = false;

    const auto menus = contributingMenus();
    for (ActionMenu *menu : menus) {
        if (!countsFor(menu))
            continue;
        auto addNamed = [&](const QString &name) {
            // Empty and already added names are skipped, so the first menu on the path to list an
            // action decides its place.
            if (name.isEmpty() || used.contains(name))
                return;
            // Looked up in the contributing menu's own collection. An unknown name adds nothing
            // and leaves lastIsSeparator as it was.
            QObject *action = menu->resolveAction(name);
            if (!action)
                return;
            result.append(QVariantMap{{QStringLiteral("type"), QStringLiteral("action")},
                                      {QStringLiteral("name"), name},
                                      {QStringLiteral("action"), QVariant::fromValue(action)}});
            used.append(name);
            lastIsSeparator = false;
        };
        if (!menu->d->items.isEmpty()) {
            for (QObject *item : std::as_const(menu->d->items)) {
                if (!item)
                    continue;
                if (item->property("separator").toBool()) {
                    // A separator is kept only after some entry and never right after another, so
                    // leading and doubled separators drop out.
                    if (!result.isEmpty() && !lastIsSeparator) {
                        result.append(QVariantMap{{QStringLiteral("type"), QStringLiteral("separator")}});
                        lastIsSeparator = true;
                    }
                } else {
                    addNamed(item->property("name").toString());
                }
            }
        } else {
            for (const QString &name : std::as_const(menu->d->actions))
                addNamed(name);
        }
    }
    // A separator at the end has nothing after it, so it is removed.
    if (lastIsSeparator)
        result.removeLast();
    return result;
}

// Keeps the order of the action entries of mergedItems and leaves out the separators.
QStringList ActionMenu::mergedActions() const
{
    QStringList result;
    const QVariantList items = mergedItems();
    for (const QVariant &item : items) {
        const QVariantMap entry = item.toMap();
        if (entry.value(QStringLiteral("type")).toString() == QLatin1String("action"))
            result.append(entry.value(QStringLiteral("name")).toString());
    }
    return result;
}

QVariantList ActionMenu::mergedMenus() const
{
    QVariantList result;
    QStringList names;
    const auto menus = contributingMenus();
    for (ActionMenu *menu : menus) {
        ActionMenu *parentMenu = menu->d->parentMenu;
        // Keeps submenus whose parent lies on this menu's path, that is the children of every menu
        // merged with this one. Of several submenus with one name, only the first met appears.
        if (!parentMenu || !countsFor(parentMenu) || names.contains(menu->d->name))
            continue;
        names.append(menu->d->name);
        result.append(QVariant::fromValue(menu));
    }
    return result;
}

void ActionMenu::emitMergedSignals()
{
    Q_EMIT mergedActionsChanged();
    Q_EMIT mergedItemsChanged();
    Q_EMIT mergedMenusChanged();
}

void ActionMenu::notifyMergedChanges()
{
    const auto menus = contributingMenus();
    // With no contributing menus, for example before a collection is set, only this menu
    // announces.
    announceMergedChanges(menus.isEmpty() ? QList<ActionMenu *>{this} : menus);
}

void ActionMenu::announceMergedChanges(const QList<ActionMenu *> &announcing)
{
    // The menus that hold them pass the change on only where they do not announce it
    // themselves.
    ChangeForwarding forwarding;
    // QPointer copies, so a menu destroyed by a slot during an earlier emission is skipped instead
    // of used.
    QList<QPointer<ActionMenu>> menus;
    for (ActionMenu *menu : announcing) {
        // All announcers are marked before any emits, so passChangeUp skips a holder that will
        // announce the change itself.
        forwarding.announced.insert(menu);
        menus.append(menu);
    }
    // The previous forwarding is restored at the end, so an announcement started inside another
    // leaves the outer one intact.
    ChangeForwarding *outer = std::exchange(currentForwarding, &forwarding);
    for (const QPointer<ActionMenu> &live : std::as_const(menus)) {
        ActionMenu *menu = live.data();
        if (!menu)
            continue;
        // Marking the menu as emitting lets the passChangeUp reached through its merged signals
        // join this forwarding instead of starting fresh.
        forwarding.emitting.insert(menu);
        menu->emitMergedSignals();
        forwarding.emitting.remove(menu);
    }
    currentForwarding = outer;
}

void ActionMenu::passChangeUp()
{
    // A change of this menu's own starts here; one this menu passes on, or announces with
    // others, goes on with the menus not met yet.
    ChangeForwarding fresh;
    ChangeForwarding *outer = currentForwarding;
    // Joins the outer forwarding only if this menu's signal belongs to it; a signal emitted for
    // another reason during it starts afresh.
    ChangeForwarding *forwarding = outer && outer->emitting.contains(this) ? outer : &fresh;
    // Copied, so holders that change while slots run do not disturb the loop.
    const QList<QPointer<ActionMenu>> holders = d->holders;
    currentForwarding = forwarding;
    for (const QPointer<ActionMenu> &holder : holders) {
        // Destroyed holders and holders that already announced are skipped. Example: C is held by
        // A and B, both held by R. A change in C makes A emit, A's passChangeUp makes R emit, then
        // B emits and finds R already announced.
        if (!holder || forwarding->announced.contains(holder.data()))
            continue;
        ActionMenu *menu = holder.data();
        forwarding->announced.insert(menu);
        forwarding->emitting.insert(menu);
        // Reaches the holder's own passChangeUp, which finds the holder in emitting and goes on
        // upward with the same forwarding.
        Q_EMIT menu->mergedMenusChanged();
        forwarding->emitting.remove(menu);
    }
    currentForwarding = outer;
}

void ActionMenu::classBegin()
{
}

void ActionMenu::componentComplete()
{
    // Once QML has finished setting this menu up, the other menus on its path announce, since
    // their merged lists now include it. If there are none, nothing is emitted.
    QList<ActionMenu *> samePath;
    const auto menus = contributingMenus();
    for (ActionMenu *menu : menus) {
        if (menu != this && countsFor(menu))
            samePath.append(menu);
    }
    announceMergedChanges(samePath);
}

void ActionMenu::appendItem(QQmlListProperty<QObject> *list, QObject *item)
{
    auto *menu = static_cast<ActionMenu *>(list->object);
    // Null and already held items are ignored.
    if (!item || menu->d->items.contains(item))
        return;
    menu->d->items.append(item);
    // The menu is the context, so the connection ends with the menu and clearItems can remove it
    // by disconnecting the item from the menu.
    connect(item, &QObject::destroyed, menu, [menu, item] {
        menu->d->items.removeAll(item);
        Q_EMIT menu->mergedItemsChanged();
        Q_EMIT menu->itemsChanged();
    });
    Q_EMIT menu->mergedItemsChanged();
    Q_EMIT menu->itemsChanged();
}

qsizetype ActionMenu::itemCount(QQmlListProperty<QObject> *list)
{
    return static_cast<ActionMenu *>(list->object)->d->items.size();
}

QObject *ActionMenu::itemAt(QQmlListProperty<QObject> *list, qsizetype index)
{
    const auto &items = static_cast<ActionMenu *>(list->object)->d->items;
    // An index out of range gives null.
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

void ActionMenu::clearItems(QQmlListProperty<QObject> *list)
{
    auto *menu = static_cast<ActionMenu *>(list->object);
    // Drops the destroyed connections made in appendItem, so deleting a cleared item later does
    // not touch the list.
    for (QObject *item : std::as_const(menu->d->items))
        item->disconnect(menu);
    menu->d->items.clear();
    Q_EMIT menu->mergedItemsChanged();
    Q_EMIT menu->itemsChanged();
}

void ActionMenu::appendMenu(QQmlListProperty<ActionMenu> *list, ActionMenu *submenu)
{
    auto *menu = static_cast<ActionMenu *>(list->object);
    // Null and already listed submenus are ignored.
    if (!submenu || menu->d->menus.contains(submenu))
        return;
    // A menu below itself would be walked, and would forward its own change signals, for ever.
    QSet<const ActionMenu *> seen;
    // True when menu is submenu itself or lies anywhere below it.
    if (containsMenu(submenu, menu, seen)) {
        qCWarning(STATEFULAPP).nospace() << "Skipped submenu " << submenu->name() << " of " << menu->name() << ": it would contain itself";
        return;
    }
    menu->d->menus.append(submenu);
    // Every holder is recorded for passChangeUp, while parentMenu and the collection follow the
    // last menu that took the submenu.
    submenu->d->holders.append(menu);
    submenu->d->parentMenu = menu;
    submenu->setCollection(menu->d->collection);
    // A destroyed submenu leaves the list, and this menu emits as it does on append.
    connect(submenu, &QObject::destroyed, menu, [menu, submenu] {
        menu->d->menus.removeAll(submenu);
        Q_EMIT menu->menusChanged();
        Q_EMIT menu->mergedMenusChanged();
    });
    Q_EMIT menu->menusChanged();
    Q_EMIT menu->mergedMenusChanged();
}

qsizetype ActionMenu::menuCount(QQmlListProperty<ActionMenu> *list)
{
    return static_cast<ActionMenu *>(list->object)->d->menus.size();
}

ActionMenu *ActionMenu::menuAt(QQmlListProperty<ActionMenu> *list, qsizetype index)
{
    const auto &menus = static_cast<ActionMenu *>(list->object)->d->menus;
    return index >= 0 && index < menus.size() ? menus.at(index) : nullptr;
}

void ActionMenu::clearMenus(QQmlListProperty<ActionMenu> *list)
{
    auto *menu = static_cast<ActionMenu *>(list->object);
    for (ActionMenu *submenu : std::as_const(menu->d->menus)) {
        // Undoes appendMenu for each submenu: this menu stops being a holder, the parent link is
        // cleared and the destroyed connection is removed.
        submenu->d->holders.removeAll(menu);
        submenu->d->parentMenu = nullptr;
        submenu->disconnect(menu);
    }
    menu->d->menus.clear();
    Q_EMIT menu->menusChanged();
    Q_EMIT menu->mergedMenusChanged();
}
