import QtQuick
import QtQuick.Layouts
import org.noven.tessera as Tessera

// Line between two form delegates; it fades out while a neighbour shows feedback.
Tessera.Separator {
    id: root

    property Item above: _index > 0 ? _siblings[_index - 1] : null
    property Item below: _index !== -1 && _index < _siblings.length - 1 ? _siblings[_index + 1] : null
    property real hMargins: parent && Reflect.get(parent, "_internal_formcard_margins") ? Reflect.get(parent, "_internal_formcard_margins") : Tessera.Units.largeSpacing

    readonly property var _siblings: parent ? Array.from(parent.visibleChildren) : []
    readonly property int _index: visible ? _siblings.indexOf(root) : -1

    opacity: 0.5
    Layout.leftMargin: hMargins
    Layout.rightMargin: hMargins
    Layout.fillWidth: true

    states: State {
        name: "invisible"

        // Whether item shows feedback next to the separator.
        function isActive(item) {
            return !!item && !!item.background && item.background.visible && item.enabled
                && (!!item.visualFocus || !!item.pressed || (!!item.hovered && !Tessera.Settings.tabletMode));
        }

        when: isActive(root.above) || isActive(root.below)

        PropertyChanges {
            target: root
            opacity: 0
            hMargins: 0
        }
    }

    transitions: Transition {
        to: "invisible"
        reversible: true

        ParallelAnimation {
            NumberAnimation {
                property: "hMargins"
                duration: Tessera.Units.longDuration
                easing.type: Easing.InOutQuad
            }
            NumberAnimation {
                property: "opacity"
                duration: Tessera.Units.longDuration
                easing.type: Easing.InOutQuad
            }
        }
    }
}
