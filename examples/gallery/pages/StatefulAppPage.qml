import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.statefulapp

Page {
    id: page

    title: "Stateful application"

    property string lastTriggered: "nothing yet"

    Application {
        id: application
    }

    ActionContext {
        id: editingContext
        active: editingSwitch.checked
    }

    ActionCollection {
        id: galleryCollection

        name: "gallery"
        text: "Gallery"
        application: application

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
                      + "is disabled while the editing context is off. Shortcut changes are saved in "
                      + "the application's configuration and come back after a restart."
            }

            RowLayout {
                Layout.leftMargin: 12
                BoundButton { actionName: "gallery_greet" }
                BoundButton { actionName: "gallery_bold" }
                BoundButton { actionName: "gallery_erase" }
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
                title: "Shortcut of Greet"

                RowLayout {
                    anchors.fill: parent
                    TextField {
                        id: shortcutField
                        Layout.fillWidth: true
                        placeholderText: "Portable text, e.g. Ctrl+Shift+G"
                        // Declared actions register once the collection is complete.
                        Component.onCompleted: text = galleryCollection.action("gallery_greet").shortcut
                    }
                    Button {
                        text: "Apply and save"
                        onClicked: {
                            galleryCollection.action("gallery_greet").shortcut = shortcutField.text
                            application.shortcutsModel.save()
                        }
                    }
                    Button {
                        text: "Restore default"
                        onClicked: {
                            const model = application.shortcutsModel
                            for (let row = 0; row < model.rowCount(); ++row) {
                                if (model.data(model.index(row, 0)) === "Greet") {
                                    model.reset(row)
                                }
                            }
                            model.save()
                            shortcutField.text = galleryCollection.action("gallery_greet").shortcut
                        }
                    }
                }
            }
        }
    }
}
