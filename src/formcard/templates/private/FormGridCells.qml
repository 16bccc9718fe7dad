pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.formcard as Form

// The cells of a FormGridContainer: one per delegate, two to a row, each with the style's
// background; the last visible delegate of an odd count spans the row.
GridLayout {
    id: cells

    // What the cells show, handed over by the container (its delegates and visible delegates
    // as arrays): a typed reference to the container would make the two documents need each other.
    property var delegates: []
    property var visibleDelegates: []
    property bool cardWidthRestricted: false
    property real borderWidth: 0
    property real cornerRadius: 0
    property Component backgroundDelegate: null
    // The item the delegates are laid over: the container.
    property Item holder: null

    // A delegate of a cell was destroyed.
    signal delegateDestroyed()

    columns: 2
    columnSpacing: Tessera.Units.smallSpacing
    rowSpacing: Tessera.Units.smallSpacing

    Repeater {
        model: cells.delegates

        Item {
            id: cell

            // The entry as given: a cell never takes over another cell's delegate while the
            // list is replaced. Reads null once the delegate is destroyed.
            required property Item modelData
            readonly property Item delegateItem: modelData

            visible: delegateItem !== null && delegateItem.visible
            onDelegateItemChanged: {
                if (delegateItem === null) {
                    cells.delegateDestroyed();
                }
            }
            implicitWidth: delegateItem ? delegateItem.implicitWidth : 0
            implicitHeight: delegateItem ? delegateItem.implicitHeight : 0

            Layout.preferredWidth: Tessera.Units.gridUnit * 10
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.columnSpan: {
                const shown = cells.visibleDelegates;
                return shown.length % 2 === 1 && delegateItem !== null && shown[shown.length - 1] === delegateItem ? 2 : 1;
            }

            Loader {
                anchors.fill: parent
                anchors.leftMargin: cells.cardWidthRestricted ? 0 : -cells.borderWidth
                anchors.rightMargin: cells.cardWidthRestricted ? 0 : -cells.borderWidth
                sourceComponent: cells.backgroundDelegate
            }

            // Over the cell, not in it: a delegate inside a hidden cell would read itself as
            // hidden and never show again.
            Form.ContentItemLoader {
                // What the delegate's background reads to round all four corners.
                readonly property real _cornerRadius: cells.cornerRadius
                readonly property Item _firstVisibleItem: cell.delegateItem
                readonly property Item _lastVisibleItem: cell.delegateItem

                parent: cells.holder
                x: cells.x + cell.x + cells.borderWidth
                y: cells.y + cell.y + cells.borderWidth
                width: Math.max(0, cell.width - 2 * cells.borderWidth)
                height: Math.max(0, cell.height - 2 * cells.borderWidth)
                contentItem: cell.delegateItem
            }
        }
    }
}
