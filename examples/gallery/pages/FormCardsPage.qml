pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.formcard as FormCard

FormCard.FormCardPage {
    id: page

    title: I18n.i18nc("@title", "Form cards")

    readonly property var fruitModel: [
        I18n.i18nc("@item:inlistbox", "Apple"),
        I18n.i18nc("@item:inlistbox", "Banana"),
        I18n.i18nc("@item:inlistbox", "Cherry"),
        I18n.i18nc("@item:inlistbox", "Date"),
        I18n.i18nc("@item:inlistbox", "Elderberry")
    ]

    FormCard.FormHeader {
        title: I18n.i18nc("@title:group", "Text rows")
    }

    FormCard.FormCard {
        FormCard.FormTextDelegate {
            text: I18n.i18nc("@label", "Plain text row")
        }
        FormCard.FormDelegateSeparator {}
        FormCard.FormTextDelegate {
            text: I18n.i18nc("@label", "With a description")
            description: I18n.i18nc("@info", "Descriptions wrap onto further lines when they are longer than the row is wide, which this one is on narrow windows.")
        }
        FormCard.FormDelegateSeparator {}
        FormCard.FormTextDelegate {
            icon.name: "dialog-information"
            text: I18n.i18nc("@label", "With an icon")
            description: I18n.i18nc("@info", "Links work in both labels: <a href=\"https://example.org\">example.org</a>")
            onLinkActivated: link => linkLabel.text = link
        }
        FormCard.FormDelegateSeparator {}
        FormCard.FormTextDelegate {
            text: I18n.i18nc("@label", "With a trailing arrow")
            trailing: FormCard.FormArrow {
                direction: Qt.RightArrow
            }
        }
    }

    FormCard.FormSectionText {
        id: linkLabel
        text: I18n.i18nc("@info", "Section texts sit between cards. Activate a link above and its address shows here.")
    }

    FormCard.FormHeader {
        title: I18n.i18nc("@title:group", "Entry rows")
    }

    FormCard.FormCard {
        FormCard.AbstractFormDelegate {
            id: mobileRow
            text: I18n.i18nc("@option:check", "Phone layout: tap a row to edit it")
            onClicked: Tessera.Settings.isMobile = !Tessera.Settings.isMobile
            contentItem: RowLayout {
                Label {
                    text: mobileRow.text
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                Switch {
                    checked: Tessera.Settings.isMobile
                    onToggled: Tessera.Settings.isMobile = checked
                }
            }
        }
        FormCard.FormDelegateSeparator {}
        FormCard.FormTextFieldDelegate {
            id: nameField
            label: I18n.i18nc("@label:textbox", "Name")
            description: I18n.i18nc("@info", "Up to 20 characters.")
            placeholderText: I18n.i18nc("@info:placeholder", "Your name")
            maximumLength: 20
            status: Tessera.MessageType.Error
            statusMessage: text.length === 0 ? I18n.i18nc("@info", "A name is required.") : ""
            trailing: Button {
                icon.name: "edit-clear"
                text: I18n.i18nc("@action:button", "Clear")
                display: AbstractButton.IconOnly
                onClicked: nameField.clear()
            }
        }
        FormCard.FormDelegateSeparator {}
        FormCard.FormPasswordFieldDelegate {
            id: passwordField
            label: I18n.i18nc("@label:textbox", "Password")
            showPasswordQuality: true
            status: Tessera.MessageType.Warning
            statusMessage: text.length > 0 && text.length < 8 ? I18n.i18nc("@info", "Eight characters at least.") : ""
        }
        FormCard.FormDelegateSeparator {}
        FormCard.FormTextAreaDelegate {
            label: I18n.i18nc("@label:textbox", "Notes")
            placeholderText: I18n.i18nc("@info:placeholder", "Anything else to say")
            maximumLength: 200
            description: I18n.i18nc("@info", "The counter warns past 200 characters; the text is not cut.")
            status: Tessera.MessageType.Positive
            statusMessage: text.length > 0 && text.length <= 200 ? I18n.i18nc("@info", "Saved.") : ""
        }
    }

    FormCard.FormHeader {
        title: I18n.i18nc("@title:group", "Value rows")
    }

    FormCard.FormCard {
        FormCard.FormComboBoxDelegate {
            text: I18n.i18nc("@label:listbox", "Combo box")
            description: I18n.i18nc("@info", "The default on desktops.")
            displayMode: FormCard.FormComboBoxDelegate.ComboBox
            model: page.fruitModel
            currentIndex: 0
        }
        FormCard.FormDelegateSeparator {}
        FormCard.FormComboBoxDelegate {
            text: I18n.i18nc("@label:listbox", "Dialog")
            description: I18n.i18nc("@info", "The default on phones.")
            displayMode: FormCard.FormComboBoxDelegate.Dialog
            model: page.fruitModel
            currentIndex: 1
        }
        FormCard.FormDelegateSeparator {}
        FormCard.FormComboBoxDelegate {
            text: I18n.i18nc("@label:listbox", "Editable dialog")
            displayMode: FormCard.FormComboBoxDelegate.Dialog
            editable: true
            model: page.fruitModel
            currentIndex: 2
        }
        FormCard.FormDelegateSeparator {}
        FormCard.FormComboBoxDelegate {
            text: I18n.i18nc("@label:listbox", "Page")
            description: I18n.i18nc("@info", "Opens the list as a page of a framework application window.")
            displayMode: FormCard.FormComboBoxDelegate.Page
            model: page.fruitModel
            currentIndex: 3
        }
        FormCard.FormDelegateSeparator {}
        FormCard.FormSpinBoxDelegate {
            label: I18n.i18nc("@label:spinbox", "Copies")
            description: I18n.i18nc("@info", "From 0 to 99.")
            status: Tessera.MessageType.Warning
            statusMessage: value > 50 ? I18n.i18nc("@info", "That is a lot of copies.") : ""
        }
        FormCard.FormDelegateSeparator {}
        FormCard.FormSliderDelegate {
            id: volumeSlider
            label: I18n.i18nc("@label:slider", "Volume")
            valueText: I18n.i18nc("@info volume in percent", "%1 %", Math.round(value * 100))
            leading: Tessera.Icon {
                source: "audio-volume-low"
                implicitWidth: Tessera.Units.iconSizes.smallMedium
                implicitHeight: Tessera.Units.iconSizes.smallMedium
            }
            trailing: Tessera.Icon {
                source: "audio-volume-high"
                implicitWidth: Tessera.Units.iconSizes.smallMedium
                implicitHeight: Tessera.Units.iconSizes.smallMedium
            }
            value: 0.4
        }
    }

    FormCard.FormHeader {
        title: I18n.i18nc("@title:group", "An empty card")
    }

    FormCard.FormCard {
        FormCard.FormPlaceholderMessageDelegate {
            icon.name: "document-new"
            text: I18n.i18nc("@info:placeholder", "No entries yet")
            explanation: I18n.i18nc("@info:placeholder", "Add one with the <a href=\"add\">add button</a>, or read <a href=\"https://example.org/help\">the help</a>.")
            onLinkActivated: link => linkLabel.text = link
        }
    }

    FormCard.FormHeader {
        title: I18n.i18nc("@title:group", "Feedback and separators")
    }

    FormCard.FormCard {
        autoSeparators: true

        Repeater {
            model: [
                I18n.i18nc("@action", "Hover, press or tab onto a row"),
                I18n.i18nc("@action", "The lines beside it fade"),
                I18n.i18nc("@action", "Only the outer corners are rounded")
            ]

            FormCard.AbstractFormDelegate {
                id: plainDelegate
                required property string modelData
                text: modelData
                contentItem: Label {
                    text: plainDelegate.text
                    elide: Text.ElideRight
                }
            }
        }

        FormCard.AbstractFormDelegate {
            id: toggleDelegate
            text: hiddenRow.visible ? I18n.i18nc("@action", "Hide the next row") : I18n.i18nc("@action", "Show the next row")
            contentItem: Label {
                text: toggleDelegate.text
            }
            onClicked: hiddenRow.visible = !hiddenRow.visible
        }

        FormCard.AbstractFormDelegate {
            id: hiddenRow
            text: I18n.i18nc("@label", "A row shown and hidden at run time")
            contentItem: Label {
                text: hiddenRow.text
            }
        }

        FormCard.AbstractFormDelegate {
            id: dialogRow
            text: I18n.i18nc("@action", "Open a card dialog")
            contentItem: Label {
                text: dialogRow.text
            }
            onClicked: cardDialog.open()

            FormCard.FormCardDialog {
                id: cardDialog
                title: I18n.i18nc("@title:window", "Card dialog")
                standardButtons: Dialog.Ok | Dialog.Cancel
                autoSeparators: true

                FormCard.FormTextDelegate {
                    text: I18n.i18nc("@label", "Rows in a dialog")
                    description: I18n.i18nc("@info", "They have square corners.")
                }
                FormCard.FormTextDelegate {
                    text: I18n.i18nc("@label", "The dialog follows the window's width")
                }
            }
        }

        FormCard.AbstractFormDelegate {
            id: disabledRow
            enabled: false
            text: I18n.i18nc("@label", "A disabled row shows no feedback")
            contentItem: Label {
                text: disabledRow.text
            }
        }
    }

}
