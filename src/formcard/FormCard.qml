import QtQuick
import org.noven.tessera as Tessera
import org.noven.vantile.formcard.templates as T
import org.noven.vantile.formcard

// Card with a bordered surface: square and one border wider than the card while it fits,
// centred and rounded once it is wider than its maximum width.
T.FormCard {
    id: root

    _borderWidth: 1
    _cornerRadius: cardWidthRestricted ? Tessera.Units.cornerRadius : 0
    _background: FormCardBackground {
        rounded: root.cardWidthRestricted
        radius: root._cornerRadius
        border.width: root._borderWidth
    }
}
