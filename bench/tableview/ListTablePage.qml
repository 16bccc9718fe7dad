import QtQuick
import org.noven.vantile.tableview

// A ListTableView over the proxy; the application sorts on a header click.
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
        const view = table.children[table.children.length - 1]
        let rows = 0
        for (let i = 0; i < table.children.length; ++i) {
            const child = table.children[i]
            if (child instanceof ListView) {
                for (let j = 0; j < child.contentItem.children.length; ++j)
                    rows += child.contentItem.children[j].visible && child.contentItem.children[j].entry === undefined ? 1 : 0
            }
        }
        return rows - 1
    }

    ListTableView {
        id: table

        anchors.fill: parent
        model: proxy
        onColumnClicked: (column, headerComponent) => {
            sortOrder = sortRole === headerComponent.role && sortOrder === Qt.AscendingOrder ? Qt.DescendingOrder : Qt.AscendingOrder
            sortRole = headerComponent.role
            proxy.sortRole = headerComponent.role
            proxy.sort(0, sortOrder)
        }

        HeaderComponent { id: c0; title: "A"; textRole: "c0"; role: Qt.UserRole; width: 150 }
        HeaderComponent { id: c1; title: "B"; textRole: "c1"; role: Qt.UserRole + 1; width: 150 }
        HeaderComponent { id: c2; title: "C"; textRole: "c2"; role: Qt.UserRole + 2; width: 150 }
        HeaderComponent { id: c3; title: "D"; textRole: "c3"; role: Qt.UserRole + 3; width: 150 }
        HeaderComponent { id: c4; title: "E"; textRole: "c4"; role: Qt.UserRole + 4; width: 150 }

        headerComponents: [c0, c1, c2, c3, c4]
    }
}
