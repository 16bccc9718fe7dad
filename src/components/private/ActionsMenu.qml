pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.vantile.components

// The desktop form of the context menu. Its entries exist only while it is open: they are
// made each time it opens and removed when it closes; submenus do the same.
QQC2.Menu {
    id: menu

    property alias actions: instantiator.model
    required property Component submenuComponent
    property Component itemDelegate: ActionMenuItem {}
    property Component separatorDelegate: QQC2.MenuSeparator {
        property T.Action action
        visible: !(action instanceof Tessera.Action) || (action as Tessera.Action).visible
    }
    property Component loaderDelegate: Loader {
        property T.Action action
    }
    property T.Action parentAction: null
    property T.MenuItem parentItem: null

    // As wide as the widest entry: Qt 6.4's menus keep their background's width and elide.
    // Measured again once the instantiator has added all entries of an opening (it tells its
    // count at the end), not once per entry added, and when an entry's width or visibility
    // changes.
    contentWidth: __widestEntry(instantiator.count)

    function __widestEntry(entryCount: int): real {
        let widest = 0;
        for (let i = 0, entry = itemAt(0); entry; entry = itemAt(++i)) {
            if (entry.visible) {
                widest = Math.max(widest, entry.implicitWidth);
            }
        }
        return widest;
    }
    visible: parentAction ? !(parentAction instanceof Tessera.Action && !(parentAction as Tessera.Action).visible) : false

    Instantiator {
        id: instantiator

        active: menu.visible

        delegate: QtObject {
            id: entry

            required property T.Action modelData
            property QtObject item: null
            property bool isSubMenu: false

            Component.onCompleted: {
                const action = modelData;
                // Null for any other action: one type test (each resolves the type again).
                const frameworkAction = action as Tessera.Action;
                if (!frameworkAction || frameworkAction.children.length === 0) {
                    if (frameworkAction && frameworkAction.separator) {
                        item = menu.separatorDelegate.createObject(null, { action: action });
                    } else if (frameworkAction && frameworkAction.displayComponent) {
                        item = menu.loaderDelegate.createObject(null, { action: action,
                                                                        sourceComponent: frameworkAction.displayComponent });
                    } else {
                        item = menu.itemDelegate.createObject(null, { action: action });
                    }
                    menu.addItem(item as Item);
                } else if (menu.submenuComponent) {
                    item = menu.submenuComponent.createObject(null, {
                        parentAction: action,
                        title: action.text,
                        actions: frameworkAction.children,
                        submenuComponent: menu.submenuComponent,
                    });
                    isSubMenu = true;
                    if (frameworkAction.visible) {
                        menu.insertMenu(menu.count, item as T.Menu);
                        const submenu = item as ActionsMenu;
                        submenu.parentItem = menu.contentData[menu.contentData.length - 1] as T.MenuItem;
                        submenu.parentItem.icon.name = action.icon.name;
                        submenu.parentItem.icon.source = action.icon.source;
                    }
                }
            }

            Component.onDestruction: {
                if (!item) {
                    return;
                }
                // Null when the menu itself is being destroyed: nothing to remove from then.
                if (menu) {
                    if (isSubMenu) {
                        menu.removeMenu(item as T.Menu);
                    } else {
                        menu.removeItem(item as Item);
                    }
                }
                item.destroy();
            }
        }
    }
}
