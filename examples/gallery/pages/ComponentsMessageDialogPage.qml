pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.components as Components

QQC2.Page {
    id: page

    title: I18n.i18nc("@title", "Message dialogs")

    property string lastAnswer: ""

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Tessera.Units.largeSpacing
        spacing: Tessera.Units.largeSpacing

        Tessera.Heading {
            text: I18n.i18nc("@title:group", "Dialog types")
        }

        Flow {
            spacing: Tessera.Units.mediumSpacing
            Layout.fillWidth: true

            Repeater {
                model: [
                    { type: Components.MessageDialog.Success, text: I18n.i18nc("@action:button", "Success") },
                    { type: Components.MessageDialog.Warning, text: I18n.i18nc("@action:button", "Warning") },
                    { type: Components.MessageDialog.Error, text: I18n.i18nc("@action:button", "Error") },
                    { type: Components.MessageDialog.Information, text: I18n.i18nc("@action:button", "Information") },
                ]

                delegate: QQC2.Button {
                    required property var modelData
                    text: modelData.text
                    onClicked: {
                        typedDialog.dialogType = modelData.type;
                        typedDialog.open();
                    }
                }
            }
        }

        Tessera.Heading {
            text: I18n.i18nc("@title:group", "Remembered answer")
        }

        QQC2.Label {
            text: I18n.i18n("Tick \"Do not show again\" and answer: the next time the answer comes back at once.")
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: Tessera.Units.mediumSpacing

            QQC2.Button {
                text: I18n.i18nc("@action:button", "Ask to save")
                onClicked: rememberingDialog.openDialog()
            }

            QQC2.Label {
                text: page.lastAnswer.length > 0 ? I18n.i18nc("@info", "Answer: %1", page.lastAnswer) : ""
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }

    Components.MessageDialog {
        id: typedDialog

        subtitle: I18n.i18n("The icon and the title follow the dialog's type.")
        standardButtons: QQC2.Dialog.Ok
    }

    Components.MessageDialog {
        id: rememberingDialog

        dialogType: Components.MessageDialog.Information
        title: I18n.i18nc("@title:dialog", "Save changes?")
        subtitle: I18n.i18n("The document has changes that are not saved yet.")
        dontShowAgainName: "galleryAskToSave"
        standardButtons: QQC2.Dialog.Save | QQC2.Dialog.Discard | QQC2.Dialog.Cancel

        onAccepted: page.lastAnswer = rememberingDialog._automaticallyClosed ? I18n.i18nc("@info", "saved (remembered)")
                                                                              : I18n.i18nc("@info", "saved")
        onDiscarded: {
            page.lastAnswer = rememberingDialog._automaticallyClosed ? I18n.i18nc("@info", "discarded (remembered)")
                                                                     : I18n.i18nc("@info", "discarded");
            close();
        }
        onRejected: page.lastAnswer = I18n.i18nc("@info", "cancelled")
    }
}
