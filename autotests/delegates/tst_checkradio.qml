import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.delegates

TestCase {
    id: testCase

    name: "CheckAndRadioDelegate"
    width: 400
    height: 400
    visible: true
    when: windowShown

    readonly property bool defaultLook: vantileLook === "default"

    Component {
        id: checkComponent
        CheckDelegate {
            text: "Check"
        }
    }

    Component {
        id: radioComponent
        RadioDelegate {
            text: "Radio"
        }
    }

    Component {
        id: gridComponent

        GridView {
            property Component rowComponent

            width: 300
            height: 300
            cellWidth: 200
            cellHeight: 120
            model: 2
            currentIndex: 1
            delegate: rowComponent
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        Tessera.Settings.hasTransientTouchInput = false
    }

    function leave() {
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
    }

    function kinds() {
        return [
            { tag: "check", component: checkComponent, indicatorType: QQC2.CheckBox },
            { tag: "radio", component: radioComponent, indicatorType: QQC2.RadioButton },
        ]
    }

    function test_clicks_data() {
        const rows = []
        for (const kind of kinds()) {
            rows.push({ tag: kind.tag + ", row", kind: kind.tag, component: kind.component, onIndicator: false })
            rows.push({ tag: kind.tag + ", indicator", kind: kind.tag, component: kind.component, onIndicator: true })
        }
        return rows
    }

    function test_clicks(data) {
        const row = createTemporaryObject(data.component, testCase)
        verify(row)
        verify(row.checkable)
        verify(!row.checked)
        const clicked = createTemporaryObject(spyComponent, testCase, { target: row, signalName: "clicked" })
        const toggled = createTemporaryObject(spyComponent, testCase, { target: row, signalName: "toggled" })
        const target = data.onIndicator ? row.indicator : row
        const x = data.onIndicator ? row.indicator.width / 2 : row.width - 10
        const y = target.height / 2

        // The default look's indicator is a button of its own bound to the row; the Material
        // indicator draws the row's state directly.
        const indicatorChecked = () => defaultLook ? row.indicator.checked : row.checked

        mouseClick(target, x, y)
        verify(row.checked)
        compare(clicked.count, 1)
        compare(toggled.count, 1)
        verify(indicatorChecked())

        if (!defaultLook && data.kind === "radio") {
            // The style's radio delegate keeps its check on a second click.
            mouseClick(target, x, y)
            verify(row.checked)
            compare(clicked.count, 2)
            return
        }
        mouseClick(target, x, y)
        compare(row.checked, false)
        compare(clicked.count, 2)
        compare(toggled.count, 2)
        verify(!indicatorChecked())

        // The indicator keeps following the row.
        row.checked = true
        verify(indicatorChecked())
    }

    function test_noExclusivity_data() {
        return kinds()
    }

    function test_noExclusivity(data) {
        if (!defaultLook && data.tag === "radio") {
            skip("the Material radio delegate applies the style's own exclusivity")
        }
        const first = createTemporaryObject(data.component, testCase, { y: 0 })
        const second = createTemporaryObject(data.component, testCase, { y: 100 })
        mouseClick(first)
        mouseClick(second)
        verify(first.checked)
        verify(second.checked)
    }

    function test_indicator_data() {
        return kinds()
    }

    function test_indicator(data) {
        const row = createTemporaryObject(data.component, testCase)
        verify(!(row instanceof RoundedItemDelegate))
        if (!defaultLook) {
            return
        }
        verify(row.indicator instanceof data.indicatorType)
        verify(!row.indicator.activeFocusOnTab)
        verify(row.indicator.Accessible.ignored)
        compare(row.indicator.leftPadding, 0)
        compare(row.indicator.rightPadding, 0)
    }

    function test_tabFocus_data() {
        return kinds()
    }

    // Tab moves between rows that take focus and never stops on an indicator.
    function test_tabFocus(data) {
        const first = createTemporaryObject(data.component, testCase, { y: 0, focusPolicy: Qt.StrongFocus })
        const second = createTemporaryObject(data.component, testCase, { y: 100, focusPolicy: Qt.StrongFocus })
        leave()
        first.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        verify(!first.indicator.activeFocus)
        verify(second.activeFocus)
        verify(second.visualFocus)
        if (defaultLook) {
            verify(Qt.colorEqual(second.background.color, highlightTint(second)))
            compare(second.background.border.width, 1)
        }
        keyClick(Qt.Key_Tab)
        verify(!second.indicator.activeFocus)
    }

    function highlightTint(row) {
        const t = row.background.Tessera.Theme
        return Tessera.ColorUtils.tintWithAlpha(t.backgroundColor, t.highlightColor, 0.3)
    }

    function test_checkedNotTinted_data() {
        return kinds()
    }

    function test_checkedNotTinted(data) {
        if (!defaultLook) {
            skip("the Material look draws the style's own feedback")
        }
        leave()
        const row = createTemporaryObject(data.component, testCase)
        row.checked = true
        verify(Qt.colorEqual(row.background.color, "transparent"))
        verify(row.indicator.checked)
        row.highlighted = true
        verify(Qt.colorEqual(row.background.color, highlightTint(row)))
    }

    function test_pressedTinted_data() {
        return kinds()
    }

    // A press tints the row; with touch input there is no hover tint on top.
    function test_pressedTinted(data) {
        if (!defaultLook) {
            skip("the Material look draws the style's own feedback")
        }
        Tessera.Settings.hasTransientTouchInput = true
        const row = createTemporaryObject(data.component, testCase)
        verify(!row.hoverEnabled)
        mousePress(row, row.width - 10, row.height / 2)
        verify(row.down)
        verify(Qt.colorEqual(row.background.color, highlightTint(row)))
        mouseRelease(row, row.width - 10, row.height / 2)
        verify(row.checked)
        verify(Qt.colorEqual(row.background.color, "transparent"))
    }

    function test_layout_data() {
        return kinds()
    }

    function test_layout(data) {
        if (!defaultLook) {
            skip("the Material look lays out the style's own indicator")
        }
        const small = Tessera.Units.smallSpacing
        const row = createTemporaryObject(data.component, testCase, { width: 300 })
        const indicator = row.indicator
        const hp = row.horizontalPadding
        const room = indicator.implicitWidth + row.spacing + small
        compare(indicator.x, hp + small)
        compare(row.leftPadding, hp + room)
        compare(row.rightPadding, hp)
        compare(row.contentItem.x, hp + room)
        fuzzyCompare(indicator.y + indicator.height / 2, row.topPadding + row.availableHeight / 2, 0.5)

        row.LayoutMirroring.enabled = true
        verify(row.mirrored)
        compare(indicator.x + indicator.width, row.width - hp)
        compare(row.rightPadding, hp + room)
        compare(row.leftPadding, hp)
        compare(row.contentItem.x + row.contentItem.width, row.width - hp - room)
    }

    function test_gridCell_data() {
        return kinds()
    }

    function test_gridCell(data) {
        const grid = createTemporaryObject(gridComponent, testCase, { rowComponent: data.component })
        tryVerify(() => grid.itemAtIndex(1) !== null)
        const cell = grid.itemAtIndex(0)
        compare(cell.width, 200)
        compare(cell.height, 120)
        verify(!cell.highlighted)
        verify(grid.itemAtIndex(1).highlighted)
        verify(cell.dropAreaHovered !== undefined)
        verify(cell.listView !== undefined)
        verify(cell.gridView !== undefined)
        if (defaultLook) {
            // Centred in the padded height of the taller cell.
            fuzzyCompare(cell.indicator.y + cell.indicator.height / 2, cell.topPadding + cell.availableHeight / 2, 0.5)
        }
    }
}
