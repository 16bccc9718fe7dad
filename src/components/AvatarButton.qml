import QtQuick
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.components

// An avatar to click, with the person's name as tool tip.
QQC2.AbstractButton {
    id: root

    property alias name: avatar.name
    property alias source: avatar.source
    property alias initialsMode: avatar.initialsMode
    property alias imageMode: avatar.imageMode
    property alias cache: avatar.cache
    property alias asynchronous: avatar.asynchronous
    property alias sourceSize: avatar.sourceSize
    property alias color: avatar.color
    readonly property alias clippedContent: avatar.clippedContent

    Tessera.Theme.colorSet: Tessera.Theme.Button
    Tessera.Theme.inherit: false

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    text: name
    padding: 1
    hoverEnabled: true

    // A focus-coloured ring around the avatar while focused by keyboard or pressed.
    background: Rectangle {
        radius: height
        color: Tessera.Theme.focusColor
        visible: root.visualFocus || root.down
    }

    // Held by a property of its own, so that the aliases above can name it.
    readonly property Avatar __avatar: Avatar {
        id: avatar
    }

    contentItem: __avatar

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    QQC2.ToolTip.text: text
    QQC2.ToolTip.visible: hovered && text.length > 0
    QQC2.ToolTip.delay: Tessera.Units.toolTipDelay
}
