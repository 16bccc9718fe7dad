import QtQuick
import QtQuick.Controls
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.formcard as FormCard

FormCard.FormCardPage {
    id: page

    title: I18n.i18nc("@title", "Form card rows")

    FormCard.FormHeader {
        title: I18n.i18nc("@title:group", "Choices")
    }

    FormCard.FormCard {
        FormCard.FormSwitchDelegate {
            id: wifiSwitch
            icon.name: "network-wireless"
            text: I18n.i18nc("@option:check", "Wi-Fi")
            description: I18n.i18nc("@info", "Join known networks automatically.")
            checked: true
        }
        FormCard.FormDelegateSeparator {}
        FormCard.FormCheckDelegate {
            text: I18n.i18nc("@option:check", "Show hidden files")
            enabled: wifiSwitch.checked
        }
        FormCard.FormDelegateSeparator {}
        FormCard.FormCheckDelegate {
            text: I18n.i18nc("@option:check", "Sync folders")
            description: I18n.i18nc("@info", "Partly on: some folders are synchronised. Click to cycle through the three states.")
            icon.name: "folder-sync"
            tristate: true
            checkState: Qt.PartiallyChecked
        }
    }

    FormCard.FormHeader {
        title: I18n.i18nc("@title:group", "One of several")
    }

    FormCard.FormCard {
        FormCard.FormRadioDelegate {
            text: I18n.i18nc("@option:radio", "Light")
            checked: true
        }
        FormCard.FormRadioDelegate {
            text: I18n.i18nc("@option:radio", "Dark")
            icon.name: "weather-clear-night"
        }
        FormCard.FormRadioDelegate {
            text: I18n.i18nc("@option:radio", "Follow the system")
            description: I18n.i18nc("@info", "Changes with the desktop's colour scheme.")
        }
        FormCard.FormDelegateSeparator {}
        FormCard.FormRadioSelectorDelegate {
            consistentWidth: true
            actions: [
                Action {
                    text: I18n.i18nc("@option:radio", "Day")
                    icon.name: "view-calendar-day"
                },
                Action {
                    text: I18n.i18nc("@option:radio", "Week")
                    icon.name: "view-calendar-week"
                },
                Action {
                    text: I18n.i18nc("@option:radio", "Month")
                    icon.name: "view-calendar-month"
                }
            ]
        }
    }

    FormCard.FormHeader {
        title: I18n.i18nc("@title:group", "Buttons and links")
    }

    FormCard.FormCard {
        FormCard.FormButtonDelegate {
            id: accountButton
            icon.name: "user-identity"
            text: I18n.i18nc("@action:button", "Account")
            description: I18n.i18nc("@info", "Opened %1 times", accountButton.opened)
            property int opened: 0
            onClicked: opened++
        }
        FormCard.FormDelegateSeparator {}
        FormCard.FormLinkDelegate {
            text: I18n.i18nc("@action:button", "Project home page")
            description: I18n.i18nc("@info", "Right-click, or press and hold on a phone, to copy the link.")
            url: "https://example.org/vantile"
        }
        FormCard.FormDelegateSeparator {
            below: section.itemBelowPrev
        }
        FormCard.FormDelegateCollapsible {
            id: section
            text: I18n.i18nc("@action:button", "Advanced")
            description: I18n.i18nc("@info", "Folds open with the rows it holds.")

            FormCard.FormSwitchDelegate {
                text: I18n.i18nc("@option:check", "Developer mode")
            }
            FormCard.FormDelegateSeparator {}
            FormCard.FormTextDelegate {
                text: I18n.i18nc("@label", "Build")
                description: "1.0"
            }
        }
        FormCard.FormDelegateSeparator {
            above: section.itemAboveNext
        }
        FormCard.FormButtonDelegate {
            text: I18n.i18nc("@action:button", "A row below the section")
        }
    }
}
