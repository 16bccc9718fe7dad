import QtQuick
import QtQuick.Controls
import QtQml.Models
import QtTest
import Qt.labs.qmlmodels
import org.noven.tessera as Tessera
import org.noven.vantile.tableview

TestCase {
    id: testCase

    name: "NTableView"
    width: 700
    height: 500
    visible: true
    when: windowShown

    // Six rows of four columns with a display role.
    Component {
        id: displayModelComponent

        TableModel {
            TableModelColumn { display: "name"; edit: "note" }
            TableModelColumn { display: "size"; edit: "note" }
            TableModelColumn { display: "kind"; edit: "note" }
            TableModelColumn { display: "owner"; edit: "note" }

            rows: [0, 1, 2, 3, 4, 5].map(i => ({ name: "File " + i, size: i * 10, kind: "text", owner: "ann", note: "note " + i }))
        }
    }

    // Two hundred rows with a display role: a scroll by more than the view's height rebuilds
    // the view.
    Component {
        id: longModelComponent

        TableModel {
            TableModelColumn { display: "name" }
            TableModelColumn { display: "size" }
            TableModelColumn { display: "kind" }
            TableModelColumn { display: "owner" }

            rows: Array.from({ length: 200 }, (_, i) => ({ name: "File " + i, size: i * 10, kind: "text", owner: "ann" }))
        }
    }

    // The same without a display role.
    Component {
        id: editModelComponent

        TableModel {
            TableModelColumn { edit: "name" }
            TableModelColumn { edit: "size" }
            TableModelColumn { edit: "kind" }
            TableModelColumn { edit: "owner" }

            rows: [0, 1, 2, 3, 4, 5].map(i => ({ name: "File " + i, size: i * 10, kind: "text", owner: "ann" }))
        }
    }

    Component {
        id: tableComponent

        NTableView {
            width: 600
            height: 400

            HeaderComponent { id: nameColumn; title: "Name"; textRole: "edit"; width: 120; draggable: true; role: Qt.UserRole }
            HeaderComponent { id: sizeColumn; title: "Size"; textRole: "edit"; width: 100; draggable: true; role: Qt.UserRole + 1; minimumWidth: 40 }
            HeaderComponent { id: kindColumn; title: "Kind"; textRole: "edit"; width: 100; role: Qt.UserRole + 2 }
            HeaderComponent { id: ownerColumn; title: "Owner"; textRole: "edit"; width: 100; role: Qt.UserRole + 3 }

            headerComponents: [nameColumn, sizeColumn, kindColumn, ownerColumn]

            // What the application's own handler of the R key on the table does, if anything.
            property var keyAction: null

            Keys.onPressed: event => {
                if (event.key === Qt.Key_R && keyAction) {
                    keyAction()
                    keyAction = null
                    event.accepted = true
                }
            }
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    function init() {
        failOnWarning(/.?/)
    }

    function toArray(list) {
        const result = []
        for (let i = 0; i < list.length; ++i)
            result.push(list[i])
        return result
    }

    function tableView(table) {
        return toArray(table.children).find(child => child instanceof TableView && !(child instanceof HorizontalHeaderView))
    }

    function header(table) {
        return toArray(table.children).find(child => child instanceof HorizontalHeaderView)
    }

    function cell(table, row, column) {
        return tableView(table).itemAtCell(column, row)
    }

    function createTable(properties, model) {
        const table = createTemporaryObject(tableComponent, testCase,
                                            Object.assign({ model: createTemporaryObject(model || displayModelComponent, testCase) }, properties || {}))
        verify(table)
        tryVerify(() => cell(table, 5, 3) && header(table).itemAtCell(3, 0))
        tryCompare(cell(table, 0, 0), "width", 120)
        return table
    }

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

    function click(table, row, column, modifiers) {
        mouseClick(cell(table, row, column), 10, 5, Qt.LeftButton, modifiers || Qt.NoModifier)
    }

    function test_defaults() {
        const table = createTable()
        compare(table.selectionBehavior, TableView.SelectCells)
        compare(table.rowCount, 6)
        compare(table.columnCount, 4)
        compare(tableView(table).selectionModel, table.selectionModel)
        compare(tableView(table).selectionBehavior, TableView.SelectCells)
        verify(!tableView(table).interactive)
        compare(table.contentWidth, 420)
        compare(table.contentHeight, 7 * table.__rowHeight)
    }

    function test_layout() {
        const table = createTable()
        const titles = [0, 1, 2, 3].map(c => header(table).itemAtCell(c, 0))
        compare(titles.map(item => item.headerComponent.title), ["Name", "Size", "Kind", "Owner"])
        compare(titles.map(item => item.width), [120, 100, 100, 100])
        compare(header(table).height, table.__rowHeight)
        compare(titles[0].height, table.__rowHeight)
        compare([0, 1, 2, 3].map(c => cell(table, 0, c).width), [120, 100, 100, 100])
        compare([0, 1, 2, 3].map(c => cell(table, 0, c).x), [0, 120, 220, 320])
        compare(cell(table, 2, 0).height, table.__rowHeight)
        // The header's cells stand above the columns they name.
        for (let c = 0; c < 4; ++c)
            compare(titles[c].mapToItem(table, 0, 0).x, cell(table, 0, c).mapToItem(table, 0, 0).x)
        compare(cell(table, 0, 0).mapToItem(table, 0, 0).y, table.__rowHeight)
    }

    function test_cellText_data() {
        return [
            { tag: "display role", model: displayModelComponent, texts: ["File 2", "20", "text", "ann"] },
            { tag: "text role", model: editModelComponent, texts: ["File 2", "20", "text", "ann"] },
        ]
    }

    // A display role wins over the column's textRole (here "edit", which holds a note).
    function test_cellText(data) {
        const table = createTable({}, data.model)
        compare([0, 1, 2, 3].map(c => cell(table, 2, c).contentItem.item.text), data.texts)
        compare(cell(table, 2, 1).headerComponent, table.headerComponents[1])
        compare(cell(table, 2, 1).Accessible.role, Accessible.Cell)
    }

    function frame(cellItem) {
        return toArray(cellItem.children).find(child => child instanceof Rectangle && child.border.color.a > 0)
    }

    function test_currentFrame() {
        const table = createTable()
        click(table, 2, 1)
        for (let r = 0; r < 6; ++r) {
            for (let c = 0; c < 4; ++c)
                compare(frame(cell(table, r, c)).visible, r === 2 && c === 1, r + "," + c)
        }
        verify(cell(table, 2, 1).highlighted)
        verify(!cell(table, 2, 2).highlighted)
    }

    function test_pointerSelection_data() {
        const none = Qt.NoModifier
        const ctrl = Qt.ControlModifier
        const shift = Qt.ShiftModifier
        return [
            { tag: "cells: plain", clicks: [[0, 0, none], [2, 1, none]], selected: ["2,1"], current: "2,1" },
            { tag: "cells: ctrl", clicks: [[0, 0, none], [2, 1, ctrl]], selected: ["0,0", "2,1"], current: "2,1" },
            { tag: "cells: shift", clicks: [[1, 0, none], [5, 2, shift]],
              selected: ["1,0", "1,1", "1,2", "2,0", "2,1", "2,2", "3,0", "3,1", "3,2", "4,0", "4,1", "4,2", "5,0", "5,1", "5,2"], current: "1,0" },
            { tag: "rows: plain", behavior: TableView.SelectRows, clicks: [[2, 1, none]],
              selected: ["2,0", "2,1", "2,2", "2,3"], current: "2,3" },
            { tag: "rows: plain replaces", behavior: TableView.SelectRows, clicks: [[2, 1, none], [4, 0, none]],
              selected: ["4,0", "4,1", "4,2", "4,3"], current: "4,3" },
            { tag: "rows: ctrl adds", behavior: TableView.SelectRows, clicks: [[2, 1, none], [4, 0, ctrl]],
              selected: ["2,0", "2,1", "2,2", "2,3", "4,0", "4,1", "4,2", "4,3"], current: "4,3" },
            { tag: "rows: ctrl removes", behavior: TableView.SelectRows, clicks: [[2, 1, none], [4, 0, ctrl], [2, 3, ctrl]],
              selected: ["4,0", "4,1", "4,2", "4,3"], current: "2,3" },
            { tag: "rows: shift", behavior: TableView.SelectRows, clicks: [[1, 1, none], [3, 0, shift]],
              selected: ["1,0", "1,1", "1,2", "1,3", "2,0", "2,1", "2,2", "2,3", "3,0", "3,1", "3,2", "3,3"], current: "1,3" },
            { tag: "columns: plain", behavior: TableView.SelectColumns, clicks: [[2, 1, none]],
              selected: ["0,1", "1,1", "2,1", "3,1", "4,1", "5,1"], current: "5,1" },
            { tag: "columns: ctrl adds", behavior: TableView.SelectColumns, clicks: [[2, 1, none], [0, 3, ctrl]],
              selected: ["0,1", "0,3", "1,1", "1,3", "2,1", "2,3", "3,1", "3,3", "4,1", "4,3", "5,1", "5,3"], current: "5,3" },
            { tag: "disabled", behavior: TableView.SelectionDisabled, clicks: [[2, 1, none], [3, 1, ctrl]], selected: [], current: "" },
            { tag: "single: ctrl acts plain", mode: 0, clicks: [[0, 0, none], [2, 1, ctrl]], selected: ["2,1"], current: "2,1" },
            { tag: "single: shift acts plain", mode: 0, clicks: [[1, 0, none], [5, 2, shift]], selected: ["5,2"], current: "5,2" },
            { tag: "single rows: shift acts plain", mode: 0, behavior: TableView.SelectRows, clicks: [[1, 0, none], [3, 2, shift]],
              selected: ["3,0", "3,1", "3,2", "3,3"], current: "3,3" },
        ]
    }

    function test_pointerSelection(data) {
        const table = createTable()
        if (data.behavior !== undefined)
            table.selectionBehavior = data.behavior
        if (data.mode !== undefined)
            table.selectionMode = data.mode
        for (const [row, column, modifiers] of data.clicks)
            click(table, row, column, modifiers)
        compare(selectedCells(table), data.selected)
        compare(currentCell(table), data.current)
    }

    function test_cellSignals() {
        const table = createTable()
        const clicked = createTemporaryObject(spyComponent, testCase, { target: table, signalName: "cellClicked" })
        const doubleClicked = createTemporaryObject(spyComponent, testCase, { target: table, signalName: "cellDoubleClicked" })
        click(table, 3, 2)
        compare(clicked.count, 1)
        compare([clicked.signalArguments[0][0], clicked.signalArguments[0][1]], [3, 2])
        mouseDoubleClickSequence(cell(table, 4, 1), 10, 5)
        compare(doubleClicked.count, 1)
        compare([doubleClicked.signalArguments[0][0], doubleClicked.signalArguments[0][1]], [4, 1])
        verify(cell(table, 4, 1).activeFocus)
    }

    // A Ctrl released elsewhere does not turn plain clicks into Ctrl-clicks.
    function test_clickUsesItsOwnModifiers() {
        const table = createTable()
        click(table, 1, 1)
        table.__isControlModifier = true
        click(table, 3, 2)
        compare(selectedCells(table), ["3,2"])
    }

    // Dragging over cells selects the rectangle between them; there are no handles.
    function test_dragSelection() {
        const table = createTable()
        const view = tableView(table)
        const start = cell(table, 1, 0).mapToItem(testCase, 20, 8)
        const end = cell(table, 3, 2).mapToItem(testCase, 20, 8)
        mousePress(testCase, start.x, start.y)
        for (let step = 1; step <= 10; ++step)
            mouseMove(testCase, start.x + (end.x - start.x) * step / 10, start.y + (end.y - start.y) * step / 10)
        mouseRelease(testCase, end.x, end.y)
        compare(selectedCells(table), ["1,0", "1,1", "1,2", "2,0", "2,1", "2,2", "3,0", "3,1", "3,2"])
        const rectangle = toArray(view.data).concat(toArray(view.contentItem.data)).find(child => child instanceof SelectionRectangle)
        verify(rectangle)
        compare(rectangle.topLeftHandle, null)
        compare(rectangle.bottomRightHandle, null)
    }

    function dragOverCells(table, from, to) {
        const start = cell(table, from[0], from[1]).mapToItem(testCase, 20, 8)
        const end = cell(table, to[0], to[1]).mapToItem(testCase, 20, 8)
        mousePress(testCase, start.x, start.y)
        for (let step = 1; step <= 10; ++step)
            mouseMove(testCase, start.x + (end.x - start.x) * step / 10, start.y + (end.y - start.y) * step / 10)
        mouseRelease(testCase, end.x, end.y)
    }

    function shiftArrows(table, keys) {
        for (const key of keys)
            keyClick(key, Qt.ShiftModifier)
    }

    // Under single selection neither a drag nor Shift with the arrow keys selects more than
    // one cell, or one row or column by the selection behaviour: the one the pointer or the
    // current cell reached. The other modes still select the range.
    function test_singleSelectionStaysSingle_data() {
        const cells = TableView.SelectCells
        const rows = TableView.SelectRows
        const columns = TableView.SelectColumns
        const drag = table => dragOverCells(table, [1, 0], [3, 2])
        const keys = table => {
            click(table, 1, 1)
            shiftArrows(table, [Qt.Key_Down, Qt.Key_Down, Qt.Key_Right])
        }
        return [
            { tag: "cells: drag", behavior: cells, act: drag, selected: ["3,2"] },
            { tag: "rows: drag", behavior: rows, act: drag, selected: ["3,0", "3,1", "3,2", "3,3"] },
            { tag: "cells: shift and arrows", behavior: cells, act: keys, selected: ["3,2"], current: "3,2" },
            { tag: "rows: shift and arrows", behavior: rows, act: keys, selected: ["3,0", "3,1", "3,2", "3,3"], current: "3,3" },
            { tag: "columns: shift and arrows", behavior: columns, act: keys,
              selected: ["0,2", "1,2", "2,2", "3,2", "4,2", "5,2"], current: "5,2" },
            { tag: "extended cells: shift and arrows", behavior: cells, mode: 2, act: keys,
              selected: ["1,1", "1,2", "2,1", "2,2", "3,1", "3,2"], current: "3,2" },
            { tag: "contiguous cells: drag", behavior: cells, mode: 1, act: drag,
              selected: ["1,0", "1,1", "1,2", "2,0", "2,1", "2,2", "3,0", "3,1", "3,2"] },
        ]
    }

    function test_singleSelectionStaysSingle(data) {
        const table = createTable({ selectionBehavior: data.behavior, selectionMode: data.mode ?? 0 })
        data.act(table)
        compare(selectedCells(table), data.selected)
        if (data.current !== undefined)
            compare(currentCell(table), data.current)
    }

    // What the application selects through the selection model stands in every mode, also
    // right after the user selected by a drag or Shift with the arrow keys, and when it selects
    // from its own handler of a key with Shift on the table: only what a drag or the view's
    // own Shift and arrow keys select is narrowed under single selection.
    function test_applicationSelectionStands_data() {
        const drag = table => dragOverCells(table, [1, 0], [3, 2])
        const keys = table => {
            click(table, 1, 1)
            shiftArrows(table, [Qt.Key_Down, Qt.Key_Right])
        }
        // A cell has the focus: the key passes the view on its way to the table.
        const focusCell = table => click(table, 1, 1)
        const shift = Qt.ShiftModifier
        const ctrl = Qt.ControlModifier
        return [
            { tag: "single cells", mode: 0, behavior: TableView.SelectCells },
            { tag: "single rows", mode: 0, behavior: TableView.SelectRows },
            { tag: "single columns", mode: 0, behavior: TableView.SelectColumns },
            { tag: "single cells after a drag", mode: 0, behavior: TableView.SelectCells, before: drag },
            { tag: "single rows after shift and arrows", mode: 0, behavior: TableView.SelectRows, before: keys },
            { tag: "extended cells", mode: 2, behavior: TableView.SelectCells },
            { tag: "extended cells after shift and arrows", mode: 2, behavior: TableView.SelectCells, before: keys },
            { tag: "single cells on shift+R", mode: 0, behavior: TableView.SelectCells, before: focusCell, key: shift },
            { tag: "single rows on shift+R", mode: 0, behavior: TableView.SelectRows, before: focusCell, key: shift },
            { tag: "single columns on shift+R after shift and arrows", mode: 0, behavior: TableView.SelectColumns, before: keys, key: shift },
            { tag: "single cells on ctrl+shift+R", mode: 0, behavior: TableView.SelectCells, before: focusCell, key: ctrl | shift },
            { tag: "single cells on ctrl+R", mode: 0, behavior: TableView.SelectCells, before: focusCell, key: ctrl },
            { tag: "extended cells on shift+R", mode: 2, behavior: TableView.SelectCells, before: focusCell, key: shift },
        ]
    }

    function test_applicationSelectionStands(data) {
        const table = createTable({ selectionBehavior: data.behavior, selectionMode: data.mode })
        const selection = table.selectionModel
        const model = table.model
        if (data.before)
            data.before(table)
        // Directly, or from the application's handler of R with the row's modifiers.
        const applicationSelects = action => {
            if (data.key === undefined) {
                action()
                return
            }
            table.keyAction = action
            keyClick(Qt.Key_R, data.key)
            compare(table.keyAction, null, "the key reached the application's handler")
        }
        applicationSelects(() => {
            selection.setCurrentIndex(model.index(0, 0), ItemSelectionModel.ClearAndSelect)
            selection.select(model.index(2, 1), ItemSelectionModel.ClearAndSelect)
        })
        compare(selectedCells(table), ["2,1"])
        compare(currentCell(table), "0,0")
        applicationSelects(() => selection.select(model.index(4, 3), ItemSelectionModel.Select))
        compare(selectedCells(table), ["2,1", "4,3"])
        compare(currentCell(table), "0,0")
        // Turning single selection on leaves what is selected.
        table.selectionMode = data.mode === 0 ? 2 : 0
        table.selectionMode = 0
        compare(selectedCells(table), ["2,1", "4,3"])
        compare(currentCell(table), "0,0")
        // A whole column, as an application's key handler may select it.
        applicationSelects(() => selection.select(model.index(0, 2), ItemSelectionModel.ClearAndSelect | ItemSelectionModel.Columns))
        compare(selectedCells(table), ["0,2", "1,2", "2,2", "3,2", "4,2", "5,2"])
        compare(currentCell(table), "0,0")
    }

    function test_sortIndicatorAndColumnSignals() {
        const table = createTable({ sortRole: Qt.UserRole + 2 })
        compare([0, 1, 2, 3].map(c => header(table).itemAtCell(c, 0).sortEnabled), [false, false, true, false])
        const clicked = createTemporaryObject(spyComponent, testCase, { target: table, signalName: "columnClicked" })
        mouseClick(header(table).itemAtCell(1, 0), 20, 8)
        compare(clicked.count, 1)
        compare(clicked.signalArguments[0][0], 1)
        compare(clicked.signalArguments[0][1], table.headerComponents[1])
    }

    // The model's columns cannot move, so neither do the titles above them.
    function test_columnsStay() {
        const table = createTable()
        const first = header(table).itemAtCell(0, 0)
        const start = first.mapToItem(testCase, 60, 8)
        const end = header(table).itemAtCell(1, 0).mapToItem(testCase, 50, 8)
        mousePress(testCase, start.x, start.y)
        for (let step = 1; step <= 10; ++step)
            mouseMove(testCase, start.x + (end.x - start.x) * step / 10, start.y)
        verify(!first.Drag.active)
        mouseRelease(testCase, end.x, end.y)
        compare(header(table).itemAtCell(0, 0).headerComponent.title, "Name")
        compare(cell(table, 0, 0).contentItem.item.text, "File 0")
    }

    // The cells in view, each with its column and the item it loaded from its column's delegate.
    function loadedCells(view) {
        const cells = []
        for (let row = view.topRow; row <= view.bottomRow; ++row) {
            for (let column = 0; column < 4; ++column) {
                const item = view.itemAtCell(column, row)
                const loader = item.contentItem instanceof Loader ? item.contentItem
                             : toArray(item.contentItem.children[0].children).find(child => child instanceof Loader && child.modelData !== undefined)
                cells.push({ cell: item, column: column, item: loader.item })
            }
        }
        return cells
    }

    // A rebuild hands the cells and the header cells to other columns: those of columns that
    // keep their base delegate keep its item instead of making a new one.
    function test_rebuildKeepsItems_data() {
        return [
            { tag: "cells", view: tableView },
            { tag: "header cells", view: header },
        ]
    }

    function test_rebuildKeepsItems(data) {
        const table = createTable({}, longModelComponent)
        const view = data.view(table)
        let handedOver = 0
        for (const top of [3000, 6000, 1000]) {
            const before = loadedCells(view)
            table.contentY = top
            tryVerify(() => tableView(table).topRow === Math.floor(top / table.__rowHeight))
            for (const after of loadedCells(view)) {
                const earlier = before.find(entry => entry.cell === after.cell)
                if (!earlier)
                    continue
                compare(after.item, earlier.item, "column " + earlier.column + " to " + after.column)
                if (after.column !== earlier.column)
                    ++handedOver
            }
        }
        // Whether a rebuild hands header cells to other columns depends on how the header was
        // first laid out, which the test cannot choose: without a hand-over there is nothing to check.
        if (handedOver === 0)
            skip("no cell went to another column in this run")
        compare(cell(table, tableView(table).topRow, 0).contentItem.item.text, "File " + tableView(table).topRow)
    }

    // Cells and header cells that a rebuild keeps stay in their column, showing that column.
    function test_reusedCellsKeepTheirColumn_data() {
        return [
            { tag: "cells", view: tableView },
            { tag: "header cells", view: header },
        ]
    }

    function test_reusedCellsKeepTheirColumn(data) {
        const table = createTable({}, longModelComponent)
        const view = data.view(table)
        let kept = 0
        for (const top of [3000, 6000, 1000]) {
            const before = loadedCells(view)
            table.contentY = top
            tryVerify(() => tableView(table).topRow === Math.floor(top / table.__rowHeight))
            for (const after of loadedCells(view)) {
                const earlier = before.find(entry => entry.cell === after.cell)
                if (!earlier)
                    continue
                compare(after.column, earlier.column)
                compare(after.cell.headerComponent, table.headerComponents[after.column])
                ++kept
            }
        }
        verify(kept > 0)
        const top = tableView(table).topRow
        compare([0, 1, 2, 3].map(c => cell(table, top, c).contentItem.item.text), ["File " + top, String(top * 10), "text", "ann"])
        compare([0, 1, 2, 3].map(c => header(table).itemAtCell(c, 0).headerComponent.title), ["Name", "Size", "Kind", "Owner"])
    }

    // Columns given, moved, taken away and given back after the table is complete: every cell
    // and header cell shows the column at its position; a model column beyond the shown ones
    // loads nothing.
    function test_columnsChangedLater() {
        const table = createTable()
        const columns = toArray(table.headerComponents)
        const texts = row => ["File " + row, String(row * 10), "text", "ann"]
        const check = (components, shown) => {
            tryVerify(() => [0, 1, 2, 3].every(c => cell(table, 5, c) && cell(table, 5, c).headerComponent === (components[c] || null)))
            for (let c = 0; c < 4; ++c) {
                const item = cell(table, 2, c).contentItem.item
                if (c < components.length)
                    compare(item.text, shown[c], "column " + c)
                else
                    compare(item, null, "column " + c)
            }
            tryVerify(() => [0, 1, 2, 3].every(c => c >= components.length || (header(table).itemAtCell(c, 0)
                                                                                 && header(table).itemAtCell(c, 0).headerComponent === components[c])))
        }
        table.headerComponents = [columns[2]]
        check([columns[2]], texts(2))
        table.headerComponents = [columns[0], columns[1], columns[2], columns[3]]
        check(columns, texts(2))
        table.__columnModel.move(0, 2, 1)
        check([columns[1], columns[2], columns[0], columns[3]], texts(2))
        table.headerComponents = [columns[3], columns[1]]
        check([columns[3], columns[1]], texts(2).slice(0, 2))
        table.headerComponents = [columns[0], columns[1], columns[2], columns[3]]
        check(columns, texts(2))
    }

    function test_resize() {
        const table = createTable()
        const title = header(table).itemAtCell(1, 0)
        const start = title.mapToItem(testCase, title.width - 2, 8)
        mousePress(testCase, start.x, start.y)
        for (let step = 1; step <= 5; ++step)
            mouseMove(testCase, start.x - 80 * step / 5, start.y)
        mouseRelease(testCase, start.x - 80, start.y)
        // Stopped at the minimum width; this view writes no width back.
        tryCompare(cell(table, 0, 1), "width", 40)
        tryCompare(header(table).itemAtCell(1, 0), "width", 40)
        compare(table.headerComponents[1].width, 100)
        compare(tableView(table).explicitColumnWidth(1), 20)
        compare(cell(table, 0, 2).x, 160)
    }
}
