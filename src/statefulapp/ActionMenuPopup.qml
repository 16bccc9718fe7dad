pragma ComponentBehavior: Bound

import QtQuick
import org.noven.tessera as Tessera
import org.noven.vantile.components as Components
import org.noven.vantile.statefulapp as StatefulApp

// One declared menu, merged across the application's collections, shown as a convergent
// pop-up.
Item {
    id: root

    // The ActionMenuData to show.
    required property QtObject menu
    property alias displayMode: contextMenu.displayMode
    readonly property alias opened: contextMenu.opened
    property var generatedActions: []
    // Every action made by the last rebuild, those inside submenus included.
    property var __created: []

    function __make(properties) {
        const action = actionComponent.createObject(root, properties);
        __created.push(action);
        return action;
    }

    function createItem(actionMenu, itemData) {
        if (itemData.type === "separator") {
            return __make({separator: true});
        }
        if (!itemData.action) {
            return null;
        }
        const action = __make({fromQAction: itemData.action});
        action.visible = true;
        return action;
    }

    function __entriesOf(actionMenu) {
        const entries = actionMenu.mergedItems.map(itemData => createItem(actionMenu, itemData))
            .filter(action => action !== null);
        return entries.concat(actionMenu.mergedMenus.map(submenu => createSubmenu(submenu)));
    }

    function createSubmenu(actionMenu) {
        const action = __make({text: actionMenu.text});
        action.icon.name = actionMenu.iconName;
        action.children = __entriesOf(actionMenu);
        return action;
    }

    function rebuild() {
        generatedActions = [];
        for (const action of __created) {
            action.destroy();
        }
        __created = [];
        if (!menu) {
            return;
        }
        generatedActions = __entriesOf(menu);
    }

    function popup(parent = null, position = null) {
        contextMenu.popup(parent, position);
    }

    function close() {
        contextMenu.close();
    }

    Component.onCompleted: Qt.callLater(rebuild)

    Connections {
        target: root.menu
        function onMergedActionsChanged() { root.rebuild(); }
        function onMergedItemsChanged() { root.rebuild(); }
        function onMergedMenusChanged() { root.rebuild(); }
    }

    Connections {
        target: root.menu ? (root.menu as StatefulApp.ActionMenuData).collection : null
        function onInserted() { root.rebuild(); }
        function onActionsChanged() { root.rebuild(); }
    }

    Component {
        id: actionComponent
        Tessera.Action {}
    }

    Components.ConvergentContextMenu {
        id: contextMenu
        // A copy: Qt 6.4's compiled binding loses a script array on its way into a list
        // property, the interpreted one keeps it.
        actions: root.generatedActions.slice()
    }
}
