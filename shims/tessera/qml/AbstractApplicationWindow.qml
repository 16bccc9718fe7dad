import QtQuick
import QtQuick.Controls as QQC2
import org.noven.tessera.platform

// A main window with a global drawer and passive notifications. A notification emits
// passiveNotificationShown and shows its text in the label named "passiveNotificationLabel"
// until the timeout ends.
QQC2.ApplicationWindow {
    id: root

    property PageRow pageStack: null
    // The application's main drawer (an OverlayDrawer, normally).
    property QtObject globalDrawer: null
    property QtObject contextDrawer: null

    signal passiveNotificationShown(string message, int timeout)

    // timeout: milliseconds, or "short", "long" or "forever".
    function showPassiveNotification(message, timeout) {
        const duration = timeout === "short" ? 2000
                       : timeout === "long" ? 4500
                       : timeout === "forever" ? 0
                       : typeof timeout === "number" && timeout > 0 ? timeout : 7000
        notificationLabel.text = message
        notification.visible = true
        if (duration > 0) {
            notificationTimer.interval = duration
            notificationTimer.restart()
        } else {
            notificationTimer.stop()
        }
        passiveNotificationShown(message, duration)
    }

    function hidePassiveNotification() {
        notificationTimer.stop()
        notification.visible = false
    }

    onGlobalDrawerChanged: {
        if (globalDrawer && !globalDrawer.parent) {
            globalDrawer.parent = root.contentItem
        }
    }

    Rectangle {
        id: notification
        parent: root.contentItem
        z: 1e6
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Units.largeSpacing * 2
        width: Math.min(notificationLabel.implicitWidth + 4 * Units.largeSpacing, parent.width - 2 * Units.gridUnit)
        height: notificationLabel.implicitHeight + 2 * Units.largeSpacing
        radius: Units.cornerRadius
        Theme.colorSet: Theme.Tooltip
        Theme.inherit: false
        color: Theme.backgroundColor

        QQC2.Label {
            id: notificationLabel
            objectName: "passiveNotificationLabel"
            anchors.fill: parent
            anchors.margins: Units.largeSpacing
            color: Theme.textColor
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Timer {
            id: notificationTimer
            onTriggered: notification.visible = false
        }
    }
}
