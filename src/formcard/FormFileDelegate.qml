import QtQuick
import QtQuick.Dialogs
import org.noven.vantile.private
import "private" as Private

// A row for choosing a file: a typed path with completion, or the platform's file dialog.
// A valid path goes into selectedFile and is announced by accepted().
Private.FormPathDelegateBase {
    id: root

    property alias acceptLabel: fileDialog.acceptLabel
    property alias rejectLabel: fileDialog.rejectLabel
    property alias defaultSuffix: fileDialog.defaultSuffix
    property alias fileMode: fileDialog.fileMode
    property alias nameFilters: fileDialog.nameFilters
    property alias options: fileDialog.options
    property alias selectedFile: fileDialog.selectedFile
    readonly property alias selectedFiles: fileDialog.selectedFiles
    readonly property alias selectedNameFilter: fileDialog.selectedNameFilter

    _dialog: fileDialog
    _selectionProperty: "selectedFile"
    _saveMode: fileDialog.fileMode === FileDialog.SaveFile
    _selectText: I18n.i18nc("@action:button", "Select file")
    _noneSelectedText: I18n.i18nc("@info:placeholderwrapMode", "No file selected")
    _completionFilters: fileDialog.nameFilters

    FileDialog {
        id: fileDialog

        currentFolder: root.currentFolder
        nameFilters: ["*"]
        onAccepted: root._takeDialogChoice(selectedFile)
    }
}
