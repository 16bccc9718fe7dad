import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.formcard as FormCard

FormCard.FormCardPage {
    id: page

    title: I18n.i18nc("@title", "Form cards")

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
            onClicked: cardDialog.open()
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

    FormCard.FormHeader {
        title: I18n.i18nc("@title:group", "Password strength")
    }

    FormCard.FormCard {
        FormCard.AbstractFormDelegate {
            background: null
            contentItem: ColumnLayout {
                spacing: Tessera.Units.smallSpacing

                FormCard.PasswordHealth {
                    id: health
                    password: passwordField.text
                }

                TextField {
                    id: passwordField
                    placeholderText: I18n.i18nc("@info:placeholder", "Type a password")
                    echoMode: TextInput.Password
                    Layout.fillWidth: true
                }

                RowLayout {
                    spacing: Tessera.Units.smallSpacing
                    Repeater {
                        model: 4
                        Rectangle {
                            required property int index
                            Layout.fillWidth: true
                            implicitHeight: Tessera.Units.smallSpacing
                            radius: height / 2
                            color: health.quality > index ? ["#da4453", "#f67400", "#27ae60", "#1d99f3"][health.quality - 1]
                                                          : Tessera.Theme.disabledTextColor
                            opacity: health.quality > index ? 1 : 0.3
                        }
                    }
                }

                Label {
                    text: I18n.i18nc("@info", "%1 bits: %2", health.entropy.toFixed(1),
                                     [I18n.i18nc("@info password quality", "bad"),
                                      I18n.i18nc("@info password quality", "poor"),
                                      I18n.i18nc("@info password quality", "weak"),
                                      I18n.i18nc("@info password quality", "good"),
                                      I18n.i18nc("@info password quality", "excellent")][health.quality])
                }
            }
        }
    }
}
