import QtQuick
import QtQuick.Controls.Material
import org.noven.tessera as Tessera
import org.noven.vantile.formcard.templates as T
import "MaterialCompat.js" as MaterialCompat

// Material card: always rounded, inset from the sides, floating on an elevation shadow.
T.FormCard {
    id: root

    // Material.roundedScale
    property int _roundedScale: MaterialCompat.MediumScale

    Material.elevation: 1

    _cornerRadius: _roundedScale
    _horizontalInset: Tessera.Units.largeSpacing
    _background: MaterialCardBackground {
        Material.theme: root.Material.theme
        Material.elevation: root.Material.elevation
        radius: root._cornerRadius
    }
}
