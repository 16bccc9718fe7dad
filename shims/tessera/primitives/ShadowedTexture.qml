import QtQuick

// Shows its source texture as it is (usable as a layer effect); the rounding is not drawn.
ShaderEffect {
    property var source
    property real radius: 0
    property color color: "transparent"
}
