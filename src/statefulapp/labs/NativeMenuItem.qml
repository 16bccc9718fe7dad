import QtQuick
import Qt.labs.platform as Labs
import org.noven.vantile.actions as TesseraActions
import org.noven.vantile.statefulapp.private

// A native menu item that shows and triggers one action of an application.
Labs.MenuItem {
    id: root

    // Name of the action in the application; also chooses the item's platform role.
    property string actionName
    property TesseraActions.AbstractTesseraApplication application: null
    // The action itself, given directly where several collections hold one name.
    property QtObject actionObject: null
    // A QAction, a type QML cannot name.
    readonly property var _action: actionObject ? actionObject
                                                     : (application && actionName.length > 0 ? application.action(actionName) : null)
    // The action's shortcuts after the first, which the item itself cannot show.
    readonly property Shortcut alternateShortcut: Shortcut {
        sequences: Helper.alternateShortcuts(root._action)
        onActivated: root.triggered()
    }

    text: _action ? _action.text : ""
    shortcut: _action ? _action.shortcut : ""
    // A declared action's icon is its icon group, which has the name; a plain QAction has a QIcon.
    icon.name: {
        if (!_action) {
            return "";
        }
        return typeof _action.icon.name === "string" ? _action.icon.name : Helper.iconName(_action.icon);
    }
    visible: _action !== null && _action.text.length > 0
    checkable: _action ? _action.checkable : false
    checked: _action ? _action.checked : false
    enabled: _action ? _action.enabled : false
    role: {
        switch (actionName) {
        case "open_about_page":
            return Labs.MenuItem.AboutRole;
        case "options_configure":
            return Labs.MenuItem.PreferencesRole;
        case "file_quit":
            return Labs.MenuItem.QuitRole;
        default:
            return Labs.MenuItem.NoRole;
        }
    }

    onTriggered: {
        if (_action) {
            _action.trigger();
        }
    }
}
