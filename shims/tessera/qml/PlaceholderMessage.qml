import QtQuick
import QtQuick.Layouts

// A centred message for empty views.
ColumnLayout {
    id: root

    property string text

    spacing: 0

    Heading {
        Layout.fillWidth: true
        level: 2
        text: root.text
        horizontalAlignment: Text.AlignHCenter
        opacity: 0.6
    }
}
