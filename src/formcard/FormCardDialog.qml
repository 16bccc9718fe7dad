import QtQuick
import org.noven.vantile.components as Components
import org.noven.vantile.formcard
import org.noven.vantile.formcard.templates as T

// Card dialog with the form paddings on a rounded dialog surface.
T.FormCardDialog {
    _horizontalContentPadding: FormCardUnits.horizontalPadding
    _verticalContentPadding: FormCardUnits.verticalPadding

    background: Components.DialogRoundedBackground {}
}
