import QtQuick
import QtQuick.Controls
import QtTest
import org.noven.vantile.private

// The entries of a combo box as its lists read them.
TestCase {
    id: testCase

    name: "ComboBoxEntries"

    ListModel {
        id: fruits
        ListElement { name: "Apple" }
        ListElement { name: "Banana" }
    }

    Component {
        id: comboBoxComponent
        ComboBox {}
    }

    Component {
        id: entriesComponent
        ComboBoxEntries {}
    }

    Component {
        id: itemComponent
        Item {}
    }

    Component {
        id: listComponent
        ListView {
            delegate: Item {}
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    // Any other object is no combo box: nothing to show, and nothing said about it.
    function test_otherObject() {
        const other = createTemporaryObject(itemComponent, testCase)
        const entries = createTemporaryObject(entriesComponent, testCase, { comboBox: other })
        const list = createTemporaryObject(listComponent, testCase)
        entries.setViewModel(list)
        compare(list.count, 0)
        entries.setViewModel(null)
    }

    // A view lists what the combo box lists.
    function test_viewModel() {
        const box = createTemporaryObject(comboBoxComponent, testCase, { model: fruits })
        const entries = createTemporaryObject(entriesComponent, testCase, { comboBox: box })
        const list = createTemporaryObject(listComponent, testCase)
        entries.setViewModel(list)
        compare(list.count, 2)
        box.model = ["Fig", "Grape", "Kiwi"]
        entries.setViewModel(list)
        compare(list.count, 3)
    }
}
