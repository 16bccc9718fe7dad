import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera

// Secondary text between the cards of a form page.
QQC2.Label {
    color: Tessera.Theme.disabledTextColor
    wrapMode: QQC2.Label.Wrap

    Layout.maximumWidth: Tessera.Units.gridUnit * 30
    Layout.alignment: Qt.AlignHCenter
    Layout.leftMargin: Tessera.Units.largeSpacing + Tessera.Units.smallSpacing
    Layout.rightMargin: Tessera.Units.largeSpacing + Tessera.Units.smallSpacing
    Layout.topMargin: Tessera.Units.largeSpacing
    Layout.bottomMargin: Tessera.Units.largeSpacing
    Layout.fillWidth: true
}
