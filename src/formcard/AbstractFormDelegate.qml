import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

// Base of the form rows: form paddings, feedback background, keyboard focus.
T.ItemDelegate {
    id: root

    horizontalPadding: FormCardUnits.horizontalPadding
    verticalPadding: FormCardUnits.verticalPadding

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    focusPolicy: Qt.StrongFocus
    hoverEnabled: !Tessera.Settings.hasTransientTouchInput

    icon.width: Tessera.Units.iconSizes.smallMedium
    icon.height: Tessera.Units.iconSizes.smallMedium

    background: FormDelegateBackground {
        control: root
    }

    Layout.fillWidth: true
}
