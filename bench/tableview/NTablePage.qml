import QtQuick
import org.noven.vantile.tableview

// An NTableView over the proxy; the application sorts on a header click.
Item {
    function clickHeader(column) {
        table.columnClicked(column, table.__columnModel.get(column).headerComponent)
    }

    function scrollStep() {
        const bottom = Math.max(0, table.contentHeight - table.height)
        if (table.contentY >= bottom)
            return false
        table.contentY = Math.min(bottom, table.contentY + table.height)
        return true
    }

    function rowsMade() {
        for (let i = 0; i < table.children.length; ++i) {
            const child = table.children[i]
            if (child instanceof TableView && child.syncView === null)
                return child.bottomRow - child.topRow + 1
        }
        return 0
    }

    NTableView {
        id: table

        anchors.fill: parent
        model: proxy
        onColumnClicked: (column, headerComponent) => {
            sortOrder = sortRole === headerComponent.role && sortOrder === Qt.AscendingOrder ? Qt.DescendingOrder : Qt.AscendingOrder
            sortRole = headerComponent.role
            proxy.sortRole = headerComponent.role
            proxy.sort(0, sortOrder)
        }

        HeaderComponent { id: c0; title: "A"; role: Qt.UserRole; width: 150 }
        HeaderComponent { id: c1; title: "B"; role: Qt.UserRole + 1; width: 150 }
        HeaderComponent { id: c2; title: "C"; role: Qt.UserRole + 2; width: 150 }
        HeaderComponent { id: c3; title: "D"; role: Qt.UserRole + 3; width: 150 }
        HeaderComponent { id: c4; title: "E"; role: Qt.UserRole + 4; width: 150 }

        headerComponents: [c0, c1, c2, c3, c4]
    }
}
