import QtQuick
import QtQuick.Controls as QQC2

// One cell of a list table row: loads its column's itemDelegate and offers it the row's
// value of the column's textRole.
QQC2.Control {
    id: cell

    // Position in the column model; model is that model's entry.
    required property int index
    required property var model
    // The row's model object and number, set by the row.
    property var entry
    property int rowIndex

    readonly property var __headerComponent: cell.model ? cell.model.headerComponent : null

    hoverEnabled: false
    Accessible.role: Accessible.Cell

    contentItem: Loader {
        readonly property var modelData: cell.entry && cell.__headerComponent ? cell.entry[cell.__headerComponent.textRole] : undefined
        readonly property alias model: cell.entry
        readonly property alias row: cell.rowIndex
        readonly property alias column: cell.index

        sourceComponent: cell.__headerComponent ? cell.__headerComponent.itemDelegate : null
    }
}
