import QtQuick
import QtQuick.Controls
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.tableview

TestCase {
    id: testCase

    name: "ListTableView"
    width: 700
    height: 500
    visible: true
    when: windowShown

    readonly property bool materialLook: vantileLook === "Material"

    Component {
        id: modelComponent

        ListModel {
            Component.onCompleted: {
                for (let i = 0; i < 8; ++i)
                    append({ title: "Report " + i, pages: i + 1, kind: i % 2 ? "text" : "sheet" })
            }
        }
    }

    Component {
        id: largeModelComponent

        ListModel {
            Component.onCompleted: {
                for (let i = 0; i < 1000; ++i)
                    append({ title: "Report " + i, pages: i, kind: "text" })
            }
        }
    }

    // Shows what a cell's loader offers.
    Component {
        id: echoComponent

        Label {
            text: [modelData, model.kind, row, column].join("|")
        }
    }

    Component {
        id: tableComponent

        ListTableView {
            width: 600
            height: 400

            HeaderComponent { id: titleColumn; title: "Title"; textRole: "title"; role: Qt.UserRole; width: 100; draggable: true }
            HeaderComponent { id: pagesColumn; title: "Pages"; textRole: "pages"; role: Qt.UserRole + 1; width: 150; draggable: true; minimumWidth: 40 }
            HeaderComponent { id: kindColumn; title: "Kind"; textRole: "kind"; role: Qt.UserRole + 2; width: 200 }

            headerComponents: [titleColumn, pagesColumn, kindColumn]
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
        Tessera.Settings.isMobile = false
    }

    function toArray(list) {
        const result = []
        for (let i = 0; i < list.length; ++i)
            result.push(list[i])
        return result
    }

    function listView(table) {
        return toArray(table.children).find(child => child instanceof ListView)
    }

    function createTable(properties, model) {
        const table = createTemporaryObject(tableComponent, testCase,
                                            Object.assign({ model: createTemporaryObject(model || modelComponent, testCase) }, properties || {}))
        verify(table)
        const view = listView(table)
        tryVerify(() => view.headerItem && headerCell(table, 2) && view.itemAtIndex(0))
        // The widths settle after the first layout.
        tryCompare(headerCell(table, 2), "width", 200)
        return table
    }

    function header(table) {
        return listView(table).headerItem
    }

    function headerCell(table, column) {
        return header(table).itemAtCell(column, 0)
    }

    function row(table, index) {
        return listView(table).itemAtIndex(index)
    }

    function cells(row) {
        return toArray(row.contentItem.children).filter(child => child.entry !== undefined)
    }

    function titles(table) {
        const result = []
        for (let i = 0; i < table.__columnModel.count; ++i)
            result.push(table.__columnModel.get(i).headerComponent.title)
        return result
    }

    function selectedRows(table) {
        return table.selectionModel.selectedIndexes.map(index => index.row).sort((a, b) => a - b)
    }

    function colorOf(value) {
        return Qt.color(value).toString()
    }

    function test_contentWidth() {
        const table = createTable()
        compare(table.contentWidth, 450)
        compare(table.__columnsContentWidth(), 450)
        compare(table.columnCount, 3)
        compare(table.rowCount, 8)
        table.headerComponents[2].width = 250
        compare(table.contentWidth, 500)
    }

    function test_rowHeights_data() {
        return [
            { tag: "compact", compact: true },
            { tag: "spacious", compact: false },
        ]
    }

    // The header and every row are as high as the table's row height, in either look.
    function test_rowHeights(data) {
        const table = createTable({ compact: data.compact })
        tryCompare(header(table), "height", table.__rowHeight)
        compare(headerCell(table, 0).height, table.__rowHeight)
        for (let i = 0; i < 3; ++i) {
            compare(row(table, i).height, table.__rowHeight)
            for (const cell of cells(row(table, i)))
                compare(cell.height, table.__rowHeight)
        }
        compare(row(table, 1).y - row(table, 0).y, table.__rowHeight)
    }

    function test_cells() {
        const table = createTable()
        const first = cells(row(table, 3))
        compare(first.length, 3)
        compare(first.map(cell => cell.contentItem.item.text), ["Report 3", "4", "text"])
        compare(first.map(cell => cell.width), [100, 150, 200])
        compare(first.map(cell => cell.Accessible.role), [Accessible.Cell, Accessible.Cell, Accessible.Cell])
        compare(row(table, 3).Accessible.role, Accessible.Row)
    }

    // The cell's loader offers the value, the row's object and the position.
    function test_loaderContract() {
        const table = createTable()
        table.headerComponents[1].itemDelegate = echoComponent
        const cell = cells(row(table, 2))[1]
        tryCompare(cell.contentItem.item, "text", "3|sheet|2|1")
    }

    function test_rowColours() {
        const table = createTable()
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        const theme = row(table, 0).background.Tessera.Theme
        for (let i = 0; i < 4; ++i)
            compare(colorOf(row(table, i).background.color), colorOf(i % 2 ? theme.alternateBackgroundColor : "transparent"), "row " + i)
        table.alternatingRows = false
        compare(colorOf(row(table, 1).background.color), colorOf("transparent"))
        table.alternatingRows = true
        table.rowClicked(1)
        tryCompare(row(table, 1), "highlighted", true)
        compare(colorOf(row(table, 1).background.color), colorOf(theme.highlightColor))
        // Hovering tints a row on desktops only.
        row(table, 2).hoverEnabled = true
        mouseMove(row(table, 2), 10, 5)
        tryVerify(() => row(table, 2).hovered)
        compare(colorOf(row(table, 2).background.color), colorOf(Qt.alpha(theme.hoverColor, 0.3)))
        Tessera.Settings.isMobile = true
        compare(colorOf(row(table, 2).background.color), colorOf("transparent"))
    }

    // Only a selected cell in column 0 highlights its row.
    function test_highlight() {
        const table = createTable()
        const selection = table.selectionModel
        selection.select(table.model.index(2, 0), ItemSelectionModel.Select)
        verify(row(table, 2).highlighted)
        verify(!row(table, 3).highlighted)
        selection.clear()
        verify(!row(table, 2).highlighted)
        // A list model has one column: a cell beyond it is no cell of column 0.
        selection.select(table.model.index(3, 1), ItemSelectionModel.Select)
        verify(!row(table, 3).highlighted)
    }

    // A scroll hands rows to other row numbers: each shows its new row's highlight and colour.
    function test_reusedRowsFollowTheirRow_data() {
        return [
            { tag: "nothing selected", selected: -1 },
            { tag: "a row selected", selected: 41 },
        ]
    }

    function test_reusedRowsFollowTheirRow(data) {
        const table = createTable({ height: 200 }, largeModelComponent)
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        const theme = row(table, 0).background.Tessera.Theme
        if (data.selected >= 0)
            table.selectionModel.select(table.model.index(data.selected, 0), ItemSelectionModel.Select)
        const reused = [0, 1, 2, 3].map(i => row(table, i))
        table.contentY = 39 * table.__rowHeight
        tryVerify(() => row(table, 43) !== null)
        verify(reused.some(item => [39, 40, 41, 42, 43].some(i => row(table, i) === item)), "no row was reused")
        for (let i = 39; i <= 43; ++i) {
            compare(row(table, i).highlighted, i === data.selected, "row " + i)
            compare(colorOf(row(table, i).background.color),
                    colorOf(i === data.selected ? theme.highlightColor : i % 2 ? theme.alternateBackgroundColor : "transparent"), "row " + i)
        }
    }

    function test_clicks() {
        const table = createTable()
        mouseClick(row(table, 1), 10, 5)
        mouseClick(row(table, 3), 10, 5, Qt.LeftButton, Qt.ControlModifier)
        mouseClick(row(table, 5), 10, 5, Qt.LeftButton, Qt.ControlModifier)
        compare(selectedRows(table), [1, 3, 5])
        verify(row(table, 3).highlighted)
        mouseClick(row(table, 4), 10, 5)
        compare(selectedRows(table), [4])
        compare(table.selectionModel.currentIndex.row, 4)
        verify(row(table, 4).activeFocus)
    }

    function test_shiftClick() {
        const table = createTable()
        mouseClick(row(table, 1), 10, 5)
        mouseClick(row(table, 6), 10, 5, Qt.LeftButton, Qt.ControlModifier)
        mouseClick(row(table, 6), 10, 5, Qt.LeftButton, Qt.ControlModifier)
        compare(selectedRows(table), [1])
        table.selectionModel.setCurrentIndex(table.model.index(1, 0), ItemSelectionModel.Current)
        mouseClick(row(table, 4), 10, 5, Qt.LeftButton, Qt.ShiftModifier)
        compare(selectedRows(table), [1, 2, 3, 4])
        compare(table.selectionModel.currentIndex.row, 1)
    }

    // A Ctrl released while the table had no focus does not turn plain clicks into Ctrl-clicks.
    function test_clickUsesItsOwnModifiers() {
        const table = createTable()
        mouseClick(row(table, 1), 10, 5)
        table.__isControlModifier = true
        mouseClick(row(table, 3), 10, 5)
        compare(selectedRows(table), [3])
        // The flags tracked from keys still count for calls outside a click.
        table.rowClicked(5)
        compare(selectedRows(table), [3, 5])
    }

    function test_rowSignals() {
        const table = createTable()
        const clicked = createTemporaryObject(spyComponent, testCase, { target: table, signalName: "rowClicked" })
        const doubleClicked = createTemporaryObject(spyComponent, testCase, { target: table, signalName: "rowDoubleClicked" })
        mouseClick(row(table, 2), 10, 5)
        compare(clicked.count, 1)
        compare(clicked.signalArguments[0][0], 2)
        mouseDoubleClickSequence(row(table, 5), 10, 5)
        compare(doubleClicked.count, 1)
        compare(doubleClicked.signalArguments[0][0], 5)
    }

    function test_sortIndicator() {
        const table = createTable({ sortRole: Qt.UserRole + 1, sortOrder: Qt.DescendingOrder })
        compare([0, 1, 2].map(c => headerCell(table, c).sortEnabled), [false, true, false])
        compare(headerCell(table, 1).sortOrder, Qt.DescendingOrder)
        table.sortRole = Qt.UserRole + 2
        compare([0, 1, 2].map(c => headerCell(table, c).sortEnabled), [false, false, true])
        table.sortRole = -1
        compare([0, 1, 2].map(c => headerCell(table, c).sortEnabled), [false, false, false])
    }

    function test_columnSignals() {
        const table = createTable()
        const clicked = createTemporaryObject(spyComponent, testCase, { target: table, signalName: "columnClicked" })
        const doubleClicked = createTemporaryObject(spyComponent, testCase, { target: table, signalName: "columnDoubleClicked" })
        const cell = headerCell(table, 1)
        mouseClick(cell, 30, cell.height / 2)
        compare(clicked.count, 1)
        compare(clicked.signalArguments[0][0], 1)
        compare(clicked.signalArguments[0][1], table.headerComponents[1])
        // Test mouse events lie too far apart for a double tap; touch ones do not.
        const touch = touchEvent(cell)
        for (let i = 0; i < 2; ++i) {
            touch.press(0, cell, 30, cell.height / 2).commit()
            touch.release(0, cell, 30, cell.height / 2).commit()
        }
        compare(doubleClicked.count, 1)
        compare(doubleClicked.signalArguments[0][0], 1)
        compare(doubleClicked.signalArguments[0][1], table.headerComponents[1])
    }

    function dragHeaderCell(table, from, to) {
        const cell = headerCell(table, from)
        const target = headerCell(table, to)
        const y = cell.height / 2
        const start = cell.mapToItem(testCase, cell.width / 2, y)
        const end = target.mapToItem(testCase, target.width / 2, y)
        mousePress(testCase, start.x, start.y)
        for (let step = 1; step <= 10; ++step)
            mouseMove(testCase, start.x + (end.x - start.x) * step / 10, start.y)
        mouseMove(testCase, end.x, end.y)
        mouseRelease(testCase, end.x, end.y)
    }

    function test_moveColumn() {
        const table = createTable()
        table.headerComponents[2].draggable = true
        dragHeaderCell(table, 0, 2)
        compare(titles(table), ["Pages", "Kind", "Title"])
        tryVerify(() => headerCell(table, 0).headerComponent.title === "Pages")
        compare([1, 2].map(c => headerCell(table, c).headerComponent.title), ["Kind", "Title"])
        compare([0, 1, 2].map(c => headerCell(table, c).x), [0, 150, 350])
        compare(table.headerComponents[0].title, "Title", "the declared list keeps its order")
        // The rows follow the new order.
        tryCompare(cells(row(table, 0))[0].contentItem.item, "text", "1")
        compare(cells(row(table, 0)).map(cell => cell.contentItem.item.text), ["1", "sheet", "Report 0"])
    }

    function test_moveOntoFixedColumn() {
        const table = createTable()
        dragHeaderCell(table, 0, 2)
        compare(titles(table), ["Title", "Pages", "Kind"])
        tryCompare(headerCell(table, 0), "x", 0)
    }

    // Each column keeps its own width through a move, whichever of them a user resized.
    function test_moveResizedColumn_data() {
        return [
            { tag: "resized moves right", resize: 0, by: 200, from: 0, to: 1,
              titles: ["Pages", "Title", "Kind"], widths: { Title: 300, Pages: 150, Kind: 200 } },
            { tag: "resized moves left", resize: 1, by: 50, from: 1, to: 0,
              titles: ["Pages", "Title", "Kind"], widths: { Title: 100, Pages: 200, Kind: 200 } },
            { tag: "neighbour resized", resize: 1, by: -60, from: 0, to: 2,
              titles: ["Pages", "Kind", "Title"], widths: { Title: 100, Pages: 90, Kind: 200 } },
            { tag: "both resized", resize: 0, by: 20, also: [2, -40], from: 2, to: 0,
              titles: ["Kind", "Title", "Pages"], widths: { Title: 120, Pages: 150, Kind: 160 } },
        ]
    }

    function test_moveResizedColumn(data) {
        const table = createTable()
        table.headerComponents[2].draggable = true
        const byTitle = title => toArray(table.headerComponents).find(component => component.title === title)
        resize(table, data.resize, data.by)
        if (data.also)
            resize(table, data.also[0], data.also[1])
        const resized = table.headerComponents[data.resize]
        tryCompare(resized, "width", data.widths[resized.title])
        dragHeaderCell(table, data.from, data.to)
        compare(titles(table), data.titles)
        tryVerify(() => headerCell(table, 0).headerComponent.title === data.titles[0])
        let x = 0
        for (let column = 0; column < data.titles.length; ++column) {
            const title = data.titles[column]
            const width = data.widths[title]
            tryCompare(headerCell(table, column), "width", width, 5000, title)
            compare(byTitle(title).width, width, title)
            compare(headerCell(table, column).x, x, title)
            tryCompare(cells(row(table, 0))[column], "width", width, 5000, title)
            x += width
        }
        compare(table.contentWidth, x)
    }

    // Drags the grip at the right edge of a header cell sideways, as a user would.
    function resize(table, column, by) {
        const cell = headerCell(table, column)
        const start = cell.mapToItem(testCase, cell.width - 2, cell.height / 2)
        mousePress(testCase, start.x, start.y)
        for (let step = 1; step <= 5; ++step)
            mouseMove(testCase, start.x + by * step / 5, start.y)
        mouseRelease(testCase, start.x + by, start.y)
    }

    function test_resize() {
        const table = createTable()
        const pages = table.headerComponents[1]
        resize(table, 1, 30)
        tryCompare(pages, "width", 180)
        tryCompare(headerCell(table, 1), "width", 180)
        compare(cells(row(table, 0))[1].width, 180)
        compare(table.contentWidth, 480)
        compare(header(table).explicitColumnWidth(1), 180)
    }

    // A resize below the minimum width stops at it, and the component gets it.
    function test_resizeBelowMinimum() {
        const table = createTable()
        const pages = table.headerComponents[1]
        resize(table, 1, -125)
        tryCompare(pages, "width", 40)
        tryCompare(headerCell(table, 1), "width", 40)
        compare(cells(row(table, 0))[1].width, 40)
        compare(table.contentWidth, 340)
    }

    function test_notResizable() {
        const table = createTable()
        const kind = table.headerComponents[2]
        kind.resizable = false
        resize(table, 2, -60)
        header(table).setColumnWidth(2, 90)
        // Written back in the same pass as a resizable column's width.
        header(table).setColumnWidth(1, 120)
        header(table).forceLayout()
        tryCompare(table.headerComponents[1], "width", 120)
        compare(kind.width, 200)
        compare(headerCell(table, 2).width, 200)
    }

    // Only the rows in view exist; scrolling the table brings in the next ones.
    function test_rowsInView() {
        const table = createTable({ height: 200 }, largeModelComponent)
        const view = listView(table)
        compare(table.rowCount, 1000)
        const rowsInView = Math.ceil(200 / table.__rowHeight) + 1
        let created = 0
        for (let i = 0; i < 1000; ++i) {
            if (view.itemAtIndex(i))
                ++created
        }
        verify(created <= rowsInView + 2, created + " rows made for " + rowsInView + " in view")
        verify(table.contentHeight >= 1000 * table.__rowHeight)
        table.contentY = table.contentHeight - table.height
        tryVerify(() => view.itemAtIndex(999) !== null)
        verify(view.itemAtIndex(0) === null)
        const last = view.itemAtIndex(999)
        const bottom = last.mapToItem(table, 0, last.height).y
        fuzzyCompare(bottom, table.height, 1)
    }
}
