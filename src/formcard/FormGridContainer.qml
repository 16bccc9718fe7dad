import QtQuick
import org.noven.tessera as Tessera
import org.noven.vantile.formcard.templates as T
import org.noven.vantile.formcard
import "private/Ancestors.js" as Ancestors

// Grid of delegates on bordered surfaces: square while it fits, centred and rounded once it
// is wider than its maximum width.
T.FormGridContainer {
    id: root

    component InfoCard: T.FormGridContainer.InfoCard {}

    _borderWidth: 1
    _cornerRadius: cardWidthRestricted ? Tessera.Units.cornerRadius : 0
    _backgroundDelegate: Component {
        FormCardBackground {
            // The container this surface is drawn for: the nearest one among its ancestors
            // (the cells and the info grid load it).
            readonly property T.FormGridContainer container:
                Ancestors.nearest(parent, item => item instanceof T.FormGridContainer)

            rounded: container ? container.cardWidthRestricted : false
            radius: container ? container._cornerRadius : 0
            border.width: container ? container._borderWidth : 0
        }
    }
}
