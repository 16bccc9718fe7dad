import QtQuick
import org.noven.tessera as Tessera
import org.noven.vantile.formcard
import org.noven.vantile.formcard.templates as T

// Title above a Material card, inset like the card.
T.FormHeader {
    topPadding: Tessera.Units.largeSpacing + Tessera.Units.smallSpacing
    bottomPadding: Tessera.Units.smallSpacing
    leftPadding: FormCardUnits.horizontalPadding
    rightPadding: FormCardUnits.horizontalPadding
    _horizontalInset: Tessera.Units.largeSpacing
}
