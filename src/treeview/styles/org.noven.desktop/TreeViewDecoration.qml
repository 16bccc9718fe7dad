pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.noven.rowkit
import org.noven.lattice.private as Lattice

// Drawn by the desktop style's own branch indicator.
RowLayout {
    id: decoration

    required property T.ItemDelegate parentDelegate
    required property NDescendantsProxyModel model
    required property int index
    required property int nDescendantLevel
    required property var nDescendantHasSiblings
    required property bool nDescendantExpandable
    required property bool nDescendantExpanded

    anchors.topMargin: -parentDelegate.topPadding
    anchors.bottomMargin: -parentDelegate.bottomPadding

    Repeater {
        model: Math.max(decoration.nDescendantLevel - 1, 0)

        delegate: Lattice.StyleItem {
            id: branch

            required property int index

            Layout.preferredWidth: expander.width
            Layout.fillHeight: true

            elementType: "itembranchindicator"
            properties: {
                "isItem": false,
                "hasSibling": !!decoration.nDescendantHasSiblings[branch.index]
            }
        }
    }

    T.Button {
        id: expander

        Layout.preferredWidth: (contentItem as Lattice.StyleItem).pixelMetric("treeviewindentation")
        Layout.fillHeight: true

        enabled: decoration.nDescendantExpandable
        onClicked: {
            // Without a descendants model (another kind of list model) there is nothing to expand.
            if (decoration.model) {
                // The holder declares the index (a tree delegate's required model property).
                decoration.model.toggleChildren(Reflect.get(decoration.parentDelegate, "index"))
            }
        }

        contentItem: Lattice.StyleItem {
            control: expander
            hover: expander.hovered
            elementType: "itembranchindicator"
            on: decoration.nDescendantExpanded
            properties: {
                "isItem": true,
                "hasChildren": decoration.nDescendantExpandable,
                "hasSibling": !!decoration.nDescendantHasSiblings[decoration.nDescendantHasSiblings.length - 1]
            }
        }
    }
}
