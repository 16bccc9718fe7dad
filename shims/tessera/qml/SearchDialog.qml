import QtQuick
import org.noven.tessera
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// A pop-up with a search field over a list of results; emptyText shows when the list is
// empty. Return chooses the highlighted result, or the first while none is highlighted, as a
// click on it would.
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
    // The look's padding keeps the field and the list clear of a rounded background's corners.
    z: OverlayZStacking.z

    // The field holds the dialog's focus before the dialog shows: the dialog takes the keyboard
    // as it opens, so keys typed while a look's enter transition runs go into the search.
    onAboutToShow: searchField.focus = true

    // True when a result was there to choose.
    function __chooseCurrent() {
        if (resultView.count === 0) {
            return false
        }
        const item = resultView.itemAtIndex(resultView.currentIndex >= 0 ? resultView.currentIndex : 0)
        if (!item || typeof item.clicked !== "function") {
            return false
        }
        item.clicked()
        return true
    }

    contentItem: ColumnLayout {
        spacing: Units.smallSpacing

        SearchField {
            id: searchField
            Layout.fillWidth: true
            KeyNavigation.down: resultView
            Keys.onReturnPressed: event => event.accepted = root.__chooseCurrent()
            Keys.onEnterPressed: event => event.accepted = root.__chooseCurrent()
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
            Keys.onReturnPressed: event => event.accepted = root.__chooseCurrent()
            Keys.onEnterPressed: event => event.accepted = root.__chooseCurrent()

            PlaceholderMessage {
                anchors.centerIn: parent
                width: parent.width - 2 * Units.gridUnit
                visible: resultView.count === 0
                text: root.emptyText
            }
        }
    }
}
