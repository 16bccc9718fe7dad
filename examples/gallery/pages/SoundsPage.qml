pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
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
                enabled: !pickerLoader.active
                onClicked: pickerLoader.active = true
            }
        }

        Label {
            text: pickerLoader.item ? "Chosen: " + (pickerLoader.item.selectedUrl || "nothing") : ""
            elide: Text.ElideMiddle
            Layout.fillWidth: true
        }

        Loader {
            id: pickerLoader

            active: false
            Layout.fillWidth: true
            Layout.fillHeight: true

            sourceComponent: SoundsPicker {
                clip: true
                notification: notificationSwitch.checked
            }
        }
    }
}
