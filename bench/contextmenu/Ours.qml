import QtQuick
import QtQuick.Controls as QQC2
import org.noven.vantile.components as Components

// 20 actions in a convergent context menu; the display mode is set by the benchmark.
Item {
    id: root

    property alias displayMode: menu.displayMode
    readonly property var popupItem: menu._desktopMenuItem ?? menu._mobileMenuItem
    readonly property bool shown: menu.opened

    function show() {
        menu.popup(root, Qt.point(10, 10));
    }

    function hide() {
        menu.close();
    }

    anchors.fill: parent

    Components.ConvergentContextMenu {
        id: menu

        QQC2.Action {
            text: "Action 1"
            icon.name: "document-open"
        }
        QQC2.Action {
            text: "Action 2"
            icon.name: "document-open"
        }
        QQC2.Action {
            text: "Action 3"
            icon.name: "document-open"
        }
        QQC2.Action {
            text: "Action 4"
            icon.name: "document-open"
        }
        QQC2.Action {
            text: "Action 5"
            icon.name: "document-open"
        }
        QQC2.Action {
            text: "Action 6"
            icon.name: "document-open"
        }
        QQC2.Action {
            text: "Action 7"
            icon.name: "document-open"
        }
        QQC2.Action {
            text: "Action 8"
            icon.name: "document-open"
        }
        QQC2.Action {
            text: "Action 9"
            icon.name: "document-open"
        }
        QQC2.Action {
            text: "Action 10"
            icon.name: "document-open"
        }
        QQC2.Action {
            text: "Action 11"
            icon.name: "document-open"
        }
        QQC2.Action {
            text: "Action 12"
            icon.name: "document-open"
        }
        QQC2.Action {
            text: "Action 13"
            icon.name: "document-open"
        }
        QQC2.Action {
            text: "Action 14"
            icon.name: "document-open"
        }
        QQC2.Action {
            text: "Action 15"
            icon.name: "document-open"
        }
        QQC2.Action {
            text: "Action 16"
            icon.name: "document-open"
        }
        QQC2.Action {
            text: "Action 17"
            icon.name: "document-open"
        }
        QQC2.Action {
            text: "Action 18"
            icon.name: "document-open"
        }
        QQC2.Action {
            text: "Action 19"
            icon.name: "document-open"
        }
        QQC2.Action {
            text: "Action 20"
            icon.name: "document-open"
        }
    }
}
