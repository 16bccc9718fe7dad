import QtQuick
import QtQuick.Dialogs
import org.noven.vantile.private
import "private" as Private

// A row for choosing a folder: a typed path with completion, or the platform's folder dialog.
// A valid path goes into selectedFolder and is announced by accepted().
Private.FormPathDelegateBase {
    id: root

    property alias acceptLabel: folderDialog.acceptLabel
    property alias rejectLabel: folderDialog.rejectLabel
    property alias options: folderDialog.options
    // Changes only with a path that passed the check or a choice in the dialog.
    property url selectedFolder: currentFolder

    _dialog: folderDialog
    _selectionProperty: "selectedFolder"
    _folderMode: true
    _selectText: I18n.i18nc("@action:button", "Select folder")
    _noneSelectedText: I18n.i18nc("@info:placeholderwrapMode", "No folder selected")

    FolderDialog {
        id: folderDialog

        currentFolder: root.currentFolder
        onAccepted: root._takeDialogChoice(selectedFolder)
    }
}
