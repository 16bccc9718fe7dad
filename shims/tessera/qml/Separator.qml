import QtQuick

// A thin line between blocks of content.
Rectangle {
    implicitWidth: 1
    implicitHeight: 1
    color: Qt.rgba(0.5, 0.5, 0.5, 0.4)
}
