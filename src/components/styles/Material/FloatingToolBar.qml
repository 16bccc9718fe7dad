pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import org.noven.tessera as Tessera
import org.noven.vantile.components.templates as Templates

Templates.FloatingToolBar {
    id: control

    readonly property bool hasRadioSelector: contentItem instanceof Templates.RadioSelector

    padding: hasRadioSelector ? Tessera.Units.smallSpacing : Tessera.Units.largeSpacing
    horizontalPadding: hasRadioSelector ? Tessera.Units.smallSpacing : Tessera.Units.largeSpacing + Tessera.Units.smallSpacing
    spacing: Tessera.Units.largeSpacing

    Material.background: Qt.tint(Material.theme === Material.Dark ? Material.color(Material.Grey, Material.Shade900) : "white",
                                 Qt.alpha(Material.primary, 0.08))
    Material.elevation: enabled ? 3 : 0

    // A pill; a radio selector sets the height alone.
    background: Rectangle {
        implicitWidth: Tessera.Units.largeSpacing * 8
        implicitHeight: control.hasRadioSelector ? 0 : Tessera.Units.largeSpacing * 8
        radius: Math.min(width, height) / 2
        color: control.Material.background

        layer.enabled: control.Material.elevation > 0
        layer.effect: ElevationEffect {
            elevation: control.Material.elevation
        }
    }
}
