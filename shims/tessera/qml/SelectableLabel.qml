import QtQuick
import QtQuick.Controls as QQC2

// Read-only text that can be selected and copied; links report hovering and activation.
QQC2.TextArea {
    id: label

    // A link clicked but not yet reported.
    property string __pendingLink

    function __deliverLink() {
        if (__pendingLink.length > 0) {
            const link = __pendingLink
            __pendingLink = ""
            linkActivated(link)
        }
    }

    readOnly: true
    selectByMouse: true
    wrapMode: Text.WordWrap
    textFormat: TextEdit.AutoText
    padding: 0
    background: null

    // With mouse selection on, the text edit does not report every link click itself; a
    // tap reports it unless the text edit has done so meanwhile.
    onLinkActivated: __pendingLink = ""

    TapHandler {
        onTapped: point => {
            const link = label.linkAt(point.position.x, point.position.y)
            if (link.length > 0) {
                label.__pendingLink = link
                Qt.callLater(label.__deliverLink)
            }
        }
    }

    HoverHandler {
        cursorShape: label.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
    }
}
