import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.statefulapp
import org.noven.vantile.statefulapp.labs as Labs

Page {
    id: page

    title: "Stateful window"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: "A stateful window remembers its size under its window name and answers its "
                  + "application: Ctrl+Alt+I opens the command bar, the Settings menu the shortcuts "
                  + "editor, the Help menu the about pages. Its menu bar merges the menus of two "
                  + "collections; the same menus go to the platform's native menu bar where there is one."
        }

        Button {
            text: "Open a stateful window"
            icon.name: "window-new"
            onClicked: (windowComponent.createObject(page) as StatefulWindow).show()
        }

        Item {
            Layout.fillHeight: true
        }
    }

    Component {
        id: windowComponent

        StatefulWindow {
            id: window

            windowName: "GalleryStatefulWindow"
            title: "Stateful window"
            width: 640
            height: 480
            application: application

            menuBar: ActionMenuBar {
                application: application
            }

            Labs.NativeMenuBar {
                application: application
            }

            onClosing: destroy()

            Application {
                id: application
            }

            ActionCollection {
                name: "gallery_window_documents"
                text: "Documents"
                application: application

                ActionData {
                    name: "gallery_window_export"
                    text: "Export"
                    icon.name: "document-export"
                    defaultShortcut: "Ctrl+Alt+E"
                    onTriggered: status.text = "Exported"
                }
                ActionData {
                    name: "gallery_window_print"
                    text: "Print Preview"
                    icon.name: "document-print-preview"
                    onTriggered: status.text = "Print preview"
                }
                ActionData {
                    name: "gallery_window_zoom_in"
                    text: "Zoom In"
                    icon.name: "zoom-in"
                    onTriggered: status.text = "Zoomed in"
                }
                ActionData {
                    name: "gallery_window_zoom_out"
                    text: "Zoom Out"
                    icon.name: "zoom-out"
                    onTriggered: status.text = "Zoomed out"
                }

                menus: [
                    ActionMenu {
                        name: "file"
                        ActionMenu.Separator {}
                        ActionMenu.Action { name: "gallery_window_export" }
                        ActionMenu.Action { name: "gallery_window_print" }
                    },
                    ActionMenu {
                        id: viewMenu
                        name: "view"
                        text: "View"
                        // Submenus go into menus; children are the menu's own entries.
                        menus: [
                            ActionMenu {
                                name: "zoom"
                                text: "Zoom"
                                iconName: "zoom"
                                ActionMenu.Action { name: "gallery_window_zoom_in" }
                                ActionMenu.Action { name: "gallery_window_zoom_out" }
                            }
                        ]
                    }
                ]
            }

            pageStack.initialPage: Tessera.ScrollablePage {
                title: "Documents"

                ColumnLayout {
                    Label {
                        id: status
                        text: "Use the menus, or right-click for the View menu."
                    }
                    Button {
                        text: "Shortcuts…"
                        onClicked: application.shortcutsEditorAction()
                    }
                    Button {
                        text: "About…"
                        onClicked: application.openAboutPage()
                    }
                }

                TapHandler {
                    acceptedButtons: Qt.RightButton
                    onTapped: (eventPoint) => viewPopup.popup()
                }

                ActionMenuPopup {
                    id: viewPopup
                    menu: viewMenu
                }
            }
        }
    }
}
