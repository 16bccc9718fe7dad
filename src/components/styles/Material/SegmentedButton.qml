pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.vantile.delegates as Delegates
import org.noven.vantile.components.templates as Templates

Templates.SegmentedButton {
    id: root

    delegate: Button {
        id: segment

        required property int index
        required property T.Action modelData

        readonly property bool leftEnd: index === (mirrored ? root._buttonCount - 1 : 0)
        readonly property bool rightEnd: index === (mirrored ? 0 : root._buttonCount - 1)
        readonly property color contentColor: enabled ? Material.foreground : Material.hintTextColor

        readonly property bool __iconOnly: modelData instanceof Tessera.Action
                                           && ((modelData as Tessera.Action).displayHint & Tessera.DisplayHint.IconOnly)
        readonly property real __leftRadius: leftEnd ? height / 2 : 0
        readonly property real __rightRadius: rightEnd ? height / 2 : 0

        action: modelData
        focus: index === 0
        display: __iconOnly ? T.AbstractButton.IconOnly : T.AbstractButton.TextBesideIcon

        horizontalPadding: Tessera.Units.largeSpacing + Tessera.Units.smallSpacing
        leftPadding: horizontalPadding
        rightPadding: horizontalPadding
        verticalPadding: Tessera.Units.mediumSpacing
        spacing: Tessera.Units.largeSpacing
        topInset: 0
        bottomInset: 0
        icon.width: Tessera.Units.iconSizes.small
        icon.height: Tessera.Units.iconSizes.small
        z: visualFocus ? 1 : 0

        Layout.fillHeight: true
        Layout.minimumWidth: height

        contentItem: Delegates.DefaultContentItem {
            itemDelegate: segment
            iconItem.Layout.fillWidth: segment.__iconOnly || !(segment.modelData instanceof Tessera.Action)
            labelItem.horizontalAlignment: Text.AlignHCenter
            labelItem.color: segment.contentColor
            labelItem.rightPadding: 0
        }

        background: Tessera.ShadowedRectangle {
            corners.topLeftRadius: segment.__leftRadius
            corners.bottomLeftRadius: segment.__leftRadius
            corners.topRightRadius: segment.__rightRadius
            corners.bottomRightRadius: segment.__rightRadius

            color: Qt.tint(segment.checked ? Qt.alpha(segment.Material.accent, segment.enabled ? 0.16 : 0.08) : "transparent",
                           Qt.alpha(segment.Material.foreground,
                                    !segment.enabled ? 0
                                    : segment.down || segment.visualFocus ? 0.12
                                    : segment.hovered ? 0.08 : 0))
            border.width: segment.visualFocus ? 2 : 1
            border.color: segment.visualFocus ? segment.Material.accent
                                              : Qt.alpha(segment.Material.foreground, segment.enabled ? 0.5 : 0.12)
        }
    }
}
