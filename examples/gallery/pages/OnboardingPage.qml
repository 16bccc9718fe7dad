import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.onboarding

Page {
    id: page

    title: I18n.i18nc("@title", "Onboarding")

    // Shown below the text of the password step.
    Component {
        id: passwordTips

        ColumnLayout {
            spacing: Tessera.Units.smallSpacing

            Repeater {
                model: [
                    I18n.i18nc("@info", "At least twelve characters"),
                    I18n.i18nc("@info", "Words that belong together only for you"),
                    I18n.i18nc("@info", "A different one for every account")
                ]
                delegate: Label {
                    required property string modelData
                    Layout.fillWidth: true
                    text: "• " + modelData
                    wrapMode: Text.WordWrap
                }
            }
        }
    }

    // The walkthrough covers this pane: it is blurred, the current field stays sharp.
    Pane {
        id: form

        anchors.fill: parent
        padding: Tessera.Units.gridUnit
        Onboarding.isSource: true
        Onboarding.sourceGroups: ["account"]

        ColumnLayout {
            width: Math.min(form.availableWidth, Tessera.Units.gridUnit * 24)
            spacing: Tessera.Units.smallSpacing

            Label {
                Layout.fillWidth: true
                text: I18n.i18nc("@title", "Create an account")
                font.pixelSize: Tessera.Units.gridUnit * 1.2
                font.bold: true
            }
            Label {
                Layout.fillWidth: true
                Layout.bottomMargin: Tessera.Units.largeSpacing
                text: I18n.i18nc("@info", "Take the tour to have each field explained.")
                wrapMode: Text.WordWrap
            }

            Label {
                text: I18n.i18nc("@label:textbox", "Name")
            }
            TextField {
                Layout.fillWidth: true
                placeholderText: I18n.i18nc("@info:placeholder", "Ada Lovelace")
                Onboarding.groups: ["account"]
                Onboarding.texts: [I18n.i18nc("@info", "Your name as others will see it. You can change it later.")]
            }

            Label {
                text: I18n.i18nc("@label:textbox", "Email address")
            }
            TextField {
                Layout.fillWidth: true
                placeholderText: I18n.i18nc("@info:placeholder", "ada@example.org")
                Onboarding.groups: ["account"]
                Onboarding.texts: [I18n.i18nc("@info", "We send a confirmation link to this address.")]
            }

            Label {
                text: I18n.i18nc("@label:textbox", "Password")
            }
            TextField {
                Layout.fillWidth: true
                echoMode: TextInput.Password
                Onboarding.groups: ["account"]
                Onboarding.texts: [I18n.i18nc("@info", "Choose a password that is hard to guess:")]
                Onboarding.additionalData: {"tips": true}
                Onboarding.onAboutToShow: Onboarding.additionalDataComponent = passwordTips
                Onboarding.onHide: Onboarding.additionalDataComponent = null
            }

            CheckBox {
                text: I18n.i18nc("@option:check", "Send me news about new features")
            }

            RowLayout {
                Layout.topMargin: Tessera.Units.largeSpacing
                spacing: Tessera.Units.smallSpacing

                Button {
                    text: I18n.i18nc("@action:button", "Create Account")
                    highlighted: true
                    Onboarding.groups: ["account"]
                    Onboarding.texts: [I18n.i18nc("@info", "Done? Create the account here.")]
                }
                Button {
                    objectName: "startTourButton"
                    text: I18n.i18nc("@action:button", "Take the Tour")
                    icon.name: "help-about"
                    onClicked: Onboarding.start("account")
                }
            }
        }
    }
}
