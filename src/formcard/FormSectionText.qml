import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

// Secondary text between the cards of a form page.
QQC2.Label {
    color: Tessera.Theme.disabledTextColor
    wrapMode: QQC2.Label.Wrap

    Layout.maximumWidth: Tessera.Units.gridUnit * 30
    Layout.alignment: Qt.AlignHCenter
    Layout.leftMargin: FormCardUnits.horizontalPadding
    Layout.rightMargin: FormCardUnits.horizontalPadding
    Layout.topMargin: Tessera.Units.largeSpacing
    Layout.bottomMargin: Tessera.Units.largeSpacing
    Layout.fillWidth: true
}
