pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.noven.tessera as Tessera
import org.noven.vantile.formcard as Form

// A card of form delegates: a column centred at the card's maximum width, with optional
// separators between the visible delegates. The style supplies the surface.
Item {
    id: root

    default property alias delegates: internalColumn.data

    property bool autoSeparators: false
    property real maximumWidth: Tessera.Units.gridUnit * 30

    property real padding: 0
    property real verticalPadding: padding
    property real horizontalPadding: padding
    property real topPadding: verticalPadding
    property real bottomPadding: verticalPadding
    property real leftPadding: horizontalPadding
    property real rightPadding: horizontalPadding

    readonly property bool cardWidthRestricted: width > maximumWidth
    readonly property list<Item> _visibleDelegates: internalColumn._visibleItems

    property alias _background: frame.background
    property real _borderWidth: 0
    property real _cornerRadius: 0
    property real _horizontalInset: 0

    // The visible delegate at index, or null. The separators ask here: Qt 6.4's compiled form
    // of a binding that reads an entry of this list found no delegate.
    function _visibleDelegateAt(index) {
        return _visibleDelegates[index] ?? null;
    }

    Layout.fillWidth: true

    implicitHeight: topPadding + bottomPadding + internalColumn.implicitHeight + 2 * _borderWidth
    // The side border, or the inset of a surface that keeps away from the sides: at this width
    // the delegates get at least their own implicit width.
    implicitWidth: visible ? leftPadding + rightPadding + internalColumn.implicitWidth + 2 * Math.max(_borderWidth, _horizontalInset) : 0

    T.Control {
        id: frame

        readonly property real sideMargin: sideMarginAt(root.width)

        // The left and right margin at a card width. The frame's place and width are worked out
        // from the card's width directly: anchoring both sides to margins that follow the width
        // would move one side and then the other, and lay out every row in between.
        function sideMarginAt(cardWidth: real): real {
            return cardWidth > root.maximumWidth
                ? Math.max(root._horizontalInset, Math.round((cardWidth - root.maximumWidth) / 2))
                : root._horizontalInset - root._borderWidth;
        }

        x: sideMarginAt(root.width)
        width: root.width - 2 * sideMarginAt(root.width)
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        Tessera.Theme.colorSet: Tessera.Theme.View
        Tessera.Theme.inherit: false

        leftPadding: root.leftPadding + root._borderWidth
        rightPadding: root.rightPadding + root._borderWidth
        topPadding: root.topPadding + root._borderWidth
        bottomPadding: root.bottomPadding + root._borderWidth

        // Set through an alias: assigned at once, so that its parts can be named.
        property alias __content: frame.contentItem
        __content: ColumnLayout {
            id: internalColumn

            // What a delegate reads from its parent to round its outer corners.
            readonly property real _cornerRadius: root._cornerRadius
            // Set once the card is complete with the delegates it was declared with: these are
            // then counted once, instead of once per delegate added and per height it passes
            // through while the card is being built.
            property bool _complete: false
            // One character per visible child, "1" for a child with a height. Every height change
            // of a delegate re-evaluates this; as long as no delegate empties or fills up, the text
            // stays the same and the list below, with all that follows it, is left alone.
            readonly property string _nonEmptyMask: {
                if (!_complete) {
                    return "";
                }
                const items = visibleChildren;
                let mask = "";
                for (let i = 0; i < items.length; ++i) {
                    mask += items[i].height !== 0 ? "1" : "0";
                }
                return mask;
            }
            readonly property list<Item> _visibleItems: {
                if (!_complete) {
                    return [];
                }
                const items = visibleChildren;
                const mask = _nonEmptyMask;
                // The mask follows a change of the children after this list: until then, the
                // heights are read here.
                const masked = mask.length === items.length;
                const result = [];
                for (let i = 0; i < items.length; ++i) {
                    if (masked ? mask[i] === "1" : items[i].height !== 0) {
                        result.push(items[i]);
                    }
                }
                return result;
            }
            readonly property Item _firstVisibleItem: _visibleItems.length > 0 ? _visibleItems[0] : null
            readonly property Item _lastVisibleItem: _visibleItems.length > 0 ? _visibleItems[_visibleItems.length - 1] : null

            Component.onCompleted: _complete = true

            spacing: root.autoSeparators && separatorRepeater.count > 0 && separatorRepeater.itemAt(0)
                ? separatorRepeater.itemAt(0).implicitHeight : 0
        }

        // Outside the column: the separators are never laid out or counted as delegates.
        Repeater {
            id: separatorRepeater

            model: root.autoSeparators ? Math.max(0, root._visibleDelegates.length - 1) : 0

            Form.FormDelegateSeparator {
                required property int index

                objectName: "automaticSeparator"
                above: root._visibleDelegateAt(index)
                below: root._visibleDelegateAt(index + 1)
                hMargins: Tessera.Units.largeSpacing

                x: internalColumn.x + hMargins
                width: Math.max(0, internalColumn.width - 2 * hMargins)
                height: implicitHeight
                y: above ? internalColumn.y + above.y + above.height + (internalColumn.spacing - height) / 2 : 0
            }
        }
    }
}
