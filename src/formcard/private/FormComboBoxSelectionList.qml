import QtQuick
import org.noven.vantile.formcard

// The list of a FormComboBoxSelectionPage; it hands the combo box on to its footer.
ListView {
    property FormComboBoxDelegate comboBox: null
}
