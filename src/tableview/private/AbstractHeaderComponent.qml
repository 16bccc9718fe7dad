import QtQuick
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera

// A column of a table: its title, the role its cells show, its width rules and the components
// that draw its header cell and its cells. Those components read what they show by name from
// the loader that creates them: modelData, and the position (index, or row and column).
QtObject {
    id: root

    // The column's current width; the list table writes its laid-out width back here.
    property real width: 0
    // The smallest width a user resize may give the column.
    property real minimumWidth: Tessera.Units.gridUnit * 2
    property string title
    // Name of the model role whose value the column's cells show.
    property string textRole
    // Role number of the column, compared with the table's sortRole.
    property int role: 0
    property bool visible: true
    property bool resizable: true
    property bool draggable: false
    property Component itemDelegate: root.__baseDelegate
    property Component headerDelegate: root.__baseDelegate
    // An extra item at the left of the header cell's content.
    property Component leading: null

    readonly property Component __baseDelegate: Component {
        QQC2.Label {
            id: label

            // An elided text under the pointer shows in full in a tool tip.
            readonly property bool __toolTipShown: label.truncated && hover.hovered

            // modelData comes from the loader that creates the label.
            text: String(modelData ?? "")
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            leftPadding: Tessera.Units.largeSpacing
            rightPadding: Tessera.Units.largeSpacing

            QQC2.ToolTip.delay: Tessera.Units.toolTipDelay

            // The tool tip's text follows the label's only while the tool tip shows: a cell that
            // a view reuses changes its text often and reads it for nothing else. The text is in
            // place before the tool tip is asked to show, since it takes its text then, and stays
            // while the tool tip fades out.
            on__ToolTipShownChanged: {
                if (label.__toolTipShown) {
                    label.QQC2.ToolTip.text = Qt.binding(() => label.text)
                    label.QQC2.ToolTip.visible = true
                } else {
                    label.QQC2.ToolTip.visible = false
                    label.QQC2.ToolTip.text = label.QQC2.ToolTip.text
                }
            }

            HoverHandler {
                id: hover
                // Only an elided text needs its tool tip.
                enabled: label.truncated
            }
        }
    }
}
