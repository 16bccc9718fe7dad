import QtQuick
import org.noven.tessera as Tessera
import org.noven.vantile.formcard
import org.noven.vantile.formcard.templates as T

// Title above a card; its side padding narrows once the card is centred.
T.FormHeader {
    topPadding: Tessera.Units.largeSpacing + Tessera.Units.smallSpacing
    bottomPadding: Tessera.Units.smallSpacing
    leftPadding: cardWidthRestricted ? Tessera.Units.smallSpacing : FormCardUnits.horizontalPadding
    rightPadding: cardWidthRestricted ? Tessera.Units.smallSpacing : FormCardUnits.horizontalPadding
}
