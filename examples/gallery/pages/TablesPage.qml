import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.qmlmodels
import org.noven.vantile.tableview

Page {
    id: page

    title: "Tables"

    ListModel {
        id: files

        ListElement { name: "Budget.ods"; size: 48; kind: "Spreadsheet" }
        ListElement { name: "Letter.odt"; size: 12; kind: "Text" }
        ListElement { name: "Holidays.jpg"; size: 2310; kind: "Picture" }
        ListElement { name: "Song.ogg"; size: 4120; kind: "Sound" }
        ListElement { name: "Notes.txt"; size: 2; kind: "Text" }
        ListElement { name: "Slides.odp"; size: 860; kind: "Presentation" }
    }

    // Puts a table's rows in the order of its sorted column (the header component whose role is
    // the table's sortRole), moving rows one by one so that a selection follows them.
    function sortRows(table, rowCount, valueAt, moveRow) {
        let column = -1
        for (let c = 0; c < table.headerComponents.length; ++c) {
            if (table.headerComponents[c].role === table.sortRole)
                column = c
        }
        if (column < 0)
            return
        const direction = table.sortOrder === Qt.DescendingOrder ? -1 : 1
        const compare = (a, b) => typeof a === "string" ? a.localeCompare(b) : a - b
        const order = []
        // Each place's row, by its number before the moves.
        const rows = []
        for (let row = 0; row < rowCount; ++row) {
            order.push({ row: row, value: valueAt(row, column) })
            rows.push(row)
        }
        order.sort((a, b) => direction * compare(a.value, b.value) || a.row - b.row)
        for (let target = 0; target < order.length; ++target) {
            const from = rows.indexOf(order[target].row)
            if (from === target)
                continue
            moveRow(from, target)
            rows.splice(target, 0, rows.splice(from, 1)[0])
        }
    }

    function sortFiles() {
        page.sortRows(listTable, files.count, (row, column) => files.get(row)[listTable.headerComponents[column].textRole],
                      (from, to) => files.move(from, to, 1))
    }

    function sortPlanets() {
        page.sortRows(modelTable, planets.rowCount, (row, column) => planets.data(planets.index(row, column), "display"),
                      (from, to) => planets.moveRow(from, to, 1))
    }

    TableModel {
        id: planets

        TableModelColumn { display: "name" }
        TableModelColumn { display: "moons" }
        TableModelColumn { display: "distance" }

        rows: [
            { name: "Mercury", moons: 0, distance: 0.39 },
            { name: "Venus", moons: 0, distance: 0.72 },
            { name: "Earth", moons: 1, distance: 1 },
            { name: "Mars", moons: 2, distance: 1.52 },
            { name: "Jupiter", moons: 95, distance: 5.2 },
            { name: "Saturn", moons: 146, distance: 9.54 },
        ]
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        Label {
            text: "List table: click a header to sort, drag Name or Size to move it, drag a header's right edge to resize; Ctrl and Shift select rows"
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }

        ListTableView {
            id: listTable

            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: files
            sortRole: Qt.UserRole + 1
            onColumnClicked: (column, headerComponent) => {
                if (sortRole === headerComponent.role)
                    sortOrder = sortOrder === Qt.AscendingOrder ? Qt.DescendingOrder : Qt.AscendingOrder
                sortRole = headerComponent.role
            }
            // The table shows which column is sorted; the rows are put in order here.
            onSortRoleChanged: page.sortFiles()
            onSortOrderChanged: page.sortFiles()
            Component.onCompleted: page.sortFiles()

            HeaderComponent { id: nameColumn; title: "Name"; textRole: "name"; role: Qt.UserRole; width: 200; draggable: true }
            HeaderComponent { id: sizeColumn; title: "Size (kB)"; textRole: "size"; role: Qt.UserRole + 1; width: 120; draggable: true }
            HeaderComponent { id: kindColumn; title: "Kind"; textRole: "kind"; role: Qt.UserRole + 2; width: 160; resizable: false }

            headerComponents: [nameColumn, sizeColumn, kindColumn]
        }

        Label {
            text: "Model table: click a header to sort; click, Ctrl-click, Shift-click or drag over cells"
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }

        NTableView {
            id: modelTable

            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: planets
            compact: false
            onColumnClicked: (column, headerComponent) => {
                if (sortRole === headerComponent.role)
                    sortOrder = sortOrder === Qt.AscendingOrder ? Qt.DescendingOrder : Qt.AscendingOrder
                sortRole = headerComponent.role
            }
            onSortRoleChanged: page.sortPlanets()
            onSortOrderChanged: page.sortPlanets()

            HeaderComponent { id: planetColumn; title: "Planet"; role: Qt.UserRole; width: 160 }
            HeaderComponent { id: moonsColumn; title: "Moons"; role: Qt.UserRole + 1; width: 100 }
            HeaderComponent { id: distanceColumn; title: "Distance (AU)"; role: Qt.UserRole + 2; width: 140 }

            headerComponents: [planetColumn, moonsColumn, distanceColumn]
        }
    }
}
