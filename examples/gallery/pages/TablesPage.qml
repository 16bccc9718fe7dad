import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.qmlmodels
import org.noven.vantile.tableview

Page {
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

            HeaderComponent { id: nameColumn; title: "Name"; textRole: "name"; role: Qt.UserRole; width: 200; draggable: true }
            HeaderComponent { id: sizeColumn; title: "Size (kB)"; textRole: "size"; role: Qt.UserRole + 1; width: 120; draggable: true }
            HeaderComponent { id: kindColumn; title: "Kind"; textRole: "kind"; role: Qt.UserRole + 2; width: 160; resizable: false }

            headerComponents: [nameColumn, sizeColumn, kindColumn]
        }

        Label {
            text: "Model table: click, Ctrl-click, Shift-click or drag over cells"
            Layout.fillWidth: true
        }

        NTableView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: planets
            compact: false

            HeaderComponent { id: planetColumn; title: "Planet"; width: 160 }
            HeaderComponent { id: moonsColumn; title: "Moons"; width: 100 }
            HeaderComponent { id: distanceColumn; title: "Distance (AU)"; width: 140 }

            headerComponents: [planetColumn, moonsColumn, distanceColumn]
        }
    }
}
