import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.components as Components
import org.noven.vantile.components.templates as Templates

Templates.MessageDialog {
    id: root

    _buttonDelegate: QQC2.Button {
        id: button

        // Position among the dialog's buttons, which tells the first and the last one.
        readonly property int index: Array.prototype.indexOf.call(root._buttonModel.children, button)

        Tessera.MnemonicData.controlType: Tessera.MnemonicData.DialogButton

        Layout.fillWidth: root._mobileLayout
        Layout.leftMargin: root._mobileLayout ? Tessera.Units.largeSpacing * 2
                                              : (button.index === 0 ? Tessera.Units.smallSpacing : 0)
        Layout.rightMargin: root._mobileLayout ? Tessera.Units.largeSpacing * 2
                                               : (button.index === root._buttonCount - 1 ? Tessera.Units.smallSpacing : 0)
        Layout.bottomMargin: !root._mobileLayout || button.index === root._buttonCount - 1
                             ? Tessera.Units.largeSpacing + Tessera.Units.smallSpacing : 0
    }

    background: Components.DialogRoundedBackground {}

    QQC2.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.3)

        Behavior on opacity {
            OpacityAnimator {
                duration: Tessera.Units.longDuration
                easing.type: Easing.InOutQuad
            }
        }
    }
}
