import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.formcard

// One library in use, with its licence and website buttons.
AbstractFormDelegate {
    id: library

    required property var modelData
    readonly property string _webAddress: modelData.webAddress ?? ""

    // The licence button was pressed.
    signal licenseRequested()

    objectName: "libraryRow"
    background: null
    Layout.fillWidth: true

    contentItem: RowLayout {
        spacing: FormCardUnits.horizontalSpacing

        ColumnLayout {
            spacing: FormCardUnits.verticalSpacing
            Layout.fillWidth: true

            QQC2.Label {
                text: library.modelData.name + " " + library.modelData.version
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }

            QQC2.Label {
                text: library.modelData.description
                color: Tessera.Theme.disabledTextColor
                font: Tessera.Theme.smallFont
                wrapMode: Text.WordWrap
                visible: text !== ""
                Layout.fillWidth: true
            }
        }

        AboutLinkButton {
            objectName: "licenseButton"
            icon.name: "license-symbolic"
            text: I18n.i18nc("@action:button", "Show license for %1", library.modelData.name)
            toolTipText: visible ? library.modelData.licenses.name : ""
            visible: library.modelData.licenses.key !== 0
            onClicked: library.licenseRequested()
        }

        AboutLinkButton {
            objectName: "webButton"
            icon.name: "globe-symbolic"
            text: I18n.i18nc("@action:button", "Visit %1's website", library.modelData.name)
            toolTipText: library._webAddress
            visible: library._webAddress !== ""
            link: library._webAddress
        }
    }
}
