import QtQuick
import QtTest
import org.noven.vantile.delegates

// A row's accessible description: the subtitle of its content where the row gives none of its
// own, and the row's own description, bound or not, wherever it gives one.
TestCase {
    id: testCase

    name: "DelegateAccessibleDescription"
    width: 400
    height: 400
    visible: true
    when: windowShown

    readonly property bool defaultLook: vantileLook === "default"

    // The application's text that a row binds its description to.
    QtObject {
        id: app
        property string text: ""
    }

    Component {
        id: laterContentComponent

        SubtitleContentItem {
            subtitle: "Given later"
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        app.text = ""
    }

    readonly property var types: ({
        rounded: "RoundedItemDelegate {",
        check: "CheckDelegate {",
        radio: "RadioDelegate {",
        indicator: "IndicatorItemDelegate { index: 0; unread: false;",
    })

    // A row of the given type, with the description bound to the application's text or not
    // given at all, and with subtitle content from the start or default content.
    function createRow(type, bound, subtitleContent) {
        const source = "import QtQuick; import org.noven.vantile.delegates; "
            + types[type] + " id: row; text: \"Title\"; "
            + (bound ? "Accessible.description: app.text; " : "")
            + (subtitleContent ? "contentItem: SubtitleContentItem { itemDelegate: row; subtitle: \"Second line\" } " : "")
            + "}"
        const row = Qt.createQmlObject(source, testCase, "row")
        verify(row)
        return row
    }

    function rows_data(withLater) {
        const rows = []
        for (const type in types) {
            rows.push({ tag: type + ", content from the start", type: type, later: false })
            if (withLater) {
                rows.push({ tag: type + ", content given later", type: type, later: true })
            }
        }
        return rows
    }

    function subtitleRow(data, bound) {
        const row = createRow(data.type, bound, !data.later)
        if (data.later) {
            row.contentItem = createTemporaryObject(laterContentComponent, row, { itemDelegate: row })
        }
        return row
    }

    // The row's own binding stays and is followed, whatever it gives at creation.
    function test_ownBindingKept_data() {
        return rows_data(true)
    }

    function test_ownBindingKept(data) {
        for (const initial of ["", "Own description"]) {
            app.text = initial
            const row = subtitleRow(data, true)
            compare(row.Accessible.description, initial)
            app.text = "Followed"
            compare(row.Accessible.description, "Followed")
            row.contentItem.subtitle = "Changed"
            compare(row.Accessible.description, "Followed")
            app.text = ""
            compare(row.Accessible.description, "")
            row.destroy()
        }
    }

    // Without a description of its own, the default look describes the row by the subtitle;
    // the Material look sets none.
    function test_subtitleByDefault_data() {
        return rows_data(true)
    }

    function test_subtitleByDefault(data) {
        const row = subtitleRow(data, false)
        const subtitle = data.later ? "Given later" : "Second line"
        compare(row.Accessible.description, defaultLook ? subtitle : "")
        row.contentItem.subtitle = "Changed"
        compare(row.Accessible.description, defaultLook ? "Changed" : "")
        row.destroy()
    }
}
