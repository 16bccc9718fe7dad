pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T

// A row of mutually exclusive options, one per action. The style supplies the option button
// through _delegate (a RadioSelectorButton) and draws the selection behind _checkedButton.
T.Control {
    id: control

    property list<T.Action> actions
    property bool consistentWidth: false
    property int selectedIndex: actions.length > 0 ? 0 : -1

    property Component _delegate: null
    readonly property alias _checkedButton: buttonGroup.checkedButton

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    Layout.fillWidth: consistentWidth
    Layout.minimumWidth: implicitWidth

    onSelectedIndexChanged: {
        buttonGroup.checkedButton = selectedIndex >= 0 && selectedIndex < repeater.count
            ? repeater.itemAt(selectedIndex) as T.AbstractButton : null;
    }

    // Held by a property of its own, so that the selection code can name its parts.
    readonly property RowLayout _row: RowLayout {
        id: row

        spacing: control.spacing

        Repeater {
            id: repeater
            model: control.actions
            delegate: control._delegate
            onItemAdded: (index, item) => uniformCellSizes.apply(item)
        }

        // Qt 6.4 has no RowLayout.uniformCellSizes (6.6): while consistentWidth is set, every
        // option prefers the width of the widest one and takes its share of the row.
        QtObject {
            id: uniformCellSizes

            readonly property real cellWidth: {
                let widest = 0;
                for (let i = 0; i < repeater.count; ++i) {
                    const item = repeater.itemAt(i);
                    if (item && item.visible) {
                        widest = Math.max(widest, item.implicitWidth);
                    }
                }
                return widest;
            }

            function apply(item: Item) {
                item.Layout.preferredWidth = Qt.binding(() => control.consistentWidth ? cellWidth : -1);
            }
        }
    }

    contentItem: _row

    QQC2.ButtonGroup {
        id: buttonGroup
        buttons: Array.prototype.filter.call(row.children, child => child instanceof T.AbstractButton)
    }
}
