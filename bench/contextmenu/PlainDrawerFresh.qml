import QtQuick
import QtQuick.Controls

// The Qt Quick Controls drawer with a 20-row list, created on each request and destroyed once
// closed, as the convergent menu does with its presentation.
Item {
    id: root

    property Drawer popupItem: null
    readonly property bool shown: popupItem !== null

    function show() {
        popupItem = drawerComponent.createObject(root);
        popupItem.open();
    }

    function hide() {
        popupItem.close();
    }

    anchors.fill: parent

    Component {
        id: drawerComponent

        Drawer {
            id: drawer

            edge: Qt.BottomEdge
            modal: true
            width: root.width

            onClosed: {
                root.popupItem = null;
                drawer.destroy();
            }

            ListView {
                implicitHeight: contentHeight
                implicitWidth: root.width
                interactive: false
                model: 20
                delegate: ItemDelegate {
                    required property int index
                    width: ListView.view.width
                    text: "Action " + (index + 1)
                    icon.name: "document-open"
                }
            }
        }
    }
}
