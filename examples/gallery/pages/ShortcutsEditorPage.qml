import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.statefulapp

Page {
    id: page

    title: "Shortcuts editor"

    Application {
        id: application
    }

    ActionCollection {
        name: "gallery_documents"
        text: "Documents"
        application: application

        ActionData {
            name: "gallery_documents_export"
            text: "&Export Document"
            icon.name: "document-export"
            defaultShortcut: "Ctrl+Alt+E"
        }
        ActionData {
            name: "gallery_documents_share"
            text: "Share Document"
            icon.name: "document-share"
            defaultShortcut: "Ctrl+Alt+S"
            defaultAlternateShortcut: "Ctrl+Alt+Shift+S"
        }
    }

    ActionCollection {
        name: "gallery_view"
        text: "View"
        application: application

        ActionData {
            name: "gallery_view_sidebar"
            text: "Show Sidebar"
            icon.name: "sidebar-show"
            defaultShortcut: "F9"
        }
        ActionData {
            name: "gallery_view_grid"
            text: "Grid Lines"
            icon.name: "view-grid"
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        ColumnLayout {
            Layout.preferredWidth: 340
            Layout.maximumWidth: 340
            Layout.fillWidth: false
            Layout.fillHeight: true
            spacing: 8

            Label {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: "The editor lists the configurable actions of the application's collections, "
                      + "standard actions included. A shortcut another action has is moved only after "
                      + "you agree; a standard shortcut such as Ctrl+C is refused."
            }

            Button {
                text: "Edit shortcuts…"
                icon.name: "configure-shortcuts"
                onClicked: layers.pushDialogLayer(editorComponent, {model: application.shortcutsModel})
            }

            GroupBox {
                Layout.fillWidth: true
                title: "A lone capture row"

                ColumnLayout {
                    anchors.fill: parent

                    KeySequenceItem {
                        id: loneItem
                        label: "Shortcut:"
                        onKeySequenceModified: modifiedLabel.count += 1
                    }

                    Switch {
                        text: "Modifiers alone"
                        checked: loneItem.modifierOnlyAllowed
                        onToggled: loneItem.modifierOnlyAllowed = checked
                    }
                    Switch {
                        text: "Keys without modifiers"
                        checked: loneItem.modifierlessAllowed
                        onToggled: loneItem.modifierlessAllowed = checked
                    }
                    Switch {
                        text: "Several key chords"
                        checked: loneItem.multiKeyShortcutsAllowed
                        onToggled: loneItem.multiKeyShortcutsAllowed = checked
                    }
                    Switch {
                        text: "Refuse standard shortcuts"
                        checked: true
                        onToggled: loneItem.checkForConflictsAgainst = checked
                                   ? KeySequenceHelper.StandardShortcuts | KeySequenceHelper.GlobalShortcuts
                                   : KeySequenceHelper.None
                    }
                    Switch {
                        text: "Clear button"
                        checked: loneItem.showClearButton
                        onToggled: loneItem.showClearButton = checked
                    }
                    Switch {
                        text: "Cancel button"
                        checked: loneItem.showCancelButton
                        onToggled: loneItem.showCancelButton = checked
                    }
                    Label {
                        id: modifiedLabel
                        property int count: 0
                        text: "Changed " + count + " times"
                    }
                }
            }
        }

        // Dialog layers of the editor open over this area.
        Tessera.PageRow {
            id: layers
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            initialPage: Tessera.ScrollablePage {
                title: "Application"
                Label {
                    wrapMode: Text.WordWrap
                    text: "Two collections, Documents and View, beside the application's own actions."
                }
            }
        }
    }

    Component {
        id: editorComponent
        ShortcutsEditor {}
    }
}
