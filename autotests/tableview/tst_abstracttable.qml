import QtQuick
import QtQuick.Controls
import QtQml.Models
import QtTest
import Qt.labs.qmlmodels
import org.noven.tessera as Tessera
import org.noven.vantile.tableview

TestCase {
    id: testCase

    name: "AbstractTable"
    width: 600
    height: 400
    visible: true
    when: windowShown

    // Six rows of three columns.
    Component {
        id: modelComponent

        TableModel {
            TableModelColumn { display: "name" }
            TableModelColumn { display: "size" }
            TableModelColumn { display: "kind" }

            rows: [0, 1, 2, 3, 4, 5].map(i => ({ name: "File " + i, size: i * 10, kind: "text" }))
        }
    }

    Component {
        id: tableComponent

        AbstractTable {
            width: 400
            height: 300
            __rowCount: 6

            HeaderComponent { id: nameColumn; title: "Name"; width: 100 }
            HeaderComponent { id: sizeColumn; title: "Size"; width: 150; visible: false }
            HeaderComponent { id: kindColumn; title: "Kind"; width: 200 }

            headerComponents: [nameColumn, sizeColumn, kindColumn]
        }
    }

    Component {
        id: actionComponent

        Action {
            text: "Copy"
        }
    }

    Component {
        id: areaComponent

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }
    }

    Component {
        id: headerComponentComponent

        HeaderComponent {}
    }

    Component {
        id: plainObjectComponent

        QtObject {
            property bool visible: true
            property real width: 1000
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    function init() {
        failOnWarning(/.?/)
    }

    function createTable(properties) {
        const model = createTemporaryObject(modelComponent, testCase)
        const table = createTemporaryObject(tableComponent, testCase, Object.assign({ model: model }, properties || {}))
        verify(table)
        return table
    }

    function titles(table) {
        const result = []
        for (let i = 0; i < table.__columnModel.count; ++i)
            result.push(table.__columnModel.get(i).headerComponent.title)
        return result
    }

    // "row,column" of every selected cell, in row then column order.
    function selectedCells(table) {
        return table.selectionModel.selectedIndexes
            .map(index => [index.row, index.column])
            .sort((a, b) => a[0] - b[0] || a[1] - b[1])
            .map(cell => cell.join(","))
    }

    function currentCell(table) {
        const current = table.selectionModel.currentIndex
        return current.valid ? current.row + "," + current.column : ""
    }

    function test_defaults() {
        const table = createTable()
        verify(!table.interactive)
        verify(table.focus)
        compare(table.Accessible.role, Accessible.Table)
        compare(table.selectionModel.model, table.model)
        compare(table.selectionBehavior, TableView.SelectRows)
        compare(table.selectionMode, 2) // TableView.ExtendedSelection
        verify(table.alternatingRows)
        verify(table.compact)
        compare(table.sortOrder, Qt.AscendingOrder)
        compare(table.sortRole, -1)
        compare(table.actions.length, 0)
        compare(table.rowCount, 6)
    }

    // A list or a number has no index(): the selection model stays without a model.
    function test_modelWithoutIndexes() {
        const table = createTemporaryObject(tableComponent, testCase, { model: 5 })
        compare(table.selectionModel.model, null)
        table.rowClicked(1)
        verify(!table.selectionModel.hasSelection)
    }

    function test_rowHeight_data() {
        return [
            { tag: "compact", compact: true, gridUnits: 2 },
            { tag: "spacious", compact: false, gridUnits: 3 },
        ]
    }

    function test_rowHeight(data) {
        const table = createTable({ compact: data.compact })
        compare(table.__rowHeight, data.gridUnits * Tessera.Units.gridUnit)
    }

    function test_columns() {
        const table = createTable()
        compare(titles(table), ["Name", "Kind"])
        compare(table.columnCount, 2)
        compare(table.__columnCount, 2)
        compare(table.__columnsContentWidth(), 300)
    }

    // Elements that are not header components give no column.
    function test_otherElementsIgnored() {
        const table = createTable()
        const extra = createTemporaryObject(headerComponentComponent, testCase, { title: "Extra", width: 50 })
        const plain = createTemporaryObject(plainObjectComponent, testCase)
        table.headerComponents = [plain, table.headerComponents[2], extra]
        compare(titles(table), ["Kind", "Extra"])
        compare(table.__columnsContentWidth(), 250)
    }

    // A column shown or hidden later joins or leaves the columns at its place.
    function test_visibilityChangeRebuilds() {
        const table = createTable()
        const size = table.headerComponents[1]
        size.visible = true
        compare(titles(table), ["Name", "Size", "Kind"])
        compare(table.__columnsContentWidth(), 450)
        table.headerComponents[0].visible = false
        compare(titles(table), ["Size", "Kind"])
        compare(table.columnCount, 2)
        compare(table.__columnsContentWidth(), 350)
    }

    // Changing the list rebuilds the columns from it, dropping any reordering.
    function test_headerComponentsChangeRebuilds() {
        const table = createTable()
        table.__columnModel.move(0, 1, 1)
        compare(titles(table), ["Kind", "Name"])
        const extra = createTemporaryObject(headerComponentComponent, testCase, { title: "Extra", width: 50 })
        table.headerComponents = [table.headerComponents[0], table.headerComponents[1], table.headerComponents[2], extra]
        compare(titles(table), ["Name", "Kind", "Extra"])
        // A component taken out of the list no longer rebuilds the columns.
        table.headerComponents = [extra]
        compare(titles(table), ["Extra"])
        extra.visible = false
        compare(table.columnCount, 0)
    }

    function test_columnWidth_data() {
        return [
            { tag: "explicit below minimum", resizable: true, explicitWidth: 25, expected: 40 },
            { tag: "explicit at minimum", resizable: true, explicitWidth: 40, expected: 40 },
            { tag: "explicit above minimum", resizable: true, explicitWidth: 70, expected: 70 },
            { tag: "no explicit width", resizable: true, explicitWidth: 0, expected: 120 },
            { tag: "negative explicit width", resizable: true, explicitWidth: -1, expected: 120 },
            { tag: "not resizable, explicit", resizable: false, explicitWidth: 70, expected: 120 },
            { tag: "not resizable, below minimum", resizable: false, explicitWidth: 25, expected: 120 },
        ]
    }

    function test_columnWidth(data) {
        const table = createTable()
        const column = table.headerComponents[0]
        column.width = 120
        column.minimumWidth = 40
        column.resizable = data.resizable
        compare(table.__columnWidth(0, data.explicitWidth), data.expected)
    }

    function test_columnWidthWithoutColumn() {
        const table = createTable()
        compare(table.__columnWidth(2, 100), -1)
        compare(table.__columnWidth(-1, 100), -1)
    }

    // A column's width is its header component's at that position of the column model, through
    // moves and rebuilds.
    function test_columnWidthFollowsColumns() {
        const table = createTable()
        const components = [0, 1, 2].map(i => table.headerComponents[i])
        components.forEach((component, i) => component.width = 100 + 10 * i)
        const widths = () => [0, 1, 2].map(c => table.__columnWidth(c, 0))
        const expected = () => [0, 1, 2].map(c => c < table.__columnModel.count ? table.__columnModel.get(c).headerComponent.width : -1)
        compare(widths(), expected())
        table.__columnModel.move(0, 1, 1)
        compare(widths(), expected())
        const extra = createTemporaryObject(headerComponentComponent, testCase, { title: "Extra", width: 50 })
        table.headerComponents = [extra, components[1], components[0]]
        compare(widths(), expected())
        table.headerComponents = [components[2]]
        compare(widths(), expected())
    }

    // Each key event tells which modifiers are held: a key pressed with Ctrl sets the flag,
    // the release of Ctrl itself clears it.
    function test_modifierTracking() {
        const table = createTable()
        table.forceActiveFocus()
        verify(table.activeFocus)
        keyPress(Qt.Key_A, Qt.ControlModifier)
        verify(table.__isControlModifier)
        verify(!table.__isShiftModifier)
        keyRelease(Qt.Key_A, Qt.ControlModifier)
        verify(!table.__isControlModifier)
        keyPress(Qt.Key_A, Qt.ShiftModifier)
        verify(table.__isShiftModifier)
        verify(!table.__isControlModifier)
        keyRelease(Qt.Key_A, Qt.ShiftModifier)
        verify(!table.__isShiftModifier)
        keyPress(Qt.Key_Down, Qt.ControlModifier | Qt.ShiftModifier)
        verify(table.__isControlModifier)
        verify(table.__isShiftModifier)
        keyRelease(Qt.Key_Down, Qt.ControlModifier | Qt.ShiftModifier)
        verify(!table.__isControlModifier)
        verify(!table.__isShiftModifier)
    }

    // Each click is [row, column, modifiers]; the modifiers are held as the table tracked them.
    function test_selectCell_data() {
        const none = Qt.NoModifier
        const ctrl = Qt.ControlModifier
        const shift = Qt.ShiftModifier
        return [
            { tag: "plain click", clicks: [[2, 1, none]], selected: ["2,1"], current: "2,1" },
            { tag: "plain click replaces", clicks: [[2, 1, none], [4, 0, none]], selected: ["4,0"], current: "4,0" },
            { tag: "ctrl adds", clicks: [[2, 1, none], [4, 0, ctrl]], selected: ["2,1", "4,0"], current: "4,0" },
            { tag: "ctrl toggles off", clicks: [[2, 1, none], [4, 0, ctrl], [2, 1, ctrl]], selected: ["4,0"], current: "2,1" },
            { tag: "ctrl on the only cell clears", clicks: [[2, 1, none], [2, 1, ctrl]], selected: [], current: "" },
            { tag: "ctrl wins over shift", clicks: [[2, 1, none], [3, 1, ctrl | shift]], selected: ["2,1", "3,1"], current: "3,1" },
            { tag: "shift rectangle from current", clicks: [[1, 0, none], [5, 2, shift]],
              selected: ["1,0", "1,1", "1,2", "2,0", "2,1", "2,2", "3,0", "3,1", "3,2", "4,0", "4,1", "4,2", "5,0", "5,1", "5,2"],
              current: "1,0" },
            { tag: "shift rectangle upwards", clicks: [[3, 2, none], [1, 1, shift]],
              selected: ["1,1", "1,2", "2,1", "2,2", "3,1", "3,2"], current: "3,2" },
            { tag: "shift without current", clicks: [[3, 1, shift]],
              selected: ["0,0", "0,1", "1,0", "1,1", "2,0", "2,1", "3,0", "3,1"], current: "" },
            { tag: "shift adds to the selection", clicks: [[0, 2, none], [4, 2, ctrl], [5, 0, shift]],
              selected: ["0,2", "4,0", "4,1", "4,2", "5,0", "5,1", "5,2"], current: "4,2" },
            { tag: "single: ctrl acts plain", mode: 0, clicks: [[2, 1, none], [4, 0, ctrl]], selected: ["4,0"], current: "4,0" },
            { tag: "single: ctrl on the cell keeps it", mode: 0, clicks: [[2, 1, none], [2, 1, ctrl]], selected: ["2,1"], current: "2,1" },
            { tag: "single: shift acts plain", mode: 0, clicks: [[1, 0, none], [5, 2, shift]], selected: ["5,2"], current: "5,2" },
            { tag: "contiguous: ctrl adds", mode: 1, clicks: [[2, 1, none], [4, 0, ctrl]], selected: ["2,1", "4,0"], current: "4,0" },
            { tag: "selection disabled", behavior: TableView.SelectionDisabled, clicks: [[2, 1, none], [4, 0, ctrl]], selected: [], current: "" },
        ]
    }

    function test_selectCell(data) {
        const table = createTable()
        if (data.mode !== undefined)
            table.selectionMode = data.mode
        if (data.behavior !== undefined)
            table.selectionBehavior = data.behavior
        for (const [row, column, modifiers] of data.clicks) {
            table.__isControlModifier = (modifiers & Qt.ControlModifier) !== 0
            table.__isShiftModifier = (modifiers & Qt.ShiftModifier) !== 0
            table.__selectCell(row, column)
        }
        compare(selectedCells(table), data.selected)
        compare(currentCell(table), data.current)
    }

    function test_selectWithoutSelectionModel() {
        const table = createTable()
        table.selectionModel = null
        table.__selectCell(1, 1)
        table.rowClicked(1)
        table.__selectRow(1)
    }

    function test_selectRowAndColumn() {
        const table = createTable()
        table.__isControlModifier = true
        table.__selectRow(2)
        compare(selectedCells(table), ["2,0", "2,1"])
        compare(currentCell(table), "2,1")
        table.__selectColumn(0)
        compare(selectedCells(table), ["0,0", "1,0", "2,1", "3,0", "4,0", "5,0"])
        compare(currentCell(table), "5,0")
        // Ctrl on a row whose cells are all selected toggles them all off.
        table.__selectRow(2)
        compare(selectedCells(table), ["0,0", "1,0", "2,0", "3,0", "4,0", "5,0"])
        table.__isControlModifier = false
        // Without a modifier each cell replaces the one before: the last one stays.
        table.__selectRow(3)
        compare(selectedCells(table), ["3,1"])
        compare(currentCell(table), "3,1")
    }

    function test_rowClicked() {
        const table = createTable()
        table.rowClicked(3)
        compare(selectedCells(table), ["3,0"])
        compare(currentCell(table), "3,0")
        table.__isShiftModifier = true
        table.rowClicked(5)
        compare(selectedCells(table), ["3,0", "4,0", "5,0"])
        compare(currentCell(table), "3,0")
    }

    // The modifiers of a click count over the ones tracked from keys.
    function test_eventModifiers() {
        const table = createTable()
        table.rowClicked(1)
        table.__isControlModifier = true
        table.__eventModifiers = Qt.NoModifier
        table.rowClicked(2)
        compare(selectedCells(table), ["2,0"])
        table.__isControlModifier = false
        table.__eventModifiers = Qt.ControlModifier
        table.rowClicked(4)
        compare(selectedCells(table), ["2,0", "4,0"])
    }

    function test_contextMenu() {
        const other = createTemporaryObject(areaComponent, testCase)
        const table = createTable()
        const action = createTemporaryObject(actionComponent, testCase)
        table.actions = [action]
        const menu = table.__contextMenu
        verify(menu)
        compare(menu.count, 1)
        other.forceActiveFocus()
        const focusSpy = createTemporaryObject(spyComponent, testCase, { target: table, signalName: "activeFocusChanged" })
        mouseClick(table, 120, 80, Qt.RightButton)
        tryVerify(() => menu.opened)
        // The table took the focus before the menu opened and took it over.
        verify(focusSpy.count > 0)
        compare(focusSpy.signalArguments[0][0], true)
        const position = menu.parent.mapToItem(table, menu.x, menu.y)
        fuzzyCompare(position.x, 120, 1)
        fuzzyCompare(position.y, 80, 1)
        menu.close()
        tryVerify(() => !menu.visible)
    }

    // Without actions the right click goes on to what lies under the table.
    function test_contextMenuWithoutActions() {
        const below = createTemporaryObject(areaComponent, testCase)
        const table = createTable()
        const spy = createTemporaryObject(spyComponent, testCase, { target: below, signalName: "clicked" })
        const menu = table.__contextMenu
        below.forceActiveFocus()
        mouseClick(table, 120, 80, Qt.RightButton)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0].button, Qt.RightButton)
        verify(table.activeFocus)
        verify(!menu.visible)
        // The left button never reaches the menu's area.
        mouseClick(table, 120, 80, Qt.LeftButton)
        compare(spy.count, 2)
    }
}
