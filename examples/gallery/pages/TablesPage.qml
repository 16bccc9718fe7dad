import QtQuick
import QtQuick.Controls
import org.noven.tessera as Tessera
import org.noven.vantile.tableview

Page {
    id: page

    title: "Tables"

    // The header cells move their columns in the column model of the document that makes them.
    readonly property alias __columnModel: table.__columnModel

    AbstractTable {
        id: table

        anchors.fill: parent
        anchors.margins: 12
        sortRole: Qt.UserRole + 1
        sortOrder: Qt.DescendingOrder

        HeaderComponent { id: nameColumn; title: "Name"; width: 200; draggable: true; role: Qt.UserRole }
        HeaderComponent { id: sizeColumn; title: "Size"; width: 120; draggable: true; role: Qt.UserRole + 1 }
        HeaderComponent { id: kindColumn; title: "Kind"; width: 160; role: Qt.UserRole + 2 }

        headerComponents: [nameColumn, sizeColumn, kindColumn]

        HorizontalHeaderView {
            width: table.__columnsContentWidth()
            height: table.__rowHeight
            model: table.__columnModel
            interactive: false
            columnWidthProvider: column => table.__columnWidth(column, -1)
            rowHeightProvider: () => table.__rowHeight

            delegate: HeaderDelegate {
                sortEnabled: headerComponent.role === table.sortRole
                sortOrder: table.sortOrder
                onClicked: table.sortOrder = table.sortOrder === Qt.AscendingOrder ? Qt.DescendingOrder : Qt.AscendingOrder
            }
        }
    }
}
