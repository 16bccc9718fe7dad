import QtQuick

// The border of a ShadowedRectangle, drawn inside its bounds.
QtObject {
    property real width: 0
    property color color: "black"
}
