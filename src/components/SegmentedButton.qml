pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.vantile.delegates as Delegates
import org.noven.vantile.components.templates as Templates

Templates.SegmentedButton {
    id: root

    delegate: QQC2.AbstractButton {
        id: segment

        required property int index
        required property T.Action modelData

        readonly property bool highlightBackground: down || checked
        readonly property bool highlightBorder: (enabled && down) || checked || visualFocus || hovered

        readonly property bool __iconOnly: modelData instanceof Tessera.Action
                                           && ((modelData as Tessera.Action).displayHint & Tessera.DisplayHint.IconOnly)
        readonly property bool __leftEnd: index === (root.LayoutMirroring.enabled ? root._buttonCount - 1 : 0)
        readonly property bool __rightEnd: index === (root.LayoutMirroring.enabled ? 0 : root._buttonCount - 1)
        readonly property real __leftRadius: __leftEnd ? Tessera.Units.mediumSpacing : 0
        readonly property real __rightRadius: __rightEnd ? Tessera.Units.mediumSpacing : 0

        action: modelData
        focus: index === 0
        display: __iconOnly ? T.AbstractButton.IconOnly : T.AbstractButton.TextBesideIcon
        padding: Tessera.Units.mediumSpacing
        icon.width: Tessera.Units.iconSizes.smallMedium
        icon.height: Tessera.Units.iconSizes.smallMedium
        z: highlightBorder ? 1 : 0

        Layout.fillHeight: true
        Layout.minimumWidth: height

        contentItem: Delegates.DefaultContentItem {
            itemDelegate: segment
            iconItem.Layout.fillWidth: segment.__iconOnly || !(segment.modelData instanceof Tessera.Action)
            labelItem.horizontalAlignment: Text.AlignHCenter
        }

        // Held by a property of its own, so that its states can name it.
        readonly property Tessera.ShadowedRectangle __background: Tessera.ShadowedRectangle {
            id: segmentBackground

            corners.topLeftRadius: segment.__leftRadius
            corners.bottomLeftRadius: segment.__leftRadius
            corners.topRightRadius: segment.__rightRadius
            corners.bottomRightRadius: segment.__rightRadius

            color: Tessera.Theme.backgroundColor
            border.width: 1
            border.color: Tessera.ColorUtils.linearInterpolation(Tessera.Theme.backgroundColor, Tessera.Theme.textColor,
                                                                 Tessera.Theme.frameContrast)

            // Fill and border animate into their highlight and leave it at once.
            StateGroup {
                states: State {
                    name: "highlighted"
                    when: segment.highlightBackground
                    PropertyChanges {
                        target: segmentBackground
                        color: segmentBackground.Tessera.Theme.alternateBackgroundColor
                    }
                }
                transitions: Transition {
                    to: "highlighted"
                    ColorAnimation {
                        target: segmentBackground
                        property: "color"
                        duration: Tessera.Units.shortDuration
                        easing.type: Easing.OutCubic
                    }
                }
            }
            StateGroup {
                states: State {
                    name: "highlighted"
                    when: segment.highlightBorder
                    PropertyChanges {
                        target: segmentBackground.border
                        color: segmentBackground.Tessera.Theme.focusColor
                    }
                }
                transitions: Transition {
                    to: "highlighted"
                    ColorAnimation {
                        target: segmentBackground.border
                        property: "color"
                        duration: Tessera.Units.shortDuration
                        easing.type: Easing.OutCubic
                    }
                }
            }

            // A one-pixel shade along the bottom edge, under the background.
            Tessera.ShadowedRectangle {
                z: -1
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: 1
                height: segment.height
                visible: segment.enabled
                opacity: segment.down ? 0 : 1
                color: Qt.rgba(0, 0, 0, 0.1)

                corners.topLeftRadius: segment.__leftRadius
                corners.bottomLeftRadius: segment.__leftRadius
                corners.topRightRadius: segment.__rightRadius
                corners.bottomRightRadius: segment.__rightRadius
            }
        }

        background: __background
    }
}
