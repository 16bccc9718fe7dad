pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.sounds

Page {
    title: "Sounds"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12

        RowLayout {
            Switch {
                id: notificationSwitch

                text: "Notification sounds"
                checked: true
            }
            // The player opens the audio system: made on demand only.
            Button {
                text: "List the sounds"
                enabled: !pickerHolder.picker
                onClicked: pickerHolder.picker = pickerComponent.createObject(pickerHolder) as SoundsPicker
            }
        }

        Label {
            text: pickerHolder.picker ? "Chosen: " + (pickerHolder.picker.selectedUrl || "nothing") : ""
            elide: Text.ElideMiddle
            Layout.fillWidth: true
        }

        // Holds the picker once made.
        Item {
            id: pickerHolder

            property SoundsPicker picker: null

            Layout.fillWidth: true
            Layout.fillHeight: true

            // Without the theme's files on the machine the list stays empty: say so.
            Tessera.PlaceholderMessage {
                objectName: "noSoundsMessage"
                anchors.centerIn: parent
                width: parent.width - 24
                visible: !!pickerHolder.picker && pickerHolder.picker.count === 0
                text: "No sounds found: the sound theme \u201C" + (pickerHolder.picker ? pickerHolder.picker.theme : "")
                      + "\u201D is not installed (Debian package sound-theme-freedesktop)."
            }
        }

        Component {
            id: pickerComponent

            SoundsPicker {
                anchors.fill: parent
                clip: true
                notification: notificationSwitch.checked
            }
        }
    }
}
