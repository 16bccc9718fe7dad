import QtQuick
import QtQuick.Controls
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.tableview

TestCase {
    id: testCase

    name: "HeaderDelegate"
    width: 500
    height: 200
    visible: true
    when: windowShown

    // The header cells move columns in the column model of the document that creates them.
    readonly property ListModel __columnModel: ListModel {}

    HeaderComponent { id: first; title: "First"; draggable: true }
    HeaderComponent { id: second; title: "Second"; draggable: true }
    HeaderComponent { id: fixed; title: "Fixed" }

    Component {
        id: leadingComponent

        Rectangle {
            objectName: "leading"
            implicitWidth: 10
            implicitHeight: 10
        }
    }

    // A header delegate that shows what its loader offers.
    Component {
        id: echoComponent

        Label {
            text: modelData + "#" + index
        }
    }

    // Three cells side by side, 100 wide, as a header row places them.
    Component {
        id: rowComponent

        Item {
            readonly property var cells: [cell0, cell1, cell2]

            width: 300
            height: 40

            HeaderDelegate { id: cell0; index: 0; headerComponent: first; x: 0; width: 100; height: 40; hoverEnabled: true }
            HeaderDelegate { id: cell1; index: 1; headerComponent: second; x: 100; width: 100; height: 40; hoverEnabled: true }
            HeaderDelegate { id: cell2; index: 2; headerComponent: fixed; x: 200; width: 100; height: 40; hoverEnabled: true }
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    function init() {
        failOnWarning(/.?/)
        __columnModel.clear()
        for (const component of [first, second, fixed])
            __columnModel.append({ headerComponent: component })
        first.leading = null
        first.headerDelegate = first.__baseDelegate
        Tessera.Settings.isMobile = false
    }

    function cleanup() {
        Tessera.Settings.isMobile = false
    }

    function createRow() {
        const row = createTemporaryObject(rowComponent, testCase)
        verify(row)
        return row
    }

    function toArray(list) {
        const result = []
        for (let i = 0; i < list.length; ++i)
            result.push(list[i])
        return result
    }

    // The leading, content and sort indicator loaders of a cell.
    function loaders(cell) {
        const row = toArray(cell.contentItem.children).find(child => child.children.length === 3)
        return toArray(row.children)
    }

    function order() {
        const result = []
        for (let i = 0; i < __columnModel.count; ++i)
            result.push(__columnModel.get(i).headerComponent.title)
        return result
    }

    function separators(cell) {
        return toArray(cell.background.children)
    }

    function colorOf(value) {
        return Qt.color(value).toString()
    }

    function test_defaults() {
        const cell = createRow().cells[0]
        compare(cell.padding, Tessera.Units.smallSpacing)
        compare(cell.Accessible.role, Accessible.ColumnHeader)
        verify(!cell.sortEnabled)
        compare(cell.z, 0)
        const [leading, content, indicator] = loaders(cell)
        verify(!leading.visible)
        compare(content.item.text, "First")
        verify(!indicator.visible)
        compare(indicator.item, null)
    }

    function test_contentLoader() {
        first.headerDelegate = echoComponent
        first.leading = leadingComponent
        const row = createRow()
        const [leading, content] = loaders(row.cells[0])
        compare(content.item.text, "First#0")
        verify(leading.visible)
        compare(leading.item.objectName, "leading")
        verify(leading.item.x < content.item.x + content.x)
    }

    function test_sortIndicator() {
        const cell = createRow().cells[1]
        const indicatorLoader = loaders(cell)[2]
        cell.sortEnabled = true
        verify(indicatorLoader.visible)
        const indicator = indicatorLoader.item
        verify(indicator)
        compare(indicator.source, "arrow-up-symbolic")
        compare(indicator.implicitWidth, Tessera.Units.iconSizes.small)
        compare(indicator.implicitHeight, Tessera.Units.iconSizes.small)
        compare(indicator.rotation, 0)

        // Both turns run counter-clockwise: from 0 down through negative angles to 180 (= -180),
        // and from 180 down to 0.
        cell.sortOrder = Qt.DescendingOrder
        tryVerify(() => indicator.rotation < 0 && indicator.rotation > -180)
        tryCompare(indicator, "rotation", 180)
        cell.sortOrder = Qt.AscendingOrder
        tryVerify(() => indicator.rotation > 0 && indicator.rotation < 180)
        tryCompare(indicator, "rotation", 0)

        cell.sortEnabled = false
        verify(!indicatorLoader.visible)
        compare(indicatorLoader.item, null)
    }

    function test_descendingWhenShown() {
        const cell = createRow().cells[1]
        cell.sortOrder = Qt.DescendingOrder
        cell.sortEnabled = true
        tryCompare(loaders(cell)[2].item, "rotation", 180)
    }

    // An indicator shown for a descending sort appears pointing down, without a turn.
    function test_descendingIndicatorAppearsTurned() {
        const cell = createRow().cells[1]
        cell.sortOrder = Qt.DescendingOrder
        cell.sortEnabled = true
        compare(loaders(cell)[2].item.rotation, 180)
    }

    function test_taps() {
        const cell = createRow().cells[2]
        const clicked = createTemporaryObject(spyComponent, testCase, { target: cell, signalName: "clicked" })
        const doubleClicked = createTemporaryObject(spyComponent, testCase, { target: cell, signalName: "doubleClicked" })
        mouseClick(cell)
        compare(clicked.count, 1)
        compare(doubleClicked.count, 0)

        // Test mouse events lie too far apart for a double tap; touch ones do not.
        const touch = touchEvent(cell)
        for (let i = 0; i < 2; ++i) {
            touch.press(0, cell, 50, 20).commit()
            touch.release(0, cell, 50, 20).commit()
        }
        compare(doubleClicked.count, 1)
        compare(clicked.count, 3)
    }

    function test_background() {
        const cell = createRow().cells[0]
        const theme = cell.background.Tessera.Theme
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        compare(colorOf(cell.background.color), colorOf(theme.backgroundColor))
        compare(colorOf(cell.background.border.color), colorOf("transparent"))
        mouseMove(cell, 50, 20)
        tryVerify(() => cell.hovered)
        compare(colorOf(cell.background.color), colorOf(Qt.alpha(theme.hoverColor, 0.3)))
        Tessera.Settings.isMobile = true
        compare(colorOf(cell.background.color), colorOf(theme.backgroundColor))
        cell.enabled = false
        compare(colorOf(cell.background.color), colorOf("transparent"))
    }

    function test_separators() {
        const cell = createRow().cells[0]
        const [right, bottom] = separators(cell)
        verify(right.visible)
        verify(bottom.visible)
        compare(right.x + right.width, cell.width)
        compare(right.height, cell.height)
        compare(bottom.y + bottom.height, cell.height)
        compare(bottom.width, cell.width)
    }

    // A draggable cell follows the pointer sideways above its neighbours, then goes back.
    function test_drag() {
        const row = createRow()
        const cell = row.cells[0]
        mousePress(cell, 50, 20)
        for (let step = 1; step <= 6; ++step)
            mouseMove(cell, 50 + 10 * step, 20 + 3 * step)
        tryVerify(() => cell.Drag.active)
        compare(cell.z, 2)
        verify(cell.x > 20, "the cell follows the pointer")
        compare(cell.y, 0)
        const [right, bottom] = separators(cell)
        verify(!right.visible)
        verify(!bottom.visible)
        mouseRelease(cell, cell.width / 2, 20)
        tryCompare(cell, "x", 0)
        verify(!cell.Drag.active)
        compare(cell.z, 0)
        compare(cell.__dragStartX, -1)
        verify(right.visible)
        compare(order(), ["First", "Second", "Fixed"], "no column under the drop")
    }

    function test_notDraggable() {
        const cell = createRow().cells[2]
        mousePress(cell, 50, 20)
        for (let step = 1; step <= 6; ++step)
            mouseMove(cell, 50 - 10 * step, 20)
        verify(!cell.Drag.active)
        compare(cell.x, 200)
        compare(cell.z, 0)
        mouseRelease(cell, 50 - 60, 20)
        compare(cell.x, 200)
    }

    function dragOnto(row, source, target) {
        const cell = row.cells[source]
        const distance = row.cells[target].x - cell.x
        mousePress(cell, 50, 20)
        for (let step = 1; step <= 10; ++step)
            mouseMove(cell, 50 + distance * step / 10, 20)
        tryVerify(() => cell.Drag.active)
        // Move once more where the cell now is, so the hot spot settles over the target.
        mouseMove(row, row.cells[target].x + 50, 20)
        return cell
    }

    function test_dropOntoDraggable() {
        const row = createRow()
        const cell = dragOnto(row, 0, 1)
        const target = row.cells[1]
        tryVerify(() => target.__dropCandidate)
        compare(colorOf(target.background.border.color), colorOf(target.background.Tessera.Theme.highlightColor))
        verify(!separators(target)[0].visible)
        mouseRelease(row, row.cells[1].x + 50, 20)
        compare(order(), ["Second", "First", "Fixed"])
        tryCompare(cell, "x", 0)
        verify(!target.__dropCandidate)
    }

    function test_dropOntoFixed() {
        const row = createRow()
        const cell = dragOnto(row, 1, 2)
        verify(!row.cells[2].__dropCandidate)
        mouseRelease(row, row.cells[2].x + 50, 20)
        compare(order(), ["First", "Second", "Fixed"])
        tryCompare(cell, "x", 100)
    }
}
