import QtQuick
import QtQuick.Controls
import org.noven.tessera as Tessera

// A plain TableView with a HorizontalHeaderView over the same proxy: the reference. Rows and
// header as high as the tables' compact rows, columns as wide as theirs.
Item {
    id: page

    readonly property real rowHeight: 2 * Tessera.Units.gridUnit

    property int sortColumn: -1
    property int sortOrder: Qt.AscendingOrder

    function clickHeader(column) {
        sortOrder = sortColumn === column && sortOrder === Qt.AscendingOrder ? Qt.DescendingOrder : Qt.AscendingOrder
        sortColumn = column
        proxy.sortRole = Qt.UserRole + column
        proxy.sort(0, sortOrder)
    }

    function scrollStep() {
        const bottom = Math.max(0, view.contentHeight - view.height)
        if (view.contentY >= bottom)
            return false
        view.contentY = Math.min(bottom, view.contentY + view.height)
        return true
    }

    function rowsMade() {
        return view.bottomRow - view.topRow + 1
    }

    HorizontalHeaderView {
        id: header

        width: parent.width
        syncView: view
        delegate: ItemDelegate {
            required property int index
            implicitHeight: page.rowHeight
            text: ["A", "B", "C", "D", "E"][index]
            onClicked: page.clickHeader(index)
        }
    }

    TableView {
        id: view

        anchors.fill: parent
        anchors.topMargin: header.height
        clip: true
        model: proxy
        interactive: false
        columnWidthProvider: () => 150
        // The page's row height: inside the view an unqualified rowHeight is the view's own
        // rowHeight(row).
        rowHeightProvider: () => page.rowHeight
        delegate: ItemDelegate {
            required property var model
            text: model.display
        }
    }
}
