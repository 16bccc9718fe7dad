import QtQuick
import QtQuick.Controls as QQC2

// A text field for search terms. With autoAccept every text change emits accepted(): at
// once, or once typing pauses for delayDuration when delaySearch is set. Return always
// emits it.
QQC2.TextField {
    id: root

    property bool autoAccept: true
    property bool delaySearch: false
    property int delayDuration: 250

    placeholderText: qsTr("Search…")
    selectByMouse: true
    inputMethodHints: Qt.ImhNoPredictiveText

    onTextChanged: {
        if (!autoAccept) {
            return
        }
        if (delaySearch) {
            delayTimer.restart()
        } else {
            accepted()
        }
    }
    onAccepted: delayTimer.stop()

    Timer {
        id: delayTimer
        interval: root.delayDuration
        onTriggered: root.accepted()
    }
}
