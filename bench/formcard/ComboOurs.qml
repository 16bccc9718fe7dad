import QtQuick
import org.noven.vantile.formcard as FormCard

// A combo box row that shows its list in a dialog, over 5000 entries.
FormCard.FormComboBoxDelegate {
    readonly property var popupItem: _selectionDialogItem
    width: 400
    text: "Entry"
    displayMode: FormCard.FormComboBoxDelegate.Dialog
    model: Array.from({ length: 5000 }, (_, i) => "Entry " + i)
}
