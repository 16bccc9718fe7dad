import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The same page from plain Qt Quick Controls.
Page {
    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: parent.width
            spacing: 0

            Repeater {
                model: 5

                Frame {
                    id: card
                    required property int index
                    Layout.fillWidth: true

                    ColumnLayout {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        spacing: 0

                        Repeater {
                            model: 6

                            ItemDelegate {
                                required property int index
                                Layout.fillWidth: true
                                focusPolicy: Qt.NoFocus
                                contentItem: ColumnLayout {
                                    spacing: 0
                                    Label {
                                        text: "Row " + (card.index * 6 + index)
                                        elide: Text.ElideRight
                                        Layout.fillWidth: true
                                    }
                                    Label {
                                        text: "Description of the row"
                                        wrapMode: Text.Wrap
                                        Layout.fillWidth: true
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
