import QtQuick
import org.noven.tessera as Tessera
import org.noven.vantile.formcard.templates as T
import org.noven.vantile.formcard

// Grid of delegates on bordered surfaces: square while it fits, centred and rounded once it
// is wider than its maximum width.
T.FormGridContainer {
    id: root

    component InfoCard: T.FormGridContainer.InfoCard {}

    _borderWidth: 1
    _cornerRadius: cardWidthRestricted ? Tessera.Units.cornerRadius : 0
    _backgroundDelegate: Component {
        FormCardBackground {
            rounded: root.cardWidthRestricted
            radius: root._cornerRadius
            border.width: root._borderWidth
        }
    }
}
