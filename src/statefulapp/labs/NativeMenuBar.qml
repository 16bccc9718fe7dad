pragma ComponentBehavior: Bound

import QtQuick
import Qt.labs.platform as Labs
import org.noven.vantile.actions as TesseraActions

// The platform's menu bar, made of the declared menus of an application's collections (or of
// one collection): every top-level menu, the first of each name, in declaration order.
Labs.MenuBar {
    id: root

    property TesseraActions.AbstractTesseraApplication application: null
    // Used when no application is set.
    property QtObject collection: null
    property var generatedMenus: []
    // Items at every depth.
    property var generatedItems: []

    function resolvedCollections() {
        if (application) {
            return application.actionCollections();
        }
        if (collection) {
            return [collection];
        }
        return [];
    }

    function clearMenus() {
        for (const item of generatedItems) {
            item.destroy();
        }
        for (const menu of generatedMenus) {
            removeMenu(menu);
            menu.destroy();
        }
        generatedItems = [];
        generatedMenus = [];
    }

    function populateMenu(menuData, target) {
        for (const entry of menuData.mergedItems) {
            if (entry.type === "separator") {
                // Qt 6.4's Menu has no addSeparator().
                target.addItem(separatorComponent.createObject(target));
                continue;
            }
            if (!entry.action) {
                continue;
            }
            const item = itemComponent.createObject(target, {actionName: entry.name, actionObject: entry.action});
            target.addItem(item);
            generatedItems.push(item);
        }
        for (const submenuData of menuData.mergedMenus) {
            const submenu = menuComponent.createObject(target, {title: submenuData.text});
            target.addMenu(submenu);
            populateMenu(submenuData, submenu);
        }
    }

    function rebuild() {
        clearMenus();
        const taken = new Set();
        for (const collection of resolvedCollections()) {
            for (let i = 0; i < collection.menus.length; ++i) {
                const menuData = collection.menus[i];
                if (taken.has(menuData.name)) {
                    continue;
                }
                taken.add(menuData.name);
                const menu = menuComponent.createObject(root, {title: menuData.text});
                addMenu(menu);
                generatedMenus.push(menu);
                populateMenu(menuData, menu);
            }
        }
    }

    // Twice deferred: the collections complete their menus first.
    Component.onCompleted: Qt.callLater(() => Qt.callLater(root.rebuild))

    Connections {
        target: root.collection
        function onMenusChanged() {
            root.rebuild();
        }
    }

    Connections {
        target: root.application
        function onActionCollectionsChanged() {
            root.rebuild();
        }
    }

    Component {
        id: itemComponent
        NativeMenuItem {
            application: root.application
        }
    }

    Component {
        id: menuComponent
        Labs.Menu {}
    }

    Component {
        id: separatorComponent
        Labs.MenuSeparator {}
    }
}
