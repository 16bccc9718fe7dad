pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera

// One row of a list table: a cell per column of the table's column model. The table is
// reached by name (root) from the document that creates the row.
QQC2.ItemDelegate {
    id: row

    required property var model
    required property int index
    property bool alternatingRows: false

    padding: 0
    horizontalPadding: 0
    verticalPadding: 0
    Accessible.role: Accessible.Row

    // Whether the row takes the alternate background; a row handed to another number often
    // keeps it, and then its colour is not worked out again.
    readonly property bool __alternate: row.alternatingRows && row.index % 2 === 1
    // The keyboard modifiers held when the pointer was last pressed on the row.
    property int __pressModifiers: Qt.NoModifier

    // Takes the modifiers of a press and lets it through to the delegate below.
    MouseArea {
        anchors.fill: parent
        z: 1
        onPressed: mouse => {
            row.__pressModifiers = mouse.modifiers
            mouse.accepted = false
        }
    }

    onClicked: row.forceActiveFocus(Qt.MouseFocusReason)

    background: Rectangle {
        color: row.enabled && (row.down || row.highlighted) ? Tessera.Theme.highlightColor
             : row.enabled && row.hovered && !Tessera.Settings.isMobile ? Qt.alpha(Tessera.Theme.hoverColor, 0.3)
             : row.__alternate ? Tessera.Theme.alternateBackgroundColor
             : "transparent"
    }

    contentItem: Row {
        // The cells run as the header's titles do: Qt's header view, like its table view, lays
        // out its columns from the left in either layout direction. What a cell shows still
        // follows the direction.
        LayoutMirroring.enabled: false
        spacing: 0

        Repeater {
            model: root.__columnModel

            ListCellDelegate {
                implicitWidth: model && model.headerComponent ? model.headerComponent.width : 0
                implicitHeight: root.__rowHeight
                entry: row.model
                rowIndex: row.index
            }
        }
    }
}
