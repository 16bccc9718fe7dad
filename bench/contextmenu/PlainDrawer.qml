import QtQuick
import QtQuick.Controls

// A Qt Quick Controls bottom drawer holding a list of 20 rows.
Item {
    id: root

    readonly property var popupItem: drawer
    readonly property bool shown: drawer.visible

    function show() {
        drawer.open();
    }

    function hide() {
        drawer.close();
    }

    anchors.fill: parent

    Drawer {
        id: drawer

        edge: Qt.BottomEdge
        modal: true
        width: root.width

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
