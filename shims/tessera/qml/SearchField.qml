import QtQuick
import QtQuick.Controls as QQC2
import org.noven.tessera.platform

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
    // The look's text colour, toned down no further than it reads on what the look puts behind
    // the text (a style's own placeholder colour may not, on a tool bar for one).
    placeholderTextColor: Qt.rgba(color.r, color.g, color.b, color.a * 0.8)

    // The text keeps clear of the field's sides also in a look whose fields have no side
    // padding (their frame a line below the text), in a tool bar without padding, say.
    leftPadding: Math.max(padding, Units.largeSpacing)
    rightPadding: Math.max(padding, Units.largeSpacing)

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
