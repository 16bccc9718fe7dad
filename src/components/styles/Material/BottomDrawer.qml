import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import org.noven.tessera as Tessera
import org.noven.vantile.components.templates as Templates

Templates.BottomDrawer {
    id: drawer

    width: Math.min(QQC2.ApplicationWindow.window ? QQC2.ApplicationWindow.window.width : 0,
                    Tessera.Units.largeSpacing * 80)
    x: Math.round(((QQC2.ApplicationWindow.window ? QQC2.ApplicationWindow.window.width : 0) - width) / 2)
    topPadding: 0

    _handleMargin: Tessera.Units.largeSpacing + Tessera.Units.smallSpacing
    _headerHorizontalPadding: Tessera.Units.largeSpacing * 3
    _headerBottomPadding: Tessera.Units.largeSpacing * 2

    Material.background: Qt.tint(Material.theme === Material.Dark ? Material.color(Material.Grey, Material.Shade900) : "white",
                                 Qt.alpha(Material.primary, 0.05))
    Material.elevation: 1

    // The handle is loaded inside the drawer, whose foreground it inherits.
    _handle: Rectangle {
        implicitWidth: Tessera.Units.largeSpacing * 4
        implicitHeight: Tessera.Units.smallSpacing
        radius: height / 2
        color: Qt.alpha(Material.foreground, 0.4)
    }

    // Qt 6.4 has neither per-corner rectangle radii (6.7) nor Material's rounded elevation
    // effect (6.5): the framework's shadowed rectangle draws both, its shadow growing with the
    // elevation as the Material dialog background's does.
    background: Tessera.ShadowedRectangle {
        color: drawer.Material.background
        corners.topLeftRadius: Tessera.Units.largeSpacing * 3 + Tessera.Units.smallSpacing
        corners.topRightRadius: Tessera.Units.largeSpacing * 3 + Tessera.Units.smallSpacing
        corners.bottomLeftRadius: 0
        corners.bottomRightRadius: 0
        shadow.size: drawer.Material.elevation > 0 ? 3 * drawer.Material.elevation : 0
        shadow.yOffset: drawer.Material.elevation
        shadow.color: Qt.rgba(0, 0, 0, 0.2)
    }

    // A drawer sizes its dimmer to the span of its own edge, which is narrower than the
    // window for the centred sheet: the tint itself covers the whole overlay.
    QQC2.Overlay.modal: Item {
        Rectangle {
            x: -parent.x
            y: -parent.y
            width: parent.parent ? parent.parent.width : 0
            height: parent.parent ? parent.parent.height : 0
            color: Qt.rgba(0, 0, 0, 0.32)
        }
    }
}
