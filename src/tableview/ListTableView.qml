pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import "private" as Private

// A list model as a table: a row per model row, a cell per column showing the row's value of
// the column's textRole. Rows are selected through their cell in column 0.
Private.AbstractTable {
    id: root

    // Counts the selection model's changes: a row's highlight is read again with each.
    property int __selectionRevision: 0
    readonly property Component __headerComponent: Qt.createComponent("private/ListTableHeader.qml", Component.PreferSynchronous, root)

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

        // A header item made from a component of this document would be bound to it, which
        // this Qt's list view refuses for its header.
        header: root.__headerComponent

        delegate: Private.ListRowDelegate {
            id: rowDelegate

            alternatingRows: root.alternatingRows
            // Not a notifying test: the revision makes every row read it again after each
            // change of the selection. While nothing is selected the row's number is not read,
            // so that a row handed to another number keeps its value.
            highlighted: root.__selectionRevision >= 0 && !!root.selectionModel && root.selectionModel.hasSelection
                         && root.__isRowSelected(rowDelegate.index)

            onClicked: root.__clickRow(rowDelegate.index, rowDelegate.__pressModifiers)
            onDoubleClicked: root.rowDoubleClicked(rowDelegate.index)
        }
    }
}
