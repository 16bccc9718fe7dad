import QtQuick
import QtQuick.Controls.Material
import org.noven.tessera as Tessera
import "MaterialCompat.js" as MaterialCompat

Tessera.ShadowedRectangle {
    // Material.roundedScale: users bind it where they would bind the scale.
    property int _roundedScale: MaterialCompat.ExtraLargeScale

    Material.elevation: 6

    radius: _roundedScale
    color: Material.dialogColor
    border.width: 0

    shadow.size: 3 * Material.elevation
    shadow.yOffset: Material.elevation
    shadow.color: Qt.rgba(0, 0, 0, 0.2)
}
