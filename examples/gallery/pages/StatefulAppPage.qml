pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.qmlmodels
import org.noven.tessera as Tessera
import org.noven.vantile.statefulapp

Page {
    id: page

    title: "Stateful application"

    property string lastTriggered: "nothing yet"
    // The command bar, made while it shows.
    property NQuickCommandBarPage commandBar: null

    Application {
        id: galleryApplication

        onOpenAboutPage: page.lastTriggered = "the about page request"
        onOpenAboutNovenPage: page.lastTriggered = "the about-the-maker page request"
        onShortcutsEditorAction: page.lastTriggered = "the shortcuts editor request"
        onOpenNCommandBarAction: {
            if (!page.commandBar) {
                page.commandBar = commandBarComponent.createObject(page) as NQuickCommandBarPage
                page.commandBar.open()
            }
        }
    }

    Component {
        id: commandBarComponent
        NQuickCommandBarPage {
            id: bar
            parent: page.Overlay.overlay
            application: galleryApplication
            onClosed: {
                page.commandBar = null
                bar.destroy()
            }
        }
    }

    // The configuration view: the Preferences action calls its open().
    Item {
        id: configurationView

        function open(initialPage) {
            configurationDialog.open()
        }

        Dialog {
            id: configurationDialog
            parent: page
            anchors.centerIn: parent
            // As wide as its text and buttons: the title elides, and a width taken from it would
            // follow its own eliding (a binding loop under Imagine, whose title bands elide).
            implicitWidth: Math.max(implicitContentWidth + leftPadding + rightPadding, implicitFooterWidth)
            title: "Settings"
            standardButtons: Dialog.Close
            Label {
                text: "The application's configuration view."
            }
        }
    }

    ActionContext {
        id: editingContext
        active: editingSwitch.checked
    }

    ActionCollection {
        id: galleryCollection

        name: "gallery"
        text: "Gallery"
        application: galleryApplication

        ActionData {
            name: "gallery_greet"
            text: "Greet"
            icon.name: "face-smile"
            defaultShortcut: "Ctrl+G"
            onTriggered: page.lastTriggered = text
        }
        ActionData {
            name: "gallery_bold"
            text: "Bold"
            icon.name: "format-text-bold"
            checkable: true
            defaultShortcut: "Ctrl+B"
            contexts: [editingContext]
            onTriggered: page.lastTriggered = text + (checked ? " on" : " off")
        }
        ActionData {
            name: "gallery_erase"
            text: "Erase"
            icon.name: "edit-clear"
            defaultShortcut: "Ctrl+E"
            contexts: [editingContext]
            contextVisible: false
            onTriggered: page.lastTriggered = text
        }

        // Entries that join the standard menus of the same names.
        menus: [
            ActionMenu {
                name: "file"
                ActionMenu.Separator {}
                ActionMenu.Action { name: "gallery_greet" }
            },
            ActionMenu {
                name: "settings"
            },
            ActionMenu {
                name: "help"
                ActionMenu.Action { name: "gallery_bold" }
                ActionMenu.Action { name: "gallery_erase" }
            }
        ]
    }

    // Each button shows a declared action through the attached binding, shortcut included.
    component BoundButton: Button {
        id: button
        required property string actionName
        action: Tessera.Action {
            ActionCollection.collection: "gallery"
            ActionCollection.action: button.actionName
        }
        ToolTip.visible: hovered
        ToolTip.text: action.shortcut ? "Shortcut: " + action.shortcut : "No shortcut"
    }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: parent.width
            spacing: 12

            Label {
                Layout.fillWidth: true
                Layout.margins: 12
                wrapMode: Text.WordWrap
                text: "Buttons bound to actions declared in an action collection. Bold hides and Erase "
                      + "is disabled while the editing context is off. Shortcuts changed below and saved "
                      + "come back after a restart."
            }

            RowLayout {
                Layout.leftMargin: 12
                BoundButton { actionName: "gallery_greet" }
                BoundButton { actionName: "gallery_bold" }
                BoundButton { actionName: "gallery_erase" }
            }

            Button {
                Layout.leftMargin: 12
                // The application's own command bar action, Ctrl+Alt+I by default.
                action: Tessera.Action {
                    ActionCollection.collection: "main"
                    ActionCollection.action: "open_ncommand_bar"
                }
            }

            Switch {
                id: editingSwitch
                Layout.leftMargin: 12
                text: "Editing context active"
                checked: true
            }

            Label {
                Layout.leftMargin: 12
                text: "Last triggered: " + page.lastTriggered
            }

            GroupBox {
                Layout.fillWidth: true
                Layout.margins: 12
                title: "Merged menus"

                ColumnLayout {
                    anchors.fill: parent

                    RowLayout {
                        spacing: 24
                        Repeater {
                            model: galleryCollection.menus
                            delegate: ColumnLayout {
                                id: menuColumn
                                required property var modelData
                                Layout.alignment: Qt.AlignTop
                                Label {
                                    text: menuColumn.modelData.name
                                    font.bold: true
                                }
                                Repeater {
                                    model: menuColumn.modelData.mergedItems
                                    delegate: DelegateChooser {
                                        role: "type"
                                        DelegateChoice {
                                            roleValue: "separator"
                                            MenuSeparator {}
                                        }
                                        // A hidden action keeps its place.
                                        DelegateChoice {
                                            Item {
                                                id: entry
                                                required property var modelData
                                                implicitWidth: entryButton.implicitWidth
                                                implicitHeight: entryButton.implicitHeight
                                                Button {
                                                    id: entryButton
                                                    anchors.fill: parent
                                                    flat: true
                                                    visible: entry.modelData.action.visible
                                                    text: entry.modelData.action.text.replace("&", "")
                                                    onClicked: entry.modelData.action.trigger()
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }

                    Switch {
                        text: "Configuration view set (adds Configure… to Settings)"
                        onToggled: galleryApplication.configurationView = checked ? configurationView : null
                    }
                }
            }

            GroupBox {
                Layout.fillWidth: true
                Layout.margins: 12
                title: "Command bar"

                ColumnLayout {
                    anchors.fill: parent

                    TextField {
                        id: commandSearch
                        Layout.fillWidth: true
                        placeholderText: "Search actions…"
                        onTextChanged: commandList.model.filterString = text
                        // Reading the model refreshes it with the actions present now.
                        onActiveFocusChanged: if (activeFocus) commandList.model = galleryApplication.actionsModel
                    }

                    ListView {
                        id: commandList
                        Layout.fillWidth: true
                        Layout.preferredHeight: 200
                        clip: true
                        delegate: ItemDelegate {
                            id: commandRow
                            required property string displayName
                            required property string shortcut
                            required property var qaction
                            width: ListView.view.width
                            contentItem: RowLayout {
                                Label {
                                    Layout.fillWidth: true
                                    text: commandRow.displayName
                                    elide: Text.ElideRight
                                }
                                Label {
                                    text: commandRow.shortcut
                                    opacity: 0.6
                                }
                            }
                            onClicked: qaction.trigger()
                        }
                    }
                }
            }

            GroupBox {
                Layout.fillWidth: true
                Layout.margins: 12
                title: "Shortcuts"

                ColumnLayout {
                    anchors.fill: parent

                    ListView {
                        id: shortcutList
                        Layout.fillWidth: true
                        Layout.preferredHeight: 260
                        clip: true
                        delegate: RowLayout {
                            id: shortcutRow
                            required property int index
                            required property string actionName
                            required property string shortcutDisplay
                            required property string collectionName
                            width: ListView.view.width
                            Label {
                                Layout.preferredWidth: 220
                                text: shortcutRow.collectionName + ": " + shortcutRow.actionName.replace("&", "")
                                elide: Text.ElideRight
                            }
                            Label {
                                Layout.fillWidth: true
                                text: shortcutRow.shortcutDisplay || "—"
                            }
                            TextField {
                                id: newShortcut
                                Layout.preferredWidth: 140
                                placeholderText: "New primary"
                            }
                            Button {
                                text: "Change"
                                onClicked: shortcutList.model.updateShortcut(shortcutRow.index, 0, newShortcut.text)
                            }
                            Button {
                                text: "Reset"
                                onClicked: shortcutList.model.reset(shortcutRow.index)
                            }
                        }
                    }

                    RowLayout {
                        Button {
                            text: "Save"
                            onClicked: shortcutList.model.save()
                        }
                        Button {
                            text: "Reset all"
                            onClicked: shortcutList.model.resetAll()
                        }
                    }
                }
            }
        }
    }

    Component.onCompleted: {
        // Declared actions are registered once their collection is complete.
        commandList.model = galleryApplication.actionsModel
        shortcutList.model = galleryApplication.shortcutsModel
    }
    // The page's actions go with it, and their rows with them: the list lets go of the model
    // first, rather than going with rows it has not yet taken out.
    Component.onDestruction: commandList.model = null
}
