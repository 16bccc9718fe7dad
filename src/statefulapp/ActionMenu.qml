import QtQuick
import org.noven.vantile.statefulapp

// A menu declared in QML: its children, in order, are the menu's entries, named actions
// (ActionMenu.Action) and separators (ActionMenu.Separator). Submenus go into `menus`.
ActionMenuData {
    id: root

    default property alias menuItems: root.items

    component Action: QtObject {
        property string name
    }

    component Separator: QtObject {
        readonly property bool separator: true
    }
}
