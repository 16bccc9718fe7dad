import QtQuick
import QtQuick.Controls

// The Qt Quick Controls menu of 20 items, created on each request and destroyed once closed,
// as the convergent menu does with its presentation.
Item {
    id: root

    property Menu popupItem: null
    readonly property bool shown: popupItem !== null

    function show() {
        popupItem = menuComponent.createObject(root);
        popupItem.popup(root, 10, 10);
    }

    function hide() {
        popupItem.close();
    }

    anchors.fill: parent

    Component {
        id: menuComponent

        Menu {
            id: menu

            modal: true

            onClosed: {
                root.popupItem = null;
                menu.destroy();
            }

            Action {
                text: "Action 1"
                icon.name: "document-open"
            }
            Action {
                text: "Action 2"
                icon.name: "document-open"
            }
            Action {
                text: "Action 3"
                icon.name: "document-open"
            }
            Action {
                text: "Action 4"
                icon.name: "document-open"
            }
            Action {
                text: "Action 5"
                icon.name: "document-open"
            }
            Action {
                text: "Action 6"
                icon.name: "document-open"
            }
            Action {
                text: "Action 7"
                icon.name: "document-open"
            }
            Action {
                text: "Action 8"
                icon.name: "document-open"
            }
            Action {
                text: "Action 9"
                icon.name: "document-open"
            }
            Action {
                text: "Action 10"
                icon.name: "document-open"
            }
            Action {
                text: "Action 11"
                icon.name: "document-open"
            }
            Action {
                text: "Action 12"
                icon.name: "document-open"
            }
            Action {
                text: "Action 13"
                icon.name: "document-open"
            }
            Action {
                text: "Action 14"
                icon.name: "document-open"
            }
            Action {
                text: "Action 15"
                icon.name: "document-open"
            }
            Action {
                text: "Action 16"
                icon.name: "document-open"
            }
            Action {
                text: "Action 17"
                icon.name: "document-open"
            }
            Action {
                text: "Action 18"
                icon.name: "document-open"
            }
            Action {
                text: "Action 19"
                icon.name: "document-open"
            }
            Action {
                text: "Action 20"
                icon.name: "document-open"
            }
        }
    }
}
