pragma ComponentBehavior: Bound

import QtQuick
import org.noven.tessera as Tessera

// The shared surface, actions and clickable margins of two joined floating buttons. The
// type built on it places the leading and trailing buttons over the surface and applies the
// margins to them as FloatingButton does.
Item {
    id: root

    property Tessera.Action leadingAction: null
    property Tessera.Action trailingAction: null

    property real margins: 0
    property real topMargin: margins
    property real leftMargin: margins
    property real rightMargin: margins
    property real bottomMargin: margins

    readonly property alias _background: surface

    property alias radius: surface.radius
    property alias color: surface.color
    property alias border: surface.border
    property alias corners: surface.corners
    property alias shadow: surface.shadow

    Tessera.ShadowedRectangle {
        id: surface
        anchors.fill: parent
    }
}
