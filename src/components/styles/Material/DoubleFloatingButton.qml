pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.components.templates as Templates
import "MaterialButtonColor.js" as MaterialButtonColor

Templates.DoubleFloatingButton {
    id: root

    readonly property bool __anyActionEnabled: (leadingAction?.enabled ?? false) || (trailingAction?.enabled ?? false)

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    LayoutMirroring.childrenInherit: true

    Material.background: Qt.tint(Material.theme === Material.Dark ? Material.color(Material.Grey, Material.Shade900) : "white",
                                 Qt.alpha(Material.accent, Material.theme === Material.Dark ? 0.4 : 0.2))
    Material.foreground: Qt.tint(Material.theme === Material.Dark ? "white" : "black", Qt.alpha(Material.accent, 0.2))
    Material.elevation: !enabled || !__anyActionEnabled ? 0
                      : !leadingButton.down && !trailingButton.down
                        && (leadingButton.hovered || leadingButton.visualFocus
                            || trailingButton.hovered || trailingButton.visualFocus) ? 8 : 6

    // The margins shrink the drawn surface; the halves keep their full clickable size.
    _background.anchors.topMargin: topMargin
    _background.anchors.leftMargin: leftMargin
    _background.anchors.rightMargin: rightMargin
    _background.anchors.bottomMargin: bottomMargin

    radius: Tessera.Units.largeSpacing * 2
    color: MaterialButtonColor.buttonColor(Material.theme === Material.Dark, Material.background, Material.accent,
                                           enabled, false, false, false)
    shadow.size: 2 * Material.elevation
    shadow.yOffset: Material.elevation / 2
    shadow.color: Qt.rgba(0, 0, 0, 0.2)

    // The sibling Material floating button, as one half of the pair.
    component ActionButton: FloatingButton {
        id: button

        required property bool leading
        // The half drawn on the left.
        readonly property bool onLeft: leading !== LayoutMirroring.enabled

        enabled: action ? action.enabled : false
        icon.width: action && action.icon.width > 0 ? action.icon.width : Tessera.Units.iconSizes.smallMedium
        icon.height: action && action.icon.height > 0 ? action.icon.height : Tessera.Units.iconSizes.smallMedium
        Material.elevation: 0

        Layout.fillWidth: true
        Layout.fillHeight: true

        // Rounded on the outer corners only; per-corner radii through the framework's rectangle,
        // as Qt 6.4's Rectangle has one radius.
        background: Tessera.ShadowedRectangle {
            readonly property real outerRadius: Math.min(button.radius, height / 2, width)

            implicitWidth: Tessera.Units.largeSpacing * 7
            implicitHeight: Tessera.Units.largeSpacing * 7

            corners.topLeftRadius: button.onLeft ? outerRadius : 0
            corners.bottomLeftRadius: button.onLeft ? outerRadius : 0
            corners.topRightRadius: button.onLeft ? 0 : outerRadius
            corners.bottomRightRadius: button.onLeft ? 0 : outerRadius

            color: button.enabled && (button.down || button.visualFocus) ? Qt.alpha(button.Material.foreground, 0.12)
                 : button.enabled && button.hovered ? Qt.alpha(button.Material.foreground, 0.08)
                 : "transparent"

            Behavior on color {
                ColorAnimation { duration: Tessera.Units.shortDuration }
            }
        }

        QQC2.ToolTip.text: action instanceof Tessera.Action ? (action as Tessera.Action).tooltip : ""
        QQC2.ToolTip.visible: hovered && QQC2.ToolTip.text.length > 0
        QQC2.ToolTip.delay: Tessera.Units.toolTipDelay
    }

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: 0

        ActionButton {
            id: leadingButton

            leading: true
            action: root.leadingAction
            radius: root.radius
            Material.background: root.Material.background
            Material.foreground: root.Material.foreground
            topMargin: root.topMargin
            bottomMargin: root.bottomMargin
            leftMargin: onLeft ? root.leftMargin : 0
            rightMargin: onLeft ? 0 : root.rightMargin
        }

        ActionButton {
            id: trailingButton

            leading: false
            action: root.trailingAction
            radius: root.radius
            Material.background: root.Material.background
            Material.foreground: root.Material.foreground
            topMargin: root.topMargin
            bottomMargin: root.bottomMargin
            leftMargin: onLeft ? root.leftMargin : 0
            rightMargin: onLeft ? 0 : root.rightMargin
        }
    }

    Tessera.Separator {
        x: (leadingButton.onLeft ? leadingButton.x + leadingButton.width : leadingButton.x) - width / 2
        width: implicitWidth
        anchors.top: root._background.top
        anchors.bottom: root._background.bottom
        anchors.topMargin: Tessera.Units.largeSpacing * 2
        anchors.bottomMargin: Tessera.Units.largeSpacing * 2
        color: Qt.alpha(root.Material.foreground, root.enabled ? 0.24 : 0.12)
    }
}
