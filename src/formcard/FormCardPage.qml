import QtQuick
import QtQuick.Layouts
import org.noven.tessera as Tessera

// Scrollable page of cards, headers and section texts. Keyboard focus moving through the
// form scrolls the focused row into view.
Tessera.ScrollablePage {
    id: root

    default property alias cards: internalLayout.children

    // Walks up from item's parent to the first ancestor for which predicate is true.
    function findAncestor(item, predicate) {
        let target = item.parent;
        while (target && !predicate(target)) {
            target = target.parent;
        }
        return target;
    }

    topPadding: 0
    leftPadding: 0
    rightPadding: 0

    // Held by a property: an object with ids inside cannot be a deferred assignment.
    background: _background
    readonly property Rectangle _background: Rectangle {
        Tessera.Theme.colorSet: Tessera.Theme.Window
        Tessera.Theme.inherit: false

        color: Tessera.ColorUtils.linearInterpolation(Tessera.Theme.backgroundColor, viewColors.backgroundColor, 0.5)

        Item {
            id: viewColors

            readonly property color backgroundColor: Tessera.Theme.backgroundColor

            Tessera.Theme.colorSet: Tessera.Theme.View
            Tessera.Theme.inherit: false
        }
    }

    ColumnLayout {
        id: internalLayout
        spacing: 0
    }

    Connections {
        target: root.Window.window

        function onActiveFocusItemChanged() {
            const item = root.Window.window.activeFocusItem;
            if (!item || !root.findAncestor(item, ancestor => ancestor === root)) {
                return;
            }
            const mapped = item.mapToItem(root.flickable.contentItem, 0, 0);
            root.ensureVisible(item, mapped.x - item.x, mapped.y - item.y);
        }
    }
}
