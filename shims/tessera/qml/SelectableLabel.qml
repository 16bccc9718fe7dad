import QtQuick
import QtQuick.Controls as QQC2

// Read-only text that can be selected and copied; links report hovering and activation.
QQC2.TextArea {
    id: label

    // A link clicked but not yet reported.
    property string __pendingLink

    // The link under the pointer. Qt 6.4's text area does not report hovered links reliably
    // (only while hover is enabled on it, which depends on the style and on its parents), so
    // the label finds the link under the pointer itself and reports it in its place; the text
    // area's own hover handling stays off so that nothing is reported twice.
    readonly property string hoveredLink: __hoveredLink
    property string __hoveredLink

    function __hover(link) {
        if (link !== __hoveredLink) {
            __hoveredLink = link
            linkHovered(link)
        }
    }

    // The link at a position of the label. Qt 6.4's linkAt() ignores the vertical alignment and
    // mixes up the paddings: it looks at the text position (x + topPadding, y + leftPadding).
    // The position is first moved to the text position where the label draws it, then into
    // linkAt()'s terms.
    function __linkAt(x, y) {
        const free = height - topPadding - bottomPadding - contentHeight
        let top = topPadding
        if (verticalAlignment === TextEdit.AlignVCenter) {
            top += free / 2
        } else if (verticalAlignment === TextEdit.AlignBottom) {
            top += free
        }
        const textX = x - leftPadding
        const textY = y - top
        return linkAt(textX - topPadding, textY - leftPadding)
    }

    function __deliverLink() {
        if (__pendingLink.length > 0) {
            const link = __pendingLink
            __pendingLink = ""
            linkActivated(link)
        }
    }

    readOnly: true
    hoverEnabled: false
    selectByMouse: true
    wrapMode: Text.WordWrap
    textFormat: TextEdit.AutoText
    // Every side, as a style may set single sides.
    padding: 0
    leftPadding: 0
    rightPadding: 0
    topPadding: 0
    bottomPadding: 0
    background: null

    // With mouse selection on, the text edit does not report every link click itself; a
    // tap reports it unless the text edit has done so meanwhile.
    onLinkActivated: __pendingLink = ""

    TapHandler {
        onTapped: point => {
            const link = label.__linkAt(point.position.x, point.position.y)
            if (link.length > 0) {
                label.__pendingLink = link
                Qt.callLater(label.__deliverLink)
            }
        }
    }

    HoverHandler {
        onPointChanged: label.__hover(hovered ? label.__linkAt(point.position.x, point.position.y) : "")
        onHoveredChanged: {
            if (!hovered) {
                label.__hover("")
            }
        }
        cursorShape: label.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
    }
}
