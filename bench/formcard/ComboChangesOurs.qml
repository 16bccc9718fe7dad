import QtQuick
import org.noven.vantile.formcard as FormCard

// A combo box row over a list model of 1000 entries with two roles, the text role and another.
Item {
    readonly property alias model: entries

    ListModel {
        id: entries

        Component.onCompleted: {
            for (let i = 0; i < 1000; ++i)
                append({ name: "Entry " + i, price: i });
        }
    }

    FormCard.FormComboBoxDelegate {
        width: 400
        text: "Entry"
        displayMode: FormCard.FormComboBoxDelegate.ComboBox
        textRole: "name"
        model: entries
    }
}
