pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.noven.vantile.private
import org.noven.vantile.gallery

Page {
    id: page

    title: I18n.i18nc("@title", "Name utilities")

    component NameAvatar: Rectangle {
        id: avatar

        required property string name
        readonly property bool unsuitable: GalleryNameUtils.isStringUnsuitableForInitials(name)

        implicitWidth: 48
        implicitHeight: implicitWidth
        radius: width / 2
        color: GalleryNameUtils.colorsFromString(name)

        Label {
            anchors.centerIn: parent
            visible: !avatar.unsuitable
            text: GalleryNameUtils.initialsFromString(avatar.name)
            color: "white"
            font.pixelSize: avatar.height * 0.4
            font.bold: true
        }

        // A plain silhouette where initials would not read well.
        Item {
            anchors.fill: parent
            visible: avatar.unsuitable

            Rectangle {
                x: (parent.width - width) / 2
                y: parent.height * 0.18
                width: parent.width * 0.34
                height: width
                radius: width / 2
                color: "white"
            }
            Rectangle {
                x: (parent.width - width) / 2
                y: parent.height * 0.58
                width: parent.width * 0.6
                height: parent.height * 0.3
                radius: height / 2
                color: "white"
            }
        }
    }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: parent.width
            spacing: 16

            Label {
                Layout.fillWidth: true
                Layout.topMargin: 16
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                wrapMode: Text.WordWrap
                text: I18n.i18nc("@info", "Avatars show the initials of a name on a colour from the palette of the current control style. Names without sensible initials get a silhouette.")
            }

            RowLayout {
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                spacing: 16

                NameAvatar {
                    name: nameField.text
                    implicitWidth: 96
                }

                ColumnLayout {
                    Layout.fillWidth: true

                    TextField {
                        id: nameField
                        objectName: "nameField"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 320
                        text: "Ada Lovelace"
                        placeholderText: I18n.i18nc("@info:placeholder", "Type a name")
                    }
                    Label {
                        text: I18n.i18nc("@label", "Initials: %1", GalleryNameUtils.initialsFromString(nameField.text))
                    }
                    Label {
                        text: GalleryNameUtils.isStringUnsuitableForInitials(nameField.text)
                            ? I18n.i18nc("@label", "Shown as a silhouette")
                            : I18n.i18nc("@label", "Shown with initials")
                    }
                    Label {
                        text: I18n.i18nc("@label", "Colour: %1", GalleryNameUtils.colorsFromString(nameField.text))
                    }
                }
            }

            Label {
                Layout.leftMargin: 16
                text: I18n.i18nc("@title:group", "Examples")
                font.bold: true
            }

            Flow {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 16
                spacing: 12

                Repeater {
                    model: ["John Doe", "john", "John Ronald Tolkien", "John Doe (work)", "#general", "@alice",
                        "\u00C9mile Zola", "\u6BDB\u6CFD\u4E1C", "\uAE40\uBBFC\uC900", "\u0391\u03BB\u03AD\u03BE\u03B1\u03BD\u03B4\u03C1\u03BF\u03C2",
                        "\u0391\u03BB\u03AD\u03BE\u03B1\u03BD\u03B4\u03C1\u03BF\u03C2 \u03A0", "12345", "R2D2", ""]

                    delegate: ItemDelegate {
                        id: example

                        required property string modelData

                        width: 240
                        onClicked: nameField.text = modelData

                        contentItem: RowLayout {
                            spacing: 8

                            NameAvatar {
                                name: example.modelData
                            }
                            Label {
                                Layout.fillWidth: true
                                elide: Text.ElideRight
                                text: example.modelData.length > 0 ? example.modelData : I18n.i18nc("@item", "(empty name)")
                            }
                        }
                    }
                }
            }
        }
    }
}
