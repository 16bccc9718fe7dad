import QtQuick
import QtQuick.Controls
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.tableview

TestCase {
    id: testCase

    name: "HeaderComponent"
    width: 400
    height: 200
    visible: true
    when: windowShown

    HeaderComponent {
        id: column
    }

    // What a header or body cell's loader offers the loaded item.
    Component {
        id: loaderComponent

        Loader {
            property var modelData
            width: 300
            sourceComponent: column.itemDelegate
        }
    }

    function init() {
        failOnWarning(/.?/)
    }

    function test_defaults() {
        compare(column.width, 0)
        compare(column.minimumWidth, 2 * Tessera.Units.gridUnit)
        compare(column.title, "")
        compare(column.textRole, "")
        compare(column.role, 0)
        verify(column.visible)
        verify(column.resizable)
        verify(!column.draggable)
        verify(column.__baseDelegate)
        compare(column.itemDelegate, column.__baseDelegate)
        compare(column.headerDelegate, column.__baseDelegate)
        compare(column.leading, null)
    }

    function test_baseDelegateText_data() {
        return [
            { tag: "text", modelData: "Report", text: "Report" },
            { tag: "number", modelData: 3, text: "3" },
            { tag: "zero", modelData: 0, text: "0" },
            { tag: "empty", modelData: "", text: "" },
            { tag: "undefined", modelData: undefined, text: "" },
            { tag: "null", modelData: null, text: "" },
        ]
    }

    function test_baseDelegateText(data) {
        const loader = createTemporaryObject(loaderComponent, testCase, { modelData: data.modelData })
        verify(loader.item)
        compare(loader.item.text, data.text)
    }

    function test_baseDelegateLayout() {
        const loader = createTemporaryObject(loaderComponent, testCase, { modelData: "Report" })
        const label = loader.item
        compare(label.elide, Text.ElideRight)
        compare(label.verticalAlignment, Text.AlignVCenter)
        compare(label.horizontalAlignment, Text.AlignLeft)
        compare(label.leftPadding, Tessera.Units.largeSpacing)
        compare(label.rightPadding, Tessera.Units.largeSpacing)
    }

    // The full text shows in a tool tip while hovering an elided label, and only then. While it
    // shows it follows the label's text, keeps it while it hides, and the next time it shows
    // the text the label has then.
    function test_toolTip_data() {
        return [
            { tag: "elided", text: "A title far too long to fit into the narrow column it heads", elided: true },
            { tag: "fits", text: "Short", elided: false },
        ]
    }

    function test_toolTip(data) {
        const later = "Another title far too long to fit into the narrow column it heads"
        const last = "The last title far too long to fit into the narrow column it heads"
        const loader = createTemporaryObject(loaderComponent, testCase, { modelData: data.text, width: 120 })
        const label = loader.item
        compare(label.truncated, data.elided)
        compare(label.ToolTip.delay, Tessera.Units.toolTipDelay)
        // Without the delay the tool tip shows as soon as it is asked for.
        label.ToolTip.delay = 0
        mouseMove(label, 5, label.height / 2)
        if (!data.elided) {
            verify(!label.ToolTip.visible)
            return
        }
        tryVerify(() => label.ToolTip.visible)
        compare(label.ToolTip.text, data.text)
        compare(label.ToolTip.toolTip.text, data.text)
        loader.modelData = later
        compare(label.ToolTip.toolTip.text, later)
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        compare(label.ToolTip.toolTip.text, later)
        tryVerify(() => !label.ToolTip.visible)
        loader.modelData = last
        mouseMove(label, 6, label.height / 2)
        tryVerify(() => label.ToolTip.visible)
        compare(label.ToolTip.toolTip.text, last)
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        tryVerify(() => !label.ToolTip.visible)
    }
}
