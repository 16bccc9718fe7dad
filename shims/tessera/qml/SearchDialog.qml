import QtQuick
import org.noven.tessera
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// A pop-up with a search field over a list of results; emptyText shows when the list is
// empty.
QQC2.Popup {
    id: root

    property alias text: searchField.text
    property alias model: resultView.model
    property alias delegate: resultView.delegate
    property alias searchField: searchField
    property string emptyText

    modal: true
    focus: true
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 2 * Units.gridUnit, 30 * Units.gridUnit) : 30 * Units.gridUnit
    height: parent ? Math.min(parent.height - 2 * Units.gridUnit, 30 * Units.gridUnit) : 30 * Units.gridUnit
    padding: 0
    z: OverlayZStacking.z

    onOpened: searchField.forceActiveFocus()

    contentItem: ColumnLayout {
        spacing: 0

        SearchField {
            id: searchField
            Layout.fillWidth: true
            Layout.margins: Units.smallSpacing
            KeyNavigation.down: resultView
        }

        Separator {
            Layout.fillWidth: true
        }

        ListView {
            id: resultView
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            keyNavigationEnabled: true

            PlaceholderMessage {
                anchors.centerIn: parent
                width: parent.width - 2 * Units.gridUnit
                visible: resultView.count === 0
                text: root.emptyText
            }
        }
    }
}
