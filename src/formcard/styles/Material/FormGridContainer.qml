import QtQuick
import QtQuick.Controls.Material
import org.noven.tessera as Tessera
import org.noven.vantile.formcard.templates as T
import "MaterialCompat.js" as MaterialCompat

// Material grid: always rounded, inset from the sides, each cell floating on its own shadow.
T.FormGridContainer {
    id: root

    component InfoCard: T.FormGridContainer.InfoCard {}

    // Material.roundedScale
    property int _roundedScale: MaterialCompat.MediumScale

    _cornerRadius: _roundedScale
    _horizontalInset: Tessera.Units.largeSpacing
    _backgroundDelegate: Component {
        MaterialCardBackground {
            Material.theme: root.Material.theme
            radius: root._cornerRadius
        }
    }
}
