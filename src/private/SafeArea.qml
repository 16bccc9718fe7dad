pragma Singleton

import QtQml

// Stands in for the SafeArea attached type of Qt 6.9, which Qt 6.4 lacks. Desktop systems
// have no window insets, so every margin is 0. With a newer Qt the documents that read
// SafeArea.margins here read the attached <item>.SafeArea.margins instead, and this goes.
QtObject {
    component Margins: QtObject {
        readonly property real top: 0
        readonly property real left: 0
        readonly property real right: 0
        readonly property real bottom: 0
    }

    readonly property Margins margins: Margins {}
}
