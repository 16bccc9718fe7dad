import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Qt.labs.platform as Platform
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.formcard as FormCard

FormCard.FormCardPage {
    id: page

    title: I18n.i18nc("@title", "Form pickers")

    readonly property url homeFolder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.HomeLocation)

    FormCard.FormHeader {
        title: I18n.i18nc("@title:group", "Files and folders")
    }

    FormCard.FormCard {
        FormCard.FormFileDelegate {
            id: openRow
            label: I18n.i18nc("@label", "Document to open")
            description: I18n.i18nc("@info", "Type a path: the folder's entries are offered as you type.")
            currentFolder: page.homeFolder
        }
        FormCard.FormDelegateSeparator {}
        FormCard.FormFileDelegate {
            label: I18n.i18nc("@label", "Save the report as")
            fileMode: FileDialog.SaveFile
            nameFilters: ["*.txt", "*.md"]
            currentFolder: page.homeFolder
        }
        FormCard.FormDelegateSeparator {}
        FormCard.FormFolderDelegate {
            id: folderRow
            icon.name: "folder-symbolic"
            label: I18n.i18nc("@label", "Download folder")
            currentFolder: page.homeFolder
        }
    }

    FormCard.FormSectionText {
        text: I18n.i18nc("@info", "Chosen file: %1\nChosen folder: %2", String(openRow.selectedFile), String(folderRow.selectedFolder))
    }

    FormCard.FormHeader {
        title: I18n.i18nc("@title:group", "Date and time")
    }

    FormCard.FormCard {
        FormCard.FormDateTimeDelegate {
            text: I18n.i18nc("@label", "Meeting")
            description: I18n.i18nc("@info", "Both the day and the time can be changed.")
        }
        FormCard.FormDelegateSeparator {}
        FormCard.FormDateTimeDelegate {
            text: I18n.i18nc("@label", "Birthday")
            dateTimeDisplay: FormCard.FormDateTimeDelegate.Date
            resettable: true
            value: new Date(NaN)
        }
        FormCard.FormDelegateSeparator {}
        FormCard.FormDateTimeDelegate {
            text: I18n.i18nc("@label", "Alarm")
            dateTimeDisplay: FormCard.FormDateTimeDelegate.Time
        }
        FormCard.FormDelegateSeparator {}
        FormCard.FormDateTimeDelegate {
            text: I18n.i18nc("@label", "Created")
            readOnly: true
            value: new Date(2024, 4, 17, 9, 30)
        }
    }

    FormCard.FormHeader {
        title: I18n.i18nc("@title:group", "Colour and icon")
    }

    FormCard.FormCard {
        FormCard.FormColorDelegate {
            color: "#3daee9"
        }
        FormCard.FormDelegateSeparator {}
        FormCard.FormIconDelegate {}
    }
}
