import QtQuick
import QtQuick.Controls
import QtTest
import Qt.labs.qmlmodels
import org.noven.vantile.tableview

// Both tables in either layout direction: each column's title stands over the column's own
// cells. The header, a header view, runs its columns from the left in a mirrored layout too,
// as Qt's table views do.
TestCase {
    id: testCase

    name: "MirroredTables"
    width: 700
    height: 500
    visible: true
    when: windowShown

    // Mirrors what the test places in it, as an application laid out right to left does.
    Item {
        id: mirrored

        anchors.fill: parent
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
    }

    Component {
        id: listModelComponent

        ListModel {
            ListElement { name: "notes.txt"; size: "4 kB"; kind: "text" }
            ListElement { name: "sheet.ods"; size: "12 kB"; kind: "table" }
        }
    }

    Component {
        id: tableModelComponent

        TableModel {
            TableModelColumn { display: "name" }
            TableModelColumn { display: "size" }
            TableModelColumn { display: "kind" }

            rows: [{ name: "notes.txt", size: "4 kB", kind: "text" }, { name: "sheet.ods", size: "12 kB", kind: "table" }]
        }
    }

    Component {
        id: listTableComponent

        ListTableView {
            width: 600
            height: 300

            HeaderComponent { id: nameColumn; title: "Name"; textRole: "name"; width: 120 }
            HeaderComponent { id: sizeColumn; title: "Size"; textRole: "size"; width: 90 }
            HeaderComponent { id: kindColumn; title: "Kind"; textRole: "kind"; width: 150 }

            headerComponents: [nameColumn, sizeColumn, kindColumn]
        }
    }

    Component {
        id: modelTableComponent

        NTableView {
            width: 600
            height: 300

            HeaderComponent { id: nameColumn; title: "Name"; width: 120 }
            HeaderComponent { id: sizeColumn; title: "Size"; width: 90 }
            HeaderComponent { id: kindColumn; title: "Kind"; width: 150 }

            headerComponents: [nameColumn, sizeColumn, kindColumn]
        }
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

    function childOf(table, test) {
        return toArray(table.children).find(test)
    }

    function header(table) {
        if (table instanceof ListTableView)
            return childOf(table, child => child instanceof ListView).headerItem
        return childOf(table, child => child instanceof HorizontalHeaderView)
    }

    // The cells of the table's first row, by column.
    function firstRowCells(table) {
        if (table instanceof ListTableView) {
            const row = childOf(table, child => child instanceof ListView).itemAtIndex(0)
            return row ? toArray(row.contentItem.children).filter(child => child.entry !== undefined)
                             .sort((first, second) => first.index - second.index) : []
        }
        const view = childOf(table, child => child instanceof TableView && !(child instanceof HorizontalHeaderView))
        return [0, 1, 2].map(column => view.itemAtCell(column, 0)).filter(cell => !!cell)
    }

    function test_titlesOverTheirCells_data() {
        const rows = []
        for (const direction of ["left to right", "right to left"]) {
            rows.push({ tag: "list table, " + direction, table: listTableComponent, model: listModelComponent, mirrored: direction === "right to left" })
            rows.push({ tag: "model table, " + direction, table: modelTableComponent, model: tableModelComponent, mirrored: direction === "right to left" })
        }
        return rows
    }

    function test_titlesOverTheirCells(data) {
        const table = createTemporaryObject(data.table, data.mirrored ? mirrored : testCase,
                                            { model: createTemporaryObject(data.model, testCase) })
        verify(table)
        compare(table.LayoutMirroring.enabled, data.mirrored)
        tryVerify(() => !!header(table) && [0, 1, 2].every(column => !!header(table).itemAtCell(column, 0))
                  && firstRowCells(table).length === 3)
        const headerView = header(table)
        // The widths settle after the first layout.
        tryCompare(headerView.itemAtCell(2, 0), "width", 150)
        waitForRendering(table)

        const cells = firstRowCells(table)
        const titles = [], values = [], titleSpans = [], cellSpans = []
        for (let column = 0; column < 3; ++column) {
            const title = headerView.itemAtCell(column, 0)
            const cell = cells[column]
            titles.push(title.headerComponent.title)
            values.push(cell.contentItem.item.text)
            titleSpans.push([Math.round(title.mapToItem(table, 0, 0).x), Math.round(title.width)])
            cellSpans.push([Math.round(cell.mapToItem(table, 0, 0).x), Math.round(cell.width)])
        }
        compare(titles, ["Name", "Size", "Kind"])
        compare(values, ["notes.txt", "4 kB", "text"])
        // Each title spans exactly its own column's cell, the first column on the left.
        compare(cellSpans, titleSpans)
        compare(titleSpans, [[0, 120], [120, 90], [210, 150]])
        // A cell's content still follows the layout direction.
        compare(cells[0].contentItem.item.LayoutMirroring.enabled, data.mirrored)
    }
}
