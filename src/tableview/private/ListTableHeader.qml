pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import "ColumnWidthsCompat.js" as ColumnWidthsCompat

// The header row of a list table: the header item of the table's list view, which is a child
// of the table. It keeps the user column widths and writes the laid-out widths back into the
// header components.
QQC2.HorizontalHeaderView {
    id: header

    // The table whose list view made this header.
    readonly property AbstractTable table: {
        const view = header.ListView.view
        return view ? view.parent as AbstractTable : null
    }
    // The header cells move columns in the column model they reach by this name.
    readonly property ListModel __columnModel: header.table ? header.table.__columnModel : null

    // User column widths (this Qt's TableView keeps none).
    property var __explicitColumnWidths: ({})

    function explicitColumnWidth(column) {
        return ColumnWidthsCompat.explicitColumnWidth(header.__explicitColumnWidths, column)
    }
    function setColumnWidth(column, width) {
        ColumnWidthsCompat.setColumnWidth(header.__explicitColumnWidths, column, width)
        // Whoever sets a width lays the columns out next; the widths follow.
        Qt.callLater(header.writeBackWidths)
    }

    function relayout() {
        if (!header.table)
            return
        header.table.__relayoutColumns(header)
        header.writeBackWidths()
    }

    // Every laid-out width goes back into its header component.
    function writeBackWidths() {
        const table = header.table
        if (!table)
            return
        for (let column = 0; column < table.columnCount; ++column) {
            const width = header.columnWidthProvider(column)
            const component = table.__headerComponentAt(column)
            if (component && width >= 0)
                component.width = width
        }
    }

    width: Math.max(header.ListView.view ? header.ListView.view.width : 0, header.table ? header.table.contentWidth : 0)
    height: header.table ? header.table.__rowHeight : 0
    z: 2
    model: header.__columnModel
    interactive: false
    rowHeightProvider: () => header.table ? header.table.__rowHeight : 0
    columnWidthProvider: column => header.isColumnLoaded(column) && header.table
                                   ? header.table.__columnWidth(column, header.explicitColumnWidth(column)) : -1

    // The user widths are kept by position: a moved column takes its own along.
    Connections {
        target: header.__columnModel

        function onRowsMoved(sourceParent, sourceStart, sourceEnd, destinationParent, destinationRow) {
            header.__moveExplicitWidths(sourceStart, sourceEnd, destinationRow)
        }
    }

    // The columns start to end moved before destinationRow, numbered as before the move.
    function __moveExplicitWidths(start, end, destinationRow) {
        const count = header.__columnModel.count
        const before = []
        for (let column = 0; column < count; ++column)
            before.push(header.explicitColumnWidth(column))
        const after = before.slice()
        const moved = after.splice(start, end - start + 1)
        after.splice(destinationRow > end ? destinationRow - moved.length : destinationRow, 0, ...moved)
        for (let column = 0; column < count; ++column) {
            if (after[column] !== before[column])
                header.setColumnWidth(column, after[column])
        }
    }

    // This Qt has no signal for a finished layout: lay out and write back once the columns
    // have changed.
    Connections {
        target: header.table

        function on__ColumnsChanged() {
            Qt.callLater(header.relayout)
        }
    }
    Component.onCompleted: Qt.callLater(header.relayout)

    delegate: HeaderDelegate {
        id: headerCell

        __sharedBaseDelegate: header.table ? header.table.__sharedBaseDelegate : null
        sortEnabled: !!header.table && headerCell.headerComponent.role === header.table.sortRole
        sortOrder: header.table ? header.table.sortOrder : Qt.AscendingOrder
        onClicked: header.table?.columnClicked(headerCell.index, headerCell.headerComponent)
        onDoubleClicked: header.table?.columnDoubleClicked(headerCell.index, headerCell.headerComponent)
    }
}
