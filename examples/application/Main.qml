import QtQuick
import org.noven.vantile.settings
import org.noven.vantile.statefulapp

StatefulWindow {
    id: root

    // How many notes New Note has made.
    property int notesCreated: 0
    readonly property ConfigurationView settings: settingsView

    function openSettings() {
        settingsView.open();
    }

    objectName: "notesWindow"
    windowName: "Main"
    title: "Notes"
    width: 720
    height: 540
    visible: true
    application: notesApplication

    // The menus of the application's collections; their entries carry the actions' shortcuts.
    menuBar: ActionMenuBar {
        application: notesApplication
    }

    pageStack.initialPage: NotePage {}

    Application {
        id: notesApplication

        configurationView: settingsView
    }

    ActionCollection {
        name: "notes"
        text: "Notes"
        application: notesApplication

        ActionData {
            name: "notes_new"
            text: "New Note"
            icon.name: "document-new"
            defaultShortcut: "Ctrl+Shift+N"
            onTriggered: root.notesCreated += 1
        }

        menus: [
            ActionMenu {
                name: "file"

                ActionMenu.Action {
                    name: "notes_new"
                }
            }
        ]
    }

    ConfigurationView {
        id: settingsView

        window: root
        modules: [
            ConfigurationModule {
                moduleId: "general"
                text: "General"
                icon.name: "preferences-system"
                page: () => generalSettingsPage
            },
            ShortcutsConfigurationModule {
                application: notesApplication
            }
        ]
    }

    Component {
        id: generalSettingsPage

        GeneralSettingsPage {}
    }
}
