import QtQuick
import QtQuick.Controls.Material
import org.noven.tessera as Tessera
import org.noven.vantile.formcard.templates as T
import "MaterialCompat.js" as MaterialCompat
import "../../private/Ancestors.js" as Ancestors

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
            // The container this surface is drawn for: the nearest one among its ancestors
            // (the cells and the info grid load it).
            readonly property T.FormGridContainer container:
                Ancestors.nearest(parent, item => item instanceof T.FormGridContainer)

            Material.theme: container ? container.Material.theme : Material.Light
            radius: container ? container._cornerRadius : 0
        }
    }
}
