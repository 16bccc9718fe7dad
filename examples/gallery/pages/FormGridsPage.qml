import QtQuick
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.formcard as FormCard

FormCard.FormCardPage {
    id: page

    title: I18n.i18nc("@title", "Form grids")

    FormCard.FormHeader {
        title: I18n.i18nc("@title:group", "Rows two to a row")
    }

    FormCard.FormGridContainer {
        FormCard.FormButtonDelegate {
            text: I18n.i18nc("@action:button", "Add")
            icon.name: "list-add"
            onClicked: status.text = I18n.i18nc("@info", "Add was clicked.")
        }
        FormCard.FormButtonDelegate {
            text: I18n.i18nc("@action:button", "Remove")
            icon.name: "list-remove"
            onClicked: status.text = I18n.i18nc("@info", "Remove was clicked.")
        }
        FormCard.FormTextDelegate {
            text: I18n.i18nc("@label", "An odd last row takes a row of its own")
        }
    }

    FormCard.FormSectionText {
        id: status
        text: I18n.i18nc("@info", "Each row sits on a surface of its own. Click a card or a link and what happened shows here.")
    }

    FormCard.FormHeader {
        title: I18n.i18nc("@title:group", "Info cards")
    }

    FormCard.FormGridContainer {
        infoCards: [
            FormCard.FormGridContainer.InfoCard {
                title: I18n.i18nc("@title", "Version")
                subtitle: "1.0"
                buttonIcon: "dialog-information"
            },
            FormCard.FormGridContainer.InfoCard {
                title: I18n.i18nc("@title", "Check for updates")
                subtitle: I18n.i18nc("@info", "Runs an action")
                buttonIcon: "view-refresh"
                tooltipText: I18n.i18nc("@info:tooltip", "Cards with an action show feedback when hovered and pressed")
                action: Tessera.Action {
                    onTriggered: status.text = I18n.i18nc("@info", "The card's action was triggered.")
                }
            },
            // An object of the page's own: it takes the link of its subtitle.
            QtObject {
                property bool visible: true
                property string title: I18n.i18nc("@title", "Web site")
                property string subtitle: "<a href=\"https://example.org\">example.org</a>"
                property string buttonIcon
                property string tooltipText
                property int subtitleTextFormat: Text.RichText
                property Tessera.Action action: null

                function linkActivated(link) {
                    status.text = I18n.i18nc("@info", "Link activated: %1", link);
                }
            }
        ]
    }
}
