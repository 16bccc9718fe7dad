import QtQuick
import QtQuick.Controls.Material
import org.noven.tessera as Tessera

// Surface of the Material cards.
Tessera.ShadowedRectangle {
    Tessera.Theme.colorSet: Tessera.Theme.View
    Tessera.Theme.inherit: false

    Material.elevation: Material.theme === Material.Dark ? 2 : 1

    color: Material.color(Material.Grey, Material.theme === Material.Dark ? Material.Shade900 : Material.Shade100)
    shadow.size: Material.elevation * 3
    shadow.yOffset: Material.elevation
    shadow.color: Qt.rgba(0, 0, 0, 0.2)
}
