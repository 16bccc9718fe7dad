import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.components.templates as Templates
import "MaterialCompat.js" as MaterialCompat

Templates.MessageDialog {
    id: root

    // Material.roundedScale; the background follows it.
    property int _roundedScale: MaterialCompat.ExtraLargeScale

    Material.elevation: 6

    padding: Tessera.Units.largeSpacing * 3
    spacing: 0

    _messageColumns: 1
    _messageIconSize: Tessera.Units.iconSizes.smallMedium
    _messageRowSpacing: Tessera.Units.largeSpacing * 2
    _messageSpacing: Tessera.Units.largeSpacing * 3
    _titleAlignment: iconName.length > 0 ? Qt.AlignHCenter : Qt.AlignLeft
    _titleFont: Qt.font({ pixelSize: MaterialCompat.dialogTitleFontPixelSize(MaterialCompat.isDense(Material)) })
    _titleColor: Material.foreground
    _subtitleColor: Qt.alpha(Material.foreground, 0.8)
    _subtitleVisible: subtitle.length > 0
    _buttonLayout: QQC2.DialogButtonBox.AndroidLayout
    _rememberChoiceOnOwnRow: true
    _footerHorizontalPadding: padding
    _footerBottomPadding: Tessera.Units.largeSpacing
    _mobileLayout: _buttonRowWidth + 2 * padding > (footer ? footer.width : 0)

    _buttonDelegate: QQC2.Button {
        id: button

        // The dialog the button belongs to, handed over by the template.
        property Templates.MessageDialog _dialog: null
        readonly property bool _mobileLayout: button._dialog ? button._dialog._mobileLayout : false
        readonly property int _last: button._dialog ? button._dialog._buttonCount - 1 : -1
        readonly property real _padding: button._dialog ? button._dialog.padding : 0
        // Position among the dialog's buttons, which tells the first and the last one.
        readonly property int index: button._dialog ? Array.prototype.indexOf.call(button._dialog._buttonModel.children, button) : -1

        flat: true
        display: QQC2.AbstractButton.TextOnly
        Material.foreground: button._dialog ? button._dialog.Material.accent : button.Material.accent
        Tessera.MnemonicData.controlType: Tessera.MnemonicData.DialogButton

        Layout.alignment: Qt.AlignRight
        Layout.leftMargin: button._mobileLayout || button.index === 0 ? button._padding : 0
        Layout.rightMargin: button._mobileLayout || button.index === button._last ? button._padding : 0
        Layout.bottomMargin: button._mobileLayout && button.index !== button._last ? 0 : button._padding
    }

    background: DialogRoundedBackground {
        _roundedScale: root._roundedScale
        Material.elevation: root.Material.elevation
    }

    QQC2.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.32)

        Behavior on opacity {
            OpacityAnimator {
                duration: Tessera.Units.shortDuration
            }
        }
    }
}
