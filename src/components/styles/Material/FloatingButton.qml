pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import org.noven.tessera as Tessera
import org.noven.vantile.components.templates as Templates
import "MaterialButtonColor.js" as MaterialButtonColor

Templates.FloatingButton {
    id: control

    radius: Tessera.Units.largeSpacing * 2
    padding: Tessera.Units.largeSpacing * 2

    icon.width: Tessera.Units.iconSizes.smallMedium
    icon.height: Tessera.Units.iconSizes.smallMedium
    icon.color: !enabled ? Material.hintTextColor
              : flat && highlighted ? Material.accentColor
              : highlighted ? Material.primaryHighlightedTextColor : Material.foreground

    Material.background: Qt.tint(Material.theme === Material.Dark ? Material.color(Material.Grey, Material.Shade900) : "white",
                                 Qt.alpha(Material.accent, Material.theme === Material.Dark ? 0.4 : 0.2))
    Material.foreground: Qt.tint(Material.theme === Material.Dark ? "white" : "black", Qt.alpha(Material.accent, 0.2))
    Material.elevation: !enabled ? 0 : !down && (hovered || visualFocus) ? 8 : 6

    contentItem: IconLabel {
        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display

        icon: control.icon
        text: control.text
        font: control.font
        color: control.icon.color
    }

    background: Rectangle {
        implicitWidth: Tessera.Units.largeSpacing * 7
        implicitHeight: Tessera.Units.largeSpacing * 7
        radius: control.radius
        color: MaterialButtonColor.buttonColor(control.Material.theme === Material.Dark, control.Material.background,
                                               control.Material.accent, control.enabled, control.flat,
                                               control.highlighted, false)

        Behavior on color {
            ColorAnimation { duration: Tessera.Units.shortDuration }
        }

        // State layer.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: control.enabled && (control.down || control.hovered || control.visualFocus)
            color: control.Material.rippleColor
        }

        layer.enabled: control.enabled && !control.flat && color.a > 0
        layer.effect: ElevationEffect {
            elevation: control.Material.elevation
        }
    }
}
