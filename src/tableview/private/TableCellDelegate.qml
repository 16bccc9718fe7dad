pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera

// One cell of a model table: loads the itemDelegate of the header component at its column
// in the table's column model (__columnModel, reached by name from the creating document).
QQC2.ItemDelegate {
    id: cell

    required property int row
    required property int column
    required property var index
    required property bool current
    required property bool selected
    required property var model

    // Read again when the columns are rebuilt or moved (the revision counts both).
    readonly property AbstractHeaderComponent headerComponent: __columnRevision >= 0 && cell.column >= 0
                                                               && cell.column < __columnModel.count
                                                               ? __columnModel.get(cell.column).headerComponent : null

    highlighted: cell.selected
    Accessible.role: Accessible.Cell

    // The keyboard modifiers held when the pointer was last pressed on the cell.
    property int __pressModifiers: Qt.NoModifier

    // Takes the modifiers of a press and lets it through to the delegate below.
    MouseArea {
        anchors.fill: parent
        z: 1
        onPressed: mouse => {
            cell.__pressModifiers = mouse.modifiers
            mouse.accepted = false
        }
    }

    onClicked: cell.forceActiveFocus(Qt.MouseFocusReason)

    contentItem: Loader {
        readonly property var modelData: {
            const display = cell.model ? cell.model.display : undefined
            if (display !== undefined && display !== null)
                return display
            return cell.model && cell.headerComponent ? cell.model[cell.headerComponent.textRole] : undefined
        }
        readonly property var index: cell.index
        readonly property int row: cell.row
        readonly property int column: cell.column
        readonly property var model: cell.model

        sourceComponent: !cell.headerComponent ? null
                         : cell.headerComponent.itemDelegate === cell.headerComponent.__baseDelegate ? __sharedBaseDelegate
                         : cell.headerComponent.itemDelegate
    }

    // The current cell's frame.
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: Tessera.Theme.highlightColor
        visible: cell.current
    }
}
