import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.noven.vantile.delegates

Page {
    id: page

    title: "Delegates"

    ButtonGroup {
        id: radioGroup
    }

    ListModel {
        id: messages
        ListElement { title: "Welcome"; subtitle: "Getting started with the gallery"; iconName: "mail-unread"; unread: true }
        ListElement { title: "Release notes"; subtitle: "What changed in this version"; iconName: "documentinfo"; unread: false }
        ListElement { title: "Meeting"; subtitle: "Tomorrow at ten"; iconName: "view-calendar"; unread: true }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        ListView {
            id: list

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            clip: true
            currentIndex: 0
            model: 3
            // The radio rows of all delegates form one group; they find it on their view.
            ButtonGroup.group: radioGroup

            header: Label {
                padding: 6
                text: "ListView"
                font.bold: true
            }

            delegate: Column {
                id: section

                required property int index

                width: ListView.view.width

                RoundedItemDelegate {
                    listView: section.ListView
                    text: "Rounded item " + (section.index + 1)
                    icon.name: "folder"
                    onClicked: section.ListView.view.currentIndex = section.index
                }

                RoundedItemDelegate {
                    id: subtitleRow

                    listView: ({ view: section.ListView.view, isCurrentItem: false })
                    text: "With a subtitle"
                    icon.name: "document-open"
                    contentItem: SubtitleContentItem {
                        itemDelegate: subtitleRow
                        subtitle: "Second line of row " + (section.index + 1)
                    }
                }

                CheckDelegate {
                    listView: ({ view: section.ListView.view, isCurrentItem: false })
                    text: "Check row " + (section.index + 1)
                    checked: section.index === 0
                }

                RadioDelegate {
                    listView: ({ view: section.ListView.view, isCurrentItem: false })
                    text: "Radio row " + (section.index + 1)
                    ButtonGroup.group: section.ListView.view.ButtonGroup.group
                    checked: section.index === 1
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            spacing: 6

            GridView {
                id: grid

                Layout.fillWidth: true
                Layout.preferredHeight: 280
                clip: true
                cellWidth: Math.floor(width / 2)
                cellHeight: 72
                currentIndex: 1
                model: 6

                header: Label {
                    padding: 6
                    text: "GridView"
                    font.bold: true
                }

                delegate: RoundedItemDelegate {
                    id: cell

                    required property int index

                    text: "Cell " + (index + 1)
                    icon.name: "folder-pictures"
                    contentItem: SubtitleContentItem {
                        itemDelegate: cell
                        subtitle: cell.index % 2 ? "Odd cell" : "Even cell"
                    }
                    onClicked: cell.GridView.view.currentIndex = cell.index
                }
            }

            Label {
                text: "IndicatorItemDelegate"
                font.bold: true
            }

            ListView {
                id: inbox

                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                currentIndex: -1
                model: messages
                delegate: IndicatorItemDelegate {
                    id: message

                    required property string title
                    required property string subtitle
                    required property string iconName

                    text: title
                    icon.name: iconName
                    contentItem: SubtitleContentItem {
                        itemDelegate: message
                        subtitle: message.subtitle
                    }
                    onClicked: message.ListView.view.model.setProperty(message.index, "unread", !message.unread)
                }
            }
        }
    }
}
