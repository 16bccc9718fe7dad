import QtQuick
import QtQuick.Controls

// The plain equivalent of the combo box row's dialog: a Qt Quick Controls Dialog with a
// scrolling ListView of ItemDelegates over the same 5000 entries, made on each request and
// destroyed once closed.
Item {
    id: root

    property var model: Array.from({ length: 5000 }, (_, i) => "Entry " + i)
    property int currentIndex: 0
    property Dialog popupItem: null
    readonly property bool shown: popupItem !== null

    function show() {
        button.clicked();
    }

    function hide() {
        popupItem.close();
    }

    ItemDelegate {
        id: button

        width: 400
        text: "Entry"
        onClicked: {
            root.popupItem = dialogComponent.createObject(Overlay.overlay);
            root.popupItem.open();
        }
    }

    Component {
        id: dialogComponent

        Dialog {
            id: dialog

            anchors.centerIn: parent
            width: Math.min(parent.width - 40, 400)
            height: Math.min(implicitHeight, parent.height - 40)
            title: button.text
            modal: true
            padding: 0

            onClosed: {
                root.popupItem = null;
                dialog.destroy();
            }

            ScrollView {
                anchors.fill: parent

                ListView {
                    clip: true
                    model: root.model
                    currentIndex: root.currentIndex
                    delegate: ItemDelegate {
                        required property var modelData
                        required property int index
                        width: ListView.view.width
                        text: modelData
                        highlighted: ListView.isCurrentItem
                        onClicked: {
                            root.currentIndex = index;
                            dialog.close();
                        }
                    }
                }
            }
        }
    }
}
