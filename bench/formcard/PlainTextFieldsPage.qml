import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The same card from plain Qt Quick Controls: 30 label and text field pairs.
Page {
    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        Frame {
            width: parent.width

            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right

                Repeater {
                    model: 30

                    ColumnLayout {
                        required property int index
                        Layout.fillWidth: true

                        Label {
                            text: "Field " + index
                            Layout.fillWidth: true
                        }
                        TextField {
                            Layout.fillWidth: true
                        }
                    }
                }
            }
        }
    }
}
