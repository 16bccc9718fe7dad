import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.components as Components
import org.noven.vantile.formcard
import "AboutEndpoints.js" as Endpoints

// One person of the about page's authors, credits or translators, with their links.
AbstractFormDelegate {
    id: person

    required property var modelData
    readonly property string _avatarUrl: modelData.avatarUrl ? String(modelData.avatarUrl) : ""
    readonly property string _storeName: modelData.ocsUsername ?? ""
    readonly property string _emailAddress: modelData.emailAddress ?? ""
    readonly property string _webAddress: modelData.webAddress ? String(modelData.webAddress) : ""

    objectName: "personRow"
    background: null

    // Held by a property: an object with ids inside cannot be a deferred assignment.
    contentItem: _contentItem
    readonly property RowLayout _contentItem: RowLayout {
        spacing: FormCardUnits.horizontalSpacing

        Components.Avatar {
            id: avatar
            objectName: "personAvatar"
            implicitWidth: Tessera.Units.iconSizes.medium
            implicitHeight: Tessera.Units.iconSizes.medium
            name: person.modelData.name
            source: person._avatarUrl.startsWith("https://")
                ? person._avatarUrl + (person._avatarUrl.includes("?") ? "&" : "?") + "s=" + avatar.width : ""
            Layout.rightMargin: FormCardUnits.horizontalSpacing
        }

        ColumnLayout {
            spacing: FormCardUnits.verticalSpacing
            Layout.fillWidth: true

            QQC2.Label {
                text: person.modelData.name
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            QQC2.Label {
                text: person.modelData.task ?? ""
                color: Tessera.Theme.disabledTextColor
                font: Tessera.Theme.smallFont
                elide: Text.ElideRight
                visible: text !== ""
                Layout.fillWidth: true
            }
        }

        AboutLinkButton {
            objectName: "storeButton"
            icon.name: "get-hot-new-stuff-symbolic"
            text: I18n.i18n("Visit %1's Noven Store page", person.modelData.name)
            toolTipText: text
            visible: person._storeName !== ""
            link: Endpoints.storePageUrl(person._storeName)
        }

        AboutLinkButton {
            objectName: "emailButton"
            icon.name: "mail-sent-symbolic"
            text: I18n.i18n("Send an email to %1", person._emailAddress)
            toolTipText: text
            visible: person._emailAddress !== ""
            link: "mailto:" + person._emailAddress
        }

        AboutLinkButton {
            objectName: "webButton"
            icon.name: "globe-symbolic"
            text: I18n.i18nc("@action:button", "Visit %1's website", person.modelData.name)
            toolTipText: person._webAddress
            visible: person._webAddress !== ""
            link: person._webAddress
        }
    }
}
