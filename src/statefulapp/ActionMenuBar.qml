pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.statefulapp as StatefulApp

// A menu bar of the declared menus of an application's collections (or of one collection):
// menus of one name merged, in the order file, edit, view, the others, settings, help.
QQC2.MenuBar {
    id: root

    // When set, its collections are used.
    property QtObject application: null
    // Used when no application is set.
    property QtObject collection: null
    property var topMenus: []
    property var generatedActions: []
    property bool componentCompleted: false
    property bool rebuildPending: false
    // The entries and separators made for the menus: the bar is their object parent.
    property var __entries: []

    function resolvedCollections() {
        if (application) {
            return (application as StatefulApp.AbstractTesseraApplication).actionCollections();
        }
        if (collection) {
            return [collection];
        }
        return [];
    }

    function clearMenus() {
        for (const action of generatedActions) {
            action.destroy();
        }
        for (const entry of __entries) {
            entry.destroy();
        }
        __entries = [];
        for (const menu of topMenus) {
            removeMenu(menu);
            menu.destroy();
        }
        generatedActions = [];
        topMenus = [];
    }

    // Entries are made in the bar, a scene item, and move into their menu.
    function __makeEntry(component, properties) {
        const entry = component.createObject(root, properties);
        __entries.push(entry);
        return entry;
    }

    function populateMenu(menuData, target) {
        const created = [];
        for (const entry of menuData.mergedItems) {
            if (entry.type === "separator") {
                target.addItem(__makeEntry(separatorComponent, {}));
                continue;
            }
            if (!entry.action) {
                continue;
            }
            const action = actionComponent.createObject(root, {fromQAction: entry.action});
            action.visible = true;
            target.addItem(__makeEntry(itemComponent, {action: action, visible: true}));
            created.push(action);
        }
        generatedActions = generatedActions.concat(created);
        for (const submenuData of menuData.mergedMenus) {
            const submenu = menuComponent.createObject(target, {title: submenuData.text});
            target.addMenu(submenu);
            // Menus have no icon before Qt 6.5: the entry that opens the submenu carries it.
            const entry = target.itemAt(target.count - 1);
            if (entry) {
                entry.icon.name = submenuData.iconName;
            }
            populateMenu(submenuData, submenu);
        }
    }

    function appendMenu(menuData) {
        const menu = menuComponent.createObject(root, {title: menuData.text});
        addMenu(menu);
        const entry = itemAt(count - 1);
        if (entry) {
            entry.icon.name = menuData.iconName;
        }
        topMenus = topMenus.concat([menu]);
        populateMenu(menuData, menu);
    }

    function scheduleRebuild() {
        if (!componentCompleted || rebuildPending) {
            return;
        }
        rebuildPending = true;
        Qt.callLater(() => {
            rebuildPending = false;
            rebuild();
        });
    }

    function rebuild() {
        clearMenus();
        const collections = resolvedCollections();
        if (collections.length === 0) {
            return;
        }
        const taken = new Set();
        const menus = [];
        for (const collection of collections) {
            for (let i = 0; i < collection.menus.length; ++i) {
                const menu = collection.menus[i];
                if (!menu.menuBarVisible || taken.has(menu.name)) {
                    continue;
                }
                taken.add(menu.name);
                menus.push(menu);
            }
        }
        const rank = name => ({file: 0, edit: 1, view: 2, settings: 4, help: 5})[name] ?? 3;
        menus.sort((first, second) => rank(first.name) - rank(second.name));
        for (const menu of menus) {
            appendMenu(menu);
        }
    }

    Component.onCompleted: {
        componentCompleted = true;
        scheduleRebuild();
    }

    Connections {
        target: root.collection
        function onMenusChanged() { root.scheduleRebuild(); }
        function onChanged() { root.scheduleRebuild(); }
    }

    Connections {
        target: root.application
        function onActionCollectionsChanged() { root.scheduleRebuild(); }
    }

    // Connections cannot name objectNameChanged of its target: connected in script, through
    // one function object so that it can be disconnected again.
    property QtObject __watchedApplication: null
    readonly property var __rebuildLater: () => root.scheduleRebuild()
    onApplicationChanged: {
        if (__watchedApplication) {
            __watchedApplication.objectNameChanged.disconnect(__rebuildLater);
        }
        __watchedApplication = application;
        if (application) {
            application.objectNameChanged.connect(__rebuildLater);
        }
        scheduleRebuild();
    }
    onCollectionChanged: scheduleRebuild()

    Component {
        id: actionComponent
        Tessera.Action {}
    }
    Component {
        id: itemComponent
        QQC2.MenuItem {}
    }
    Component {
        id: separatorComponent
        QQC2.MenuSeparator {}
    }
    Component {
        id: menuComponent
        QQC2.Menu {
            // As wide as the widest entry: Qt 6.4's menus keep their background's width and elide.
            // Measured while shown only: menus are filled entry by entry while hidden.
            contentWidth: {
                if (!visible) {
                    return 0;
                }
                let widest = 0;
                for (let i = 0; i < count; ++i) {
                    const entry = itemAt(i);
                    if (entry && entry.visible) {
                        widest = Math.max(widest, entry.implicitWidth);
                    }
                }
                return widest;
            }
        }
    }
}
