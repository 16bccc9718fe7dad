import QtQuick
import QtQuick.Controls.Material
import org.noven.tessera as Tessera

Tessera.ShadowedRectangle {
    // Qt 6.4 has no Material.roundedScale (6.5); this stands in for it with the 6.5 scale
    // values (28 = Material.ExtraLargeScale). Users bind it where they would bind the scale.
    property int _roundedScale: 28

    Material.elevation: 6

    radius: _roundedScale
    color: Material.dialogColor
    border.width: 0

    shadow.size: 3 * Material.elevation
    shadow.yOffset: Material.elevation
    shadow.color: Qt.rgba(0, 0, 0, 0.2)
}
