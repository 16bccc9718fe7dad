import QtQuick

// The shadow of a ShadowedRectangle: how far it spreads beyond the rectangle and where.
QtObject {
    property real size: 0
    property real xOffset: 0
    property real yOffset: 0
    property color color: "black"
}
