import QtQuick
import QtQuick.Controls as QQC2
import "private" as Private
import "private/ColumnWidthsCompat.js" as ColumnWidthsCompat

// A list model as a table: a row per model row, a cell per column showing the row's value of
// the column's textRole. Rows are selected through their cell in column 0.
Private.AbstractTable {
    id: root

    // Counts the selection model's changes: a row's highlight is read again with each.
    property int __selectionRevision: 0

    // The revision is read to take the rebuilds and moves of the columns as a dependency.
    contentWidth: root.__columnRevision >= 0 ? root.__columnsContentWidth() : 0
    contentHeight: listView.contentHeight
    __rowCount: listView.count

    onContentXChanged: listView.contentX = root.contentX
    onContentYChanged: listView.contentY = root.contentY + listView.originY

    function __isRowSelected(row) {
        const selection = root.selectionModel
        if (!selection || !selection.model)
            return false
        return selection.isSelected(selection.model.index(row, 0))
    }

    // Clicks select with the modifiers they came with.
    function __clickRow(row, modifiers) {
        root.__eventModifiers = modifiers
        root.rowClicked(row)
        root.__eventModifiers = undefined
    }

    Connections {
        target: root.selectionModel

        function onSelectionChanged() {
            ++root.__selectionRevision
        }
        function onModelChanged() {
            ++root.__selectionRevision
        }
    }

    // Kept to the table's own area, so that only the rows in view exist; the table's content
    // position scrolls it.
    ListView {
        id: listView

        parent: root
        anchors.fill: parent
        model: root.model
        interactive: false
        // Rows scrolled out are handed to the rows scrolled in.
        reuseItems: true
        keyNavigationEnabled: false
        highlightFollowsCurrentItem: false
        contentWidth: root.contentWidth
        headerPositioning: ListView.OverlayHeader

        onContentXChanged: root.contentX = listView.contentX
        onContentYChanged: root.contentY = listView.contentY - listView.originY

        header: QQC2.HorizontalHeaderView {
            id: header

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
                root.__relayoutColumns(header)
                header.writeBackWidths()
            }

            // Every laid-out width goes back into its header component.
            function writeBackWidths() {
                for (let column = 0; column < root.columnCount; ++column) {
                    const width = header.columnWidthProvider(column)
                    const component = root.__headerComponentAt(column)
                    if (component && width >= 0)
                        component.width = width
                }
            }

            width: Math.max(listView.width, root.contentWidth)
            height: root.__rowHeight
            z: 2
            model: root.__columnModel
            interactive: false
            rowHeightProvider: () => root.__rowHeight
            columnWidthProvider: column => header.isColumnLoaded(column)
                                           ? root.__columnWidth(column, header.explicitColumnWidth(column)) : -1

            // This Qt has no signal for a finished layout: lay out and write back once the
            // columns have changed.
            Connections {
                target: root

                function on__ColumnsChanged() {
                    Qt.callLater(header.relayout)
                }
            }
            Component.onCompleted: Qt.callLater(header.relayout)

            delegate: Private.HeaderDelegate {
                sortEnabled: headerComponent.role === root.sortRole
                sortOrder: root.sortOrder
                onClicked: root.columnClicked(index, headerComponent)
                onDoubleClicked: root.columnDoubleClicked(index, headerComponent)
            }
        }

        delegate: Private.ListRowDelegate {
            id: rowDelegate

            alternatingRows: root.alternatingRows
            // Not a notifying test: the revision makes every row read it again after each
            // change of the selection.
            highlighted: root.__selectionRevision >= 0 && root.__isRowSelected(rowDelegate.index)

            onClicked: root.__clickRow(rowDelegate.index, rowDelegate.__pressModifiers)
            onDoubleClicked: root.rowDoubleClicked(rowDelegate.index)
        }
    }
}
