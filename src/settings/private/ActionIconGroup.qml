import QtQuick

// The icon of a configuration module.
QtObject {
    // Theme icon name.
    property string name
    // Icon URL.
    property string source
    property int width
    property int height
    property color color: Qt.rgba(0, 0, 0, 0)
}
