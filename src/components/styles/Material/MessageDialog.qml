import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.components.templates as Templates

Templates.MessageDialog {
    id: root

    // Qt 6.4 has no Material.roundedScale (6.5); this stands in for it with the 6.5 scale
    // values (28 = Material.ExtraLargeScale), and the background follows it.
    property int _roundedScale: 28

    Material.elevation: 6

    padding: Tessera.Units.largeSpacing * 3
    spacing: 0

    _messageColumns: 1
    _messageIconSize: Tessera.Units.iconSizes.smallMedium
    _messageRowSpacing: Tessera.Units.largeSpacing * 2
    _messageSpacing: Tessera.Units.largeSpacing * 3
    _titleAlignment: iconName.length > 0 ? Qt.AlignHCenter : Qt.AlignLeft
    // Qt 6.4 has no Material.dialogTitleFontPixelSize (6.5): its values, 24 and 16 when dense.
    // Smaller in the dense variant, which Qt 6.4 shows only through its sizes: a touch target of
    // 44 rather than 48 (Material.variant from Qt 6.5 on).
    _titleFont: Qt.font({ pixelSize: Material.touchTarget < 48 ? 16 : 24 })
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

        // Position among the dialog's buttons, which tells the first and the last one.
        readonly property int index: Array.prototype.indexOf.call(root._buttonModel.children, button)

        flat: true
        display: QQC2.AbstractButton.TextOnly
        Material.foreground: root.Material.accent
        Tessera.MnemonicData.controlType: Tessera.MnemonicData.DialogButton

        Layout.alignment: Qt.AlignRight
        Layout.leftMargin: root._mobileLayout || button.index === 0 ? root.padding : 0
        Layout.rightMargin: root._mobileLayout || button.index === root._buttonCount - 1 ? root.padding : 0
        Layout.bottomMargin: root._mobileLayout && button.index !== root._buttonCount - 1 ? 0 : root.padding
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
