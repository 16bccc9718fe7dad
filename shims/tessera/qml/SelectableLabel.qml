import QtQuick
import QtQuick.Controls as QQC2

// Read-only text that can be selected and copied; links report hovering and activation.
QQC2.TextArea {
    readOnly: true
    selectByMouse: true
    wrapMode: Text.WordWrap
    textFormat: TextEdit.AutoText
    padding: 0
    background: null

    HoverHandler {
        cursorShape: parent.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
    }
}
