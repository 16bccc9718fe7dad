import QtQuick
import org.noven.tessera
import QtQuick.Controls as QQC2

// A drawer that can be held open: while drawerOpen is true it stays open. A non-modal
// drawer is not closed by presses outside it.
QQC2.Drawer {
    id: root

    property bool drawerOpen: false

    function __sync() {
        if (drawerOpen && !visible && parent && parent.Window.window) {
            open()
        } else if (!drawerOpen && visible) {
            close()
        }
    }

    edge: Qt.application.layoutDirection === Qt.RightToLeft ? Qt.RightEdge : Qt.LeftEdge
    closePolicy: modal ? QQC2.Popup.CloseOnEscape | QQC2.Popup.CloseOnPressOutside : QQC2.Popup.NoAutoClose
    interactive: modal
    // A side drawer spans the height of what it covers.
    height: (edge === Qt.LeftEdge || edge === Qt.RightEdge) && parent ? parent.height : implicitHeight
    z: OverlayZStacking.z

    onDrawerOpenChanged: __sync()
    onParentChanged: __sync()
    onClosed: {
        if (modal) {
            drawerOpen = false
        }
    }
    onOpened: drawerOpen = true
    Component.onCompleted: Qt.callLater(__sync)
}
