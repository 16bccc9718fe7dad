import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.vantile.private

// A message strip for a page's header or footer: an icon and colour for the kind of message,
// an optional title, the text with links, an optional close button and a row of actions.
T.ToolBar {
    id: root

    property int type: Tessera.MessageType.Information
    property string title
    property string text
    property bool showCloseButton: false
    property list<Tessera.Action> actions
    readonly property alias hoveredLink: label.hoveredLink

    signal linkHovered(string link)
    signal linkActivated(string link)

    // The close button's size sets the icon box and the text's minimum height.
    readonly property real __sideSize: closeButton.visible ? closeButton.implicitWidth : Tessera.Units.iconSizes.medium

    padding: Tessera.Units.smallSpacing
    visible: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    // Held by a property of its own, so that its parts can be named.
    readonly property GridLayout __layout: GridLayout {
        columns: 3
        columnSpacing: Tessera.Units.mediumSpacing
        rowSpacing: 0

        Item {
            Layout.row: 0
            Layout.column: 0
            Layout.rowSpan: 2
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: root.__sideSize
            Layout.preferredHeight: root.__sideSize

            Tessera.Icon {
                anchors.centerIn: parent
                source: {
                    switch (root.type) {
                    case Tessera.MessageType.Positive:
                        return "emblem-success";
                    case Tessera.MessageType.Warning:
                        return "data-warning";
                    case Tessera.MessageType.Error:
                        return "data-error";
                    default:
                        return "data-information";
                    }
                }
            }
        }

        Tessera.Heading {
            id: heading

            level: 2
            text: root.title
            visible: text.length > 0
            Layout.row: visible ? 0 : 1
            Layout.column: 1
            Layout.fillWidth: true
        }

        Tessera.SelectableLabel {
            id: label

            text: root.text
            color: Tessera.Theme.textColor
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter

            Layout.row: heading.visible ? 1 : 0
            Layout.column: 1
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: root.__sideSize
            Layout.alignment: root.title.length > 0 || lineCount > 1 ? Qt.AlignTop : Qt.AlignBaseline

            onLinkHovered: link => root.linkHovered(link)
            onLinkActivated: link => root.linkActivated(link)
        }

        QQC2.ToolButton {
            id: closeButton

            Layout.row: 0
            Layout.column: 2
            Layout.rowSpan: 2
            Layout.alignment: Qt.AlignTop

            visible: root.showCloseButton
            text: I18n.i18nc("@action:button", "Close")
            icon.name: "dialog-close"
            display: QQC2.AbstractButton.IconOnly

            onClicked: root.visible = false

            QQC2.ToolTip.text: text
            QQC2.ToolTip.visible: Tessera.Settings.tabletMode ? pressed : hovered
            QQC2.ToolTip.delay: Tessera.Units.toolTipDelay
        }

        Tessera.ActionToolBar {
            Layout.row: 2
            Layout.column: 0
            Layout.columnSpan: 3
            Layout.fillWidth: true

            flat: false
            actions: root.actions
            alignment: Qt.AlignRight
            visible: root.actions.length > 0
        }
    }

    contentItem: __layout

    background: Item {
        Rectangle {
            anchors.fill: parent
            color: {
                switch (root.type) {
                case Tessera.MessageType.Positive:
                    return Tessera.Theme.positiveBackgroundColor;
                case Tessera.MessageType.Warning:
                    return Tessera.Theme.neutralBackgroundColor;
                case Tessera.MessageType.Error:
                    return Tessera.Theme.negativeBackgroundColor;
                default:
                    return Tessera.Theme.activeBackgroundColor;
                }
            }
        }

        // Just below the banner in a header, just above it otherwise.
        Rectangle {
            readonly property color __hueSource: {
                switch (root.type) {
                case Tessera.MessageType.Positive:
                    return Tessera.Theme.positiveTextColor;
                case Tessera.MessageType.Warning:
                    return Tessera.Theme.neutralTextColor;
                case Tessera.MessageType.Error:
                    return Tessera.Theme.negativeTextColor;
                default:
                    return Tessera.Theme.activeTextColor;
                }
            }
            readonly property color __neutral: Tessera.ColorUtils.linearInterpolation(Tessera.Theme.backgroundColor,
                                                                                    Tessera.Theme.textColor,
                                                                                    Tessera.Theme.frameContrast)

            width: parent.width
            height: 1
            y: root.position === T.ToolBar.Header ? parent.height : -height
            color: Qt.hsla(__hueSource.hslHue, __hueSource.hslSaturation, __neutral.hslLightness, 1)
        }
    }
}
