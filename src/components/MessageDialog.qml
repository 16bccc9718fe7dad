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

        // The dialog the button belongs to, handed over by the template.
        property Templates.MessageDialog _dialog: null
        readonly property bool _mobileLayout: button._dialog ? button._dialog._mobileLayout : false
        readonly property int _last: button._dialog ? button._dialog._buttonCount - 1 : -1
        // Position among the dialog's buttons, which tells the first and the last one.
        readonly property int index: button._dialog ? Array.prototype.indexOf.call(button._dialog._buttonModel.children, button) : -1

        Tessera.MnemonicData.controlType: Tessera.MnemonicData.DialogButton

        Layout.fillWidth: button._mobileLayout
        Layout.leftMargin: button._mobileLayout ? Tessera.Units.largeSpacing * 2
                                                : (button.index === 0 ? Tessera.Units.smallSpacing : 0)
        Layout.rightMargin: button._mobileLayout ? Tessera.Units.largeSpacing * 2
                                                 : (button.index === button._last ? Tessera.Units.smallSpacing : 0)
        Layout.bottomMargin: !button._mobileLayout || button.index === button._last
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
