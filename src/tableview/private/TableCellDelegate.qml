pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera

// One cell of a model table: loads the itemDelegate of the header component at its column
// in the table's column model (mirrored by __columnComponents, reached by name from the
// creating document).
QQC2.ItemDelegate {
    id: cell

    required property int row
    required property int column
    required property var index
    required property bool current
    required property bool selected
    required property var model

    // The table's header components by position (__columnComponents, reached by name like the
    // column model they mirror), taken again only when the columns are rebuilt or moved: a cell
    // handed to another column then looks its component up without a search by name.
    readonly property var __headerComponents: __columnComponents
    // The table's one base delegate, taken once.
    readonly property Component __tableBaseDelegate: __sharedBaseDelegate
    readonly property AbstractHeaderComponent headerComponent: cell.__headerComponents[cell.column] || null

    highlighted: cell.selected
    // As wide as the column will be: the view sizes a column it is still loading from its
    // cells, and a cell that keeps its width does not lay its text out again when the column's
    // width arrives. A column without a width of its own leaves the cell its content's width.
    implicitWidth: cell.headerComponent && cell.headerComponent.width > 0
                   ? cell.headerComponent.width
                   : Math.max(cell.implicitBackgroundWidth + cell.leftInset + cell.rightInset,
                              cell.implicitContentWidth + cell.leftPadding + cell.rightPadding)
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
        // The cell's model read once: a reused cell evaluates this for every row it shows.
        readonly property var modelData: {
            const model = cell.model
            if (!model)
                return undefined
            return model.display ?? (cell.headerComponent ? model[cell.headerComponent.textRole] : undefined)
        }
        readonly property alias index: cell.index
        readonly property alias row: cell.row
        readonly property alias column: cell.column
        readonly property alias model: cell.model

        sourceComponent: !cell.headerComponent ? null
                         : cell.headerComponent.itemDelegate === cell.headerComponent.__baseDelegate ? cell.__tableBaseDelegate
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
