pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.components as Components

QQC2.Page {
    id: page

    title: I18n.i18nc("@title", "Components")

    QQC2.ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: parent.width
            spacing: Tessera.Units.largeSpacing

            Tessera.Heading {
                text: I18n.i18nc("@title:group", "Bottom drawer")
                Layout.margins: Tessera.Units.largeSpacing
            }

            RowLayout {
                Layout.leftMargin: Tessera.Units.largeSpacing
                spacing: Tessera.Units.mediumSpacing

                QQC2.Button {
                    text: I18n.i18nc("@action:button", "Open with header")
                    onClicked: headerDrawer.open()
                }

                QQC2.Button {
                    text: I18n.i18nc("@action:button", "Open without header")
                    onClicked: plainDrawer.open()
                }
            }

            Tessera.Heading {
                text: I18n.i18nc("@title:group", "Dialog background")
                Layout.margins: Tessera.Units.largeSpacing
            }

            Item {
                implicitWidth: 320
                implicitHeight: 140
                Layout.leftMargin: Tessera.Units.gridUnit * 2

                Components.DialogRoundedBackground {
                    anchors.fill: parent
                }

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: Tessera.Units.largeSpacing * 2

                    Tessera.Heading {
                        level: 3
                        text: I18n.i18nc("@title", "Rounded and shadowed")
                    }

                    QQC2.Label {
                        text: I18n.i18n("Dialogs and pop-ups of the set sit on this background.")
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }
                }
            }

            Tessera.Heading {
                text: I18n.i18nc("@title:group", "Avatar colours")
                Layout.margins: Tessera.Units.largeSpacing
            }

            Flow {
                spacing: Tessera.Units.mediumSpacing
                Layout.fillWidth: true
                Layout.leftMargin: Tessera.Units.largeSpacing
                Layout.rightMargin: Tessera.Units.largeSpacing

                Repeater {
                    model: ["Jane Doe", "Quinn", "@river.song", "李小龙", "Ana María Ortega", "#general", "12.5", ""]

                    delegate: ColumnLayout {
                        id: entry

                        required property string modelData

                        width: Tessera.Units.gridUnit * 5
                        spacing: Tessera.Units.smallSpacing

                        Rectangle {
                            implicitWidth: Tessera.Units.gridUnit * 3
                            implicitHeight: implicitWidth
                            radius: width / 2
                            color: Components.NameUtils.colorsFromString(entry.modelData)
                            Layout.alignment: Qt.AlignHCenter

                            QQC2.Label {
                                anchors.centerIn: parent
                                visible: !Components.NameUtils.isStringUnsuitableForInitials(entry.modelData)
                                text: Components.NameUtils.initialsFromString(entry.modelData)
                                color: "white"
                                font.bold: true
                            }
                        }

                        QQC2.Label {
                            text: entry.modelData.length > 0 ? entry.modelData : I18n.i18nc("@info", "(no name)")
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignHCenter
                            Layout.fillWidth: true
                        }
                    }
                }
            }
        }
    }

    Components.BottomDrawer {
        id: headerDrawer

        headerContentItem: Tessera.Heading {
            level: 2
            text: I18n.i18nc("@title", "Share")
        }

        ColumnLayout {
            spacing: 0

            Repeater {
                model: [I18n.i18nc("@action", "Copy link"), I18n.i18nc("@action", "Send by mail"), I18n.i18nc("@action", "Print")]

                delegate: QQC2.ItemDelegate {
                    required property string modelData
                    text: modelData
                    Layout.fillWidth: true
                    onClicked: headerDrawer.close()
                }
            }
        }
    }

    Components.BottomDrawer {
        id: plainDrawer

        QQC2.Label {
            padding: Tessera.Units.gridUnit
            text: I18n.i18n("A drawer with a handle and its content only. Swipe it down or tap outside to close it.")
            wrapMode: Text.WordWrap
        }
    }
}
