import QtQuick
import org.noven.vantile.formcard as FormCard

// A combo box row that shows its list in a dialog, over 5000 entries; a request is a click
// on the row.
Item {
    id: root

    readonly property var popupItem: row._selectionDialogItem
    // The row keeps the dialog it last made; it is closed once hidden.
    readonly property bool shown: popupItem ? popupItem.visible === true : false

    function show() {
        row.clicked();
    }

    function hide() {
        row.closeDialog();
    }

    FormCard.FormComboBoxDelegate {
        id: row

        width: 400
        text: "Entry"
        displayMode: FormCard.FormComboBoxDelegate.Dialog
        model: Array.from({ length: 5000 }, (_, i) => "Entry " + i)
    }
}
