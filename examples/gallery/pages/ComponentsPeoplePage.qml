pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.private
import org.noven.vantile.components as Components

QQC2.Page {
    id: page

    title: I18n.i18nc("@title", "Avatars, banners and menus")

    // 1000 made-up names for the search pop-up.
    readonly property var names: {
        const first = ["Ada", "Bruno", "Chiara", "Dmitri", "Elif", "Farid", "Greta", "Hiro", "Ines", "Jonas",
                       "Kalinda", "Luca", "Mei", "Nadia", "Oskar", "Priya", "Quentin", "Rosa", "Sven", "Tala"];
        const last = ["Almeida", "Berg", "Castro", "Dubois", "Eriksen", "Fischer", "García", "Horvat", "Ito", "Jensen",
                      "Kowalski", "Lindqvist", "Moreau", "Novak", "Okafor", "Petrov", "Rossi", "Sato", "Tanaka", "Weber",
                      "Yilmaz", "Zhou", "Nakamura", "Silva", "Haddad", "Kim", "Olsen", "Popescu", "Quispe", "Varga",
                      "Abe", "Brandt", "Costa", "Dahl", "Engel", "Ferreira", "Gómez", "Hansen", "Ivanova", "Janssen",
                      "Keller", "López", "Meyer", "Nieminen", "Ortiz", "Park", "Ruiz", "Schmidt", "Torres", "Urban"];
        const result = [];
        for (let i = 0; i < 1000; ++i) {
            result.push(first[i % first.length] + " " + last[Math.floor(i / first.length) % last.length]);
        }
        return result;
    }

    Components.ConvergentContextMenu {
        id: rowMenu

        property string person

        // Dialog mode centres in the menu's parent item: the window's overlay.
        parent: QQC2.Overlay.overlay
        displayMode: modeSelector.selectedIndex

        headerContentItem: Tessera.Heading {
            level: 3
            text: rowMenu.person
        }

        QQC2.Action {
            text: I18n.i18nc("@action:inmenu", "&Message")
            icon.name: "mail-message-new"
        }
        QQC2.Action {
            text: I18n.i18nc("@action:inmenu", "Call")
            icon.name: "call-start"
        }
        Tessera.Action {
            separator: true
        }
        Tessera.Action {
            text: I18n.i18nc("@action:inmenu", "Share contact")
            icon.name: "document-share"

            Tessera.Action {
                text: I18n.i18nc("@action:inmenu", "By mail")
            }
            Tessera.Action {
                text: I18n.i18nc("@action:inmenu", "As a file")
            }
        }
        Tessera.Action {
            text: I18n.i18nc("@action:inmenu", "Favourite")
            checkable: true
            tooltip: I18n.i18nc("@info:tooltip", "Show this person first")
        }
    }

    QQC2.ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: parent.width
            spacing: Tessera.Units.largeSpacing

            Tessera.Heading {
                text: I18n.i18nc("@title:group", "Avatars")
                Layout.margins: Tessera.Units.largeSpacing
            }

            Flow {
                spacing: Tessera.Units.largeSpacing
                Layout.fillWidth: true
                Layout.leftMargin: Tessera.Units.largeSpacing

                Components.Avatar {
                    name: "Jane Doe"
                }
                Components.Avatar {
                    name: "李小龙"
                }
                Components.Avatar {
                    name: "Αλέξης"
                }
                Components.Avatar {
                    name: "Quinn"
                    initialsMode: Components.Avatar.InitialsMode.UseIcon
                }
                Components.Avatar {
                    name: ""
                    width: Tessera.Units.gridUnit * 4
                    height: width
                }
                Components.AvatarButton {
                    name: "Ana María Ortega"
                    implicitWidth: Tessera.Units.iconSizes.large + 2
                    implicitHeight: implicitWidth
                }
            }

            Tessera.Heading {
                text: I18n.i18nc("@title:group", "Banners")
                Layout.margins: Tessera.Units.largeSpacing
            }

            Repeater {
                model: [
                    { type: Tessera.MessageType.Information, title: "", text: I18n.i18n("A new version is available. See the <a href=\"https://example.org/notes\">release notes</a>.") },
                    { type: Tessera.MessageType.Positive, title: I18n.i18nc("@title", "Saved"), text: I18n.i18n("Your changes were saved.") },
                    { type: Tessera.MessageType.Warning, title: "", text: I18n.i18n("The disk is almost full.") },
                    { type: Tessera.MessageType.Error, title: I18n.i18nc("@title", "Could not connect"), text: I18n.i18n("The server did not answer.") },
                ]

                delegate: Components.Banner {
                    required property var modelData

                    Layout.fillWidth: true
                    Layout.leftMargin: Tessera.Units.largeSpacing
                    Layout.rightMargin: Tessera.Units.largeSpacing
                    visible: true
                    type: modelData.type
                    title: modelData.title
                    text: modelData.text
                    showCloseButton: true
                    actions: modelData.type === Tessera.MessageType.Error ? [retryAction] : []
                }
            }

            Tessera.Heading {
                text: I18n.i18nc("@title:group", "One context menu for many rows")
                Layout.margins: Tessera.Units.largeSpacing
            }

            Components.RadioSelector {
                id: modeSelector
                Layout.leftMargin: Tessera.Units.largeSpacing
                // The order of ConvergentContextMenu.DisplayMode.
                actions: [
                    QQC2.Action { text: I18n.i18nc("@option:radio", "Bottom drawer") },
                    QQC2.Action { text: I18n.i18nc("@option:radio", "Context menu") },
                    QQC2.Action { text: I18n.i18nc("@option:radio", "Dialog") }
                ]
                selectedIndex: Components.ConvergentContextMenu.DisplayMode.ContextMenu
            }

            Repeater {
                model: page.names.slice(0, 5)

                delegate: QQC2.ItemDelegate {
                    id: personRow

                    required property string modelData

                    text: modelData
                    Layout.fillWidth: true
                    Layout.leftMargin: Tessera.Units.largeSpacing
                    Layout.rightMargin: Tessera.Units.largeSpacing
                    onClicked: {
                        rowMenu.person = modelData;
                        rowMenu.popup(personRow, Qt.point(personRow.width / 2, personRow.height / 2));
                    }
                }
            }

            Tessera.Heading {
                text: I18n.i18nc("@title:group", "Search pop-up")
                Layout.margins: Tessera.Units.largeSpacing
            }

            Components.SearchPopupField {
                id: search

                Layout.leftMargin: Tessera.Units.largeSpacing
                Layout.preferredWidth: Tessera.Units.gridUnit * 20
                Layout.bottomMargin: Tessera.Units.gridUnit

                onAccepted: results.query = text.toLowerCase()

                ListView {
                    id: results

                    property string query

                    model: query.length > 0 ? page.names.filter(name => name.toLowerCase().indexOf(query) >= 0) : page.names
                    delegate: QQC2.ItemDelegate {
                        required property string modelData
                        width: ListView.view.width
                        text: modelData
                        onClicked: {
                            search.text = modelData;
                            search.popup.close();
                        }
                    }
                }
            }
        }
    }

    Tessera.Action {
        id: retryAction
        text: I18n.i18nc("@action:button", "Retry")
        icon.name: "view-refresh"
    }
}
