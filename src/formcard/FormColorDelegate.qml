import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import QtQuick.Dialogs
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.formcard

// A colour as a small filled circle next to the label; a click opens the colour dialog.
AbstractFormDelegate {
    id: root

    property color color: "transparent"

    text: I18n.i18nc("@action:button", "Color")
    icon.name: "color-picker"
    Accessible.description: I18n.i18nc("Accessible description", "Current color \"%1\"", root.color.toString())

    onClicked: colorDialog.open()

    ColorDialog {
        id: colorDialog

        objectName: "colorDialog"
        onAccepted: root.color = selectedColor
    }

    contentItem: RowLayout {
        spacing: 0

        Tessera.Icon {
            source: "color-picker"
            implicitWidth: root.icon.width
            implicitHeight: root.icon.height
            Layout.rightMargin: FormCardUnits.horizontalPadding
        }

        QQC2.Label {
            text: root.text
            elide: Text.ElideRight
            wrapMode: Text.Wrap
            maximumLineCount: 2
            Accessible.ignored: true
            Layout.fillWidth: true
        }

        Rectangle {
            objectName: "colorRect"
            color: root.color
            radius: height
            Layout.preferredWidth: Tessera.Units.iconSizes.smallMedium
            Layout.preferredHeight: Tessera.Units.iconSizes.smallMedium
            Layout.rightMargin: FormCardUnits.horizontalPadding
        }

        FormArrow {
            objectName: "arrow"
            direction: Qt.RightArrow
            visible: root.background !== null && root.background.visible
            Layout.leftMargin: Tessera.Units.smallSpacing
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        }
    }
}
