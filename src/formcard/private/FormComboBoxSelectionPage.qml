import QtQuick
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera
import org.noven.vantile.formcard

// The list of a FormComboBoxDelegate shown as a page. Made from its own document: a page stack
// will not push a component of the delegate's bound document.
Tessera.ScrollablePage {
    id: page

    property FormComboBoxDelegate comboBox: null

    title: comboBox ? comboBox.text : ""

    FormComboBoxSelectionList {
        comboBox: page.comboBox
        spacing: 0
        model: comboBox ? comboBox.model : null
        delegate: comboBox ? comboBox.dialogDelegate : null

        footer: QQC2.TextField {
            readonly property FormComboBoxDelegate comboBox: (ListView.view as FormComboBoxSelectionList)?.comboBox ?? null

            objectName: "editTextField"
            visible: comboBox ? comboBox.editable : false
            width: ListView.view ? ListView.view.width : implicitWidth
            text: comboBox ? comboBox.editText : ""
            onTextChanged: {
                if (comboBox) {
                    comboBox._writeEditText(text);
                }
            }
        }
    }
}
