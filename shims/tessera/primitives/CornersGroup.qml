import QtQuick

// Per-corner radii of a ShadowedRectangle; a negative radius follows the rectangle's radius.
QtObject {
    property real topLeftRadius: -1
    property real topRightRadius: -1
    property real bottomLeftRadius: -1
    property real bottomRightRadius: -1
}
