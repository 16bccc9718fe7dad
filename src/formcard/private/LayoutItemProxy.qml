import QtQuick
import QtQuick.Layouts

// Stands in for Qt Quick Layouts' LayoutItemProxy (Qt 6.6): takes the room of its target in a
// layout while the target stays in its own parent and is laid over this item. Taking the target
// in as a child instead would hide it with this item for good: a hidden target would read
// itself as hidden inside the hidden proxy and never show again.
Item {
    id: proxy

    property Item target: null
    // Parent of a target that has none of its own: somewhere outside the layout.
    property Item host: null

    readonly property bool _shown: target !== null && target.visible

    // The target's geometry in its parent's coordinates. Reads every ancestor's position, so
    // that it follows any move of the layouts in between.
    readonly property point _origin: {
        if (!target || !target.parent) {
            return Qt.point(0, 0);
        }
        let x = 0;
        let y = 0;
        let item = proxy;
        for (; item && item !== target.parent; item = item.parent) {
            x += item.x;
            y += item.y;
        }
        return item ? Qt.point(x, y) : proxy.mapToItem(target.parent, 0, 0);
    }

    visible: _shown
    implicitWidth: _shown ? target.implicitWidth : 0
    implicitHeight: _shown ? target.implicitHeight : 0

    Layout.leftMargin: target ? target.Layout.leftMargin : 0
    Layout.rightMargin: target ? target.Layout.rightMargin : 0
    Layout.topMargin: target ? target.Layout.topMargin : 0
    Layout.bottomMargin: target ? target.Layout.bottomMargin : 0
    Layout.fillWidth: target ? target.Layout.fillWidth : false
    Layout.fillHeight: target ? target.Layout.fillHeight : false
    Layout.alignment: target ? target.Layout.alignment : 0

    function _adopt() {
        if (target && !target.parent) {
            target.parent = host;
        }
    }

    onTargetChanged: _adopt()
    onHostChanged: _adopt()

    Binding {
        target: proxy.target
        when: proxy.target !== null
        property: "x"
        value: proxy._origin.x
        restoreMode: Binding.RestoreNone
    }

    Binding {
        target: proxy.target
        when: proxy.target !== null
        property: "y"
        value: proxy._origin.y
        restoreMode: Binding.RestoreNone
    }

    Binding {
        target: proxy.target
        when: proxy.target !== null
        property: "width"
        value: proxy.width
        restoreMode: Binding.RestoreNone
    }

    Binding {
        target: proxy.target
        when: proxy.target !== null
        property: "height"
        value: proxy.height
        restoreMode: Binding.RestoreNone
    }
}
