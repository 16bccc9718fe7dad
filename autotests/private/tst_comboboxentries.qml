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

    // Any other object is no combo box: nothing to show or read, and nothing said about it.
    function test_otherObject() {
        const other = createTemporaryObject(itemComponent, testCase)
        const entries = createTemporaryObject(entriesComponent, testCase, { comboBox: other })
        const list = createTemporaryObject(listComponent, testCase)
        entries.setViewModel(list)
        compare(list.count, 0)
        entries.setViewModel(null)
        compare(entries.entry(createTemporaryObject(itemComponent, testCase)).textAt(0), "")
        compare(entries.entry(null), null)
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

    // An entry reads as the combo box names it, through one object per shown item; without a text
    // role a change of the value of the model's only role reads again the entries of that row
    // alone.
    function test_entries() {
        const box = createTemporaryObject(comboBoxComponent, testCase, { model: fruits })
        const entries = createTemporaryObject(entriesComponent, testCase, { comboBox: box })
        const first = createTemporaryObject(itemComponent, testCase)
        const firstEntry = entries.entry(first)
        compare(entries.entry(first), firstEntry)
        const secondEntry = entries.entry(createTemporaryObject(itemComponent, testCase))
        verify(secondEntry !== firstEntry)
        compare(firstEntry.textAt(0), "Apple")
        compare(secondEntry.textAt(1), "Banana")

        const firstRevision = firstEntry.revision
        const secondRevision = secondEntry.revision
        fruits.setProperty(1, "name", "Blueberry")
        compare(firstEntry.revision, firstRevision)
        compare(secondEntry.revision, secondRevision + 1)
        compare(secondEntry.textAt(1), "Blueberry")
        fruits.setProperty(1, "name", "Banana")
    }
}
