pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera

// The grid container's older mode: small cards of a title, a subtitle and an icon, two to a
// row, each on its own surface and optionally triggering an action.
Item {
    id: root

    required property real maximumWidth
    required property real leftPadding
    required property real rightPadding
    required property real topPadding
    required property real bottomPadding
    required property bool cardWidthRestricted
    required property list<QtObject> infoCards
    required property Component backgroundDelegate
    required property real borderWidth
    required property real cornerRadius

    // Qt 6.4's compiled bindings fail to read an object list property from a nested object
    // ("Type error"): everything below reads this copy instead.
    readonly property var _cards: Array.from(infoCards)

    Tessera.Theme.colorSet: Tessera.Theme.View
    Tessera.Theme.inherit: false

    implicitHeight: topPadding + bottomPadding + grid.implicitHeight

    GridLayout {
        id: grid

        readonly property int cellWidth: Math.round(Tessera.Units.gridUnit * 10)
        // The shown cards: the last of an odd number takes a row of its own.
        readonly property var visibleCards: root._cards.filter(card => card !== null && card.visible)
        readonly property int visibleCount: visibleCards.length

        anchors.fill: parent
        anchors.leftMargin: root.leftPadding
        anchors.rightMargin: root.rightPadding
        anchors.topMargin: root.topPadding
        anchors.bottomMargin: root.bottomPadding
        columns: 2
        columnSpacing: Tessera.Units.smallSpacing
        rowSpacing: Tessera.Units.smallSpacing

        Repeater {
            model: root._cards

            QQC2.AbstractButton {
                id: card

                required property var modelData
                readonly property bool _shown: modelData !== null && modelData.visible
                readonly property bool _hasIcon: _shown && modelData.buttonIcon !== ""
                readonly property real _overlayAlpha: {
                    if (!enabled || !action) {
                        return 0;
                    }
                    if (pressed) {
                        return 0.2;
                    }
                    if (visualFocus) {
                        return 0.1;
                    }
                    return !Tessera.Settings.tabletMode && hovered ? 0.07 : 0;
                }

                visible: _shown
                action: _shown ? modelData.action : null

                padding: Tessera.Units.largeSpacing
                leftInset: root.cardWidthRestricted ? 0 : -root.borderWidth
                rightInset: root.cardWidthRestricted ? 0 : -root.borderWidth
                hoverEnabled: !Tessera.Settings.hasTransientTouchInput

                // The templates leave a button's implicit size unset.
                implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                        implicitContentWidth + leftPadding + rightPadding)
                implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                         implicitContentHeight + topPadding + bottomPadding)

                Accessible.name: _shown ? modelData.title + " " + modelData.subtitle : ""
                Accessible.role: action ? Accessible.Button : Accessible.Note

                Layout.preferredWidth: grid.cellWidth
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.columnSpan: grid.visibleCount % 2 === 1 && grid.visibleCards[grid.visibleCount - 1] === modelData ? 2 : 1

                readonly property bool _showToolTip: QQC2.ToolTip.text !== "" && hovered

                QQC2.ToolTip.text: _shown ? modelData.tooltipText : ""
                QQC2.ToolTip.visible: _showToolTip
                QQC2.ToolTip.delay: Tessera.Units.toolTipDelay

                background: Item {
                    Loader {
                        anchors.fill: parent
                        sourceComponent: root.backgroundDelegate
                    }

                    Rectangle {
                        objectName: "feedbackOverlay"
                        anchors.fill: parent
                        radius: root.cornerRadius
                        color: Qt.rgba(Tessera.Theme.textColor.r, Tessera.Theme.textColor.g, Tessera.Theme.textColor.b,
                                       card._overlayAlpha)

                        Behavior on color {
                            ColorAnimation {
                                duration: Tessera.Units.shortDuration
                            }
                        }
                    }
                }

                contentItem: RowLayout {
                    spacing: Tessera.Units.smallSpacing

                    Tessera.Icon {
                        source: card._hasIcon ? card.modelData.buttonIcon : ""
                        visible: card._hasIcon
                        Layout.alignment: Qt.AlignTop
                    }

                    ColumnLayout {
                        spacing: 0
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        Tessera.Heading {
                            objectName: "infoCardTitle"
                            level: 4
                            text: card._shown ? card.modelData.title : ""
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            wrapMode: Text.Wrap
                            horizontalAlignment: card._hasIcon ? Text.AlignLeft : Text.AlignHCenter
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignVCenter
                        }

                        QQC2.Label {
                            objectName: "infoCardSubtitle"
                            text: card._shown ? card.modelData.subtitle : ""
                            visible: text !== ""
                            elide: Text.ElideRight
                            wrapMode: Text.Wrap
                            textFormat: card._shown ? card.modelData.subtitleTextFormat : Text.AutoText
                            opacity: 0.6
                            verticalAlignment: Text.AlignTop
                            horizontalAlignment: card._hasIcon ? Text.AlignLeft : Text.AlignHCenter
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            // An object of the application may take the link; an InfoCard has no use for it.
                            onLinkActivated: link => {
                                if (typeof card.modelData.linkActivated === "function") {
                                    card.modelData.linkActivated(link);
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
