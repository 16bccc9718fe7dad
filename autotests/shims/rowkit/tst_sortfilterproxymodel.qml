import QtQuick
import QtTest
import org.noven.rowkit

TestCase {
    name: "SortFilterProxyModel"

    ListModel {
        id: shortcuts
        ListElement { actionName: "&Quit"; shortcutDisplay: "Ctrl+Q" }
        ListElement { actionName: "Configure Keyboard S&hortcuts…"; shortcutDisplay: "Ctrl+Alt+," }
        ListElement { actionName: "Open Command Bar"; shortcutDisplay: "Ctrl+Alt+I" }
        ListElement { actionName: "&Configure Example…"; shortcutDisplay: "Ctrl+Shift+," }
        ListElement { actionName: "Zoom In (1.5x)"; shortcutDisplay: "Ctrl++" }
    }

    NSortFilterProxyModel {
        id: filter
        sourceModel: shortcuts
        filterRoleName: "actionName"
        filterCaseSensitivity: Qt.CaseInsensitive
    }

    Component {
        id: emptyFirst
        Item {
            property alias filter: proxy
            property alias source: listModel
            ListModel { id: listModel }
            NSortFilterProxyModel { id: proxy; sourceModel: listModel; filterRoleName: "name"; filterString: "b" }
        }
    }

    SignalSpy { id: stringSpy; target: filter; signalName: "filterStringChanged" }

    function init() {
        failOnWarning(/.?/)
        filter.filterString = ""
        stringSpy.clear()
    }

    function test_filter_data() {
        return [
            { tag: "empty shows all", text: "", rows: 5 },
            { tag: "case is ignored", text: "QUIT", rows: 1 },
            { tag: "anywhere in the name", text: "onfig", rows: 2 },
            { tag: "the mnemonic mark counts", text: "&c", rows: 1 },
            { tag: "a fixed string, not a pattern", text: "(1.5", rows: 1 },
            { tag: "dot is literal", text: ".", rows: 1 },
            { tag: "other roles are not searched", text: "Ctrl", rows: 0 },
            { tag: "nothing matches", text: "xyz", rows: 0 },
        ]
    }

    function test_filter(data) {
        filter.setFilterFixedString(data.text)
        compare(filter.rowCount(), data.rows)
        compare(filter.filterString, data.text)
        filter.setFilterFixedString("")
        filter.filterString = data.text
        compare(filter.rowCount(), data.rows)
    }

    function test_filterStringNotifies() {
        filter.filterString = "a"
        filter.filterString = "a"
        filter.setFilterFixedString("ab")
        compare(stringSpy.count, 2)
    }

    // A click on a filtered row edits the source row behind it.
    function test_mapToSource() {
        filter.filterString = "configure"
        compare(filter.rowCount(), 2)
        compare(filter.mapToSource(filter.index(1, 0)).row, 3)
        compare(filter.data(filter.index(1, 0), filter.filterRole), "&Configure Example…")
    }

    function test_followsSourceChanges() {
        filter.filterString = "zoom"
        compare(filter.rowCount(), 1)
        shortcuts.append({ actionName: "Zoom Out", shortcutDisplay: "Ctrl+-" })
        compare(filter.rowCount(), 2)
        shortcuts.remove(shortcuts.count - 1)
        compare(filter.rowCount(), 1)
    }

    // A list model learns its roles with its first row.
    function test_rolesKnownLater() {
        const item = createTemporaryObject(emptyFirst, this)
        compare(item.filter.rowCount(), 0)
        item.source.append({ name: "abc" })
        item.source.append({ name: "xyz" })
        compare(item.filter.rowCount(), 1)
        compare(item.filter.data(item.filter.index(0, 0), item.filter.filterRole), "abc")
    }

    function test_unknownRoleName() {
        ignoreWarning(/no role named "nonexistent"/)
        filter.filterRoleName = "nonexistent"
        filter.filterRoleName = "actionName"
        filter.filterString = "quit"
        compare(filter.rowCount(), 1)
    }
}
