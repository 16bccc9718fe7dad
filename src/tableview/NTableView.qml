pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import Qt.labs.qmlmodels as Models
import "private" as Private
import "private/ColumnWidthsCompat.js" as ColumnWidthsCompat

// A two-dimensional item model in a table view with a header row: cells, rows or columns are
// selected with plain, Ctrl and Shift clicks, by dragging over cells, and with the keyboard.
// Each model column is drawn by the header component at its position; the columns keep their
// place, since moving a title would leave its data behind.
Private.AbstractTable {
    id: root

    signal cellClicked(int row, int column)
    signal cellDoubleClicked(int row, int column)

    selectionBehavior: TableView.SelectCells
    contentWidth: header.contentWidth
    contentHeight: header.contentHeight + tableView.contentHeight
    __rowCount: tableView.rows

    onContentXChanged: tableView.contentX = root.contentX
    onContentYChanged: tableView.contentY = root.contentY

    onCellClicked: (row, column) => root.__selectByPointer(row, column)
    Component.onCompleted: root.__takeAllColumnChoices()

    // Selection on a click, by the selection behaviour and the modifiers held.
    function __selectByPointer(row, column) {
        const selection = root.selectionModel
        const behavior = root.selectionBehavior
        if (!selection || !selection.model || behavior === TableView.SelectionDisabled)
            return
        // Under single selection Ctrl and Shift act as no modifier.
        const modifierHeld = root.selectionMode !== root.__singleSelection
                             && (root.__modifierHeld(Qt.ControlModifier, root.__isControlModifier)
                                 || root.__modifierHeld(Qt.ShiftModifier, root.__isShiftModifier))
        if (behavior === TableView.SelectCells) {
            root.__selectCell(row, column)
        } else if (behavior === TableView.SelectRows) {
            if (modifierHeld) {
                root.__selectRow(row)
            } else {
                selection.clear()
                for (let c = 0; c < root.columnCount; ++c)
                    selection.setCurrentIndex(selection.model.index(row, c), ItemSelectionModel.Select)
            }
        } else if (behavior === TableView.SelectColumns) {
            if (modifierHeld) {
                root.__selectColumn(column)
            } else {
                selection.clear()
                for (let r = 0; r < root.rowCount; ++r)
                    selection.setCurrentIndex(selection.model.index(r, column), ItemSelectionModel.Select)
            }
        }
    }

    // Stands in for the single selection mode of a newer Qt's table, which keeps a drag and
    // Shift with the arrow keys from selecting ranges: under single selection what they select
    // shrinks to the current cell, or its row or column by the selection behaviour. What the
    // application selects through the selection model stands. When the selection is one cell,
    // row or column already, the selection model reports no change, so this runs once per change.
    function __keepSingleSelection() {
        const selection = root.selectionModel
        if (!selection || !selection.model || root.selectionMode !== root.__singleSelection
                || !(selectionRectangle.dragging || tableView.__keySelecting)
                || !selection.hasSelection || !selection.currentIndex.valid)
            return
        let flags = ItemSelectionModel.ClearAndSelect
        if (root.selectionBehavior === TableView.SelectRows)
            flags |= ItemSelectionModel.Rows
        else if (root.selectionBehavior === TableView.SelectColumns)
            flags |= ItemSelectionModel.Columns
        selection.select(selection.currentIndex, flags)
    }

    // A delegate component per column in the header and in the table view: a view hands an
    // item it lets go of only to an item made from the same component, so a reused cell stays
    // in its column and keeps what it took from the column's header component. A view may load
    // items before the table is complete, and columns without a choice of their own take the
    // view's last one. The choices only grow: an item made from a choice's component may be
    // waiting for reuse.
    function __takeColumnChoices(view, chooser, choiceComponent) {
        if (view.__columnChoices.length >= root.__columnCount)
            return
        const choices = view.__columnChoices.slice()
        for (let column = choices.length; column < root.__columnCount; ++column)
            choices.push(choiceComponent.createObject(view, { column: column }))
        view.__columnChoices = choices
        chooser.choices = choices.concat([view.__anyColumnChoice])
    }

    function __takeAllColumnChoices() {
        root.__takeColumnChoices(header, headerChooser, headerChoiceComponent)
        root.__takeColumnChoices(tableView, cellChooser, cellChoiceComponent)
    }

    function __clickCell(row, column, modifiers) {
        root.__eventModifiers = modifiers
        root.cellClicked(row, column)
        root.__eventModifiers = undefined
    }

    Connections {
        target: root

        function on__ColumnsChanged() {
            Qt.callLater(tableView.relayout)
        }
        function on__ColumnCountChanged() {
            root.__takeAllColumnChoices()
        }
    }

    Connections {
        target: root.selectionModel

        function onSelectionChanged() {
            root.__keepSingleSelection()
        }
    }

    QQC2.HorizontalHeaderView {
        id: header

        parent: root
        width: tableView.width
        height: root.__rowHeight
        z: 1
        model: root.__columnModel
        syncView: tableView
        interactive: false
        rowHeightProvider: () => root.__rowHeight

        delegate: Models.DelegateChooser {
            id: headerChooser

            choices: [header.__anyColumnChoice]
        }

        readonly property QtObject __anyColumnChoice: headerChoiceComponent.createObject(header)
        property var __columnChoices: []

        Component {
            id: headerChoiceComponent

            Models.DelegateChoice {
                // A relayout lets go of the header cells it replaces, which take taps until they
                // are deleted: only the cell the header holds for a column reports them.
                delegate: Private.HeaderDelegate {
                    id: headerCell

                    __movable: false
                    __sharedBaseDelegate: root.__sharedBaseDelegate
                    sortEnabled: headerCell.headerComponent.role === root.sortRole
                    sortOrder: root.sortOrder
                    onClicked: {
                        if (header.itemAtCell(headerCell.index, 0) === headerCell)
                            root.columnClicked(headerCell.index, headerCell.headerComponent)
                    }
                    onDoubleClicked: {
                        if (header.itemAtCell(headerCell.index, 0) === headerCell)
                            root.columnDoubleClicked(headerCell.index, headerCell.headerComponent)
                    }
                }
            }
        }
    }

    // Kept to the table's own area below the header, so that only the cells in view exist;
    // the table's content position scrolls it.
    TableView {
        id: tableView

        // User column widths (this Qt's TableView keeps none).
        property var __explicitColumnWidths: ({})
        // A navigation key with Shift is being handled: the view's own navigation may select a
        // range. What an application's key handler selects stands.
        property bool __keySelecting: false
        // The keys that this Qt's table view moves the current cell with, extending the
        // selection while Shift is held.
        readonly property var __navigationKeys: [Qt.Key_Up, Qt.Key_Down, Qt.Key_Left, Qt.Key_Right,
                                                 Qt.Key_PageUp, Qt.Key_PageDown, Qt.Key_Home, Qt.Key_End]

        function explicitColumnWidth(column) {
            return ColumnWidthsCompat.explicitColumnWidth(tableView.__explicitColumnWidths, column)
        }
        function setColumnWidth(column, width) {
            ColumnWidthsCompat.setColumnWidth(tableView.__explicitColumnWidths, column, width)
        }

        function relayout() {
            root.__relayoutColumns(tableView)
        }

        parent: root
        anchors.fill: parent
        anchors.topMargin: header.height
        clip: true
        model: root.model
        interactive: false
        alternatingRows: root.alternatingRows
        selectionModel: root.selectionModel
        selectionBehavior: root.selectionBehavior
        rowHeightProvider: () => root.__rowHeight
        columnWidthProvider: column => tableView.isColumnLoaded(column)
                                       ? root.__columnWidth(column, ColumnWidthsCompat.explicitColumnWidth(tableView.__explicitColumnWidths, column))
                                       : -1

        onContentXChanged: root.contentX = tableView.contentX
        onContentYChanged: root.contentY = tableView.contentY

        // Seen before the view's own handling of the key. Only its navigation keys select, and
        // the view takes them (at an edge too), so no other handler of the key runs meanwhile.
        // The release ends it, or the return to the event loop when the release goes elsewhere.
        Keys.onPressed: event => {
            tableView.__keySelecting = (event.modifiers & Qt.ShiftModifier) !== 0
                    && tableView.__navigationKeys.includes(event.key)
            if (tableView.__keySelecting)
                Qt.callLater(tableView.__endKeySelecting)
            event.accepted = false
        }
        Keys.onReleased: event => {
            tableView.__keySelecting = false
            event.accepted = false
        }

        function __endKeySelecting() {
            tableView.__keySelecting = false
        }

        delegate: Models.DelegateChooser {
            id: cellChooser

            choices: [tableView.__anyColumnChoice]
        }

        readonly property QtObject __anyColumnChoice: cellChoiceComponent.createObject(tableView)
        property var __columnChoices: []

        Component {
            id: cellChoiceComponent

            Models.DelegateChoice {
                delegate: Private.TableCellDelegate {
                    id: cellDelegate

                    onClicked: root.__clickCell(cellDelegate.row, cellDelegate.column, cellDelegate.__pressModifiers)
                    onDoubleClicked: root.cellDoubleClicked(cellDelegate.row, cellDelegate.column)
                }
            }
        }

        QQC2.SelectionRectangle {
            id: selectionRectangle

            target: tableView
            topLeftHandle: null
            bottomRightHandle: null
        }
    }
}
