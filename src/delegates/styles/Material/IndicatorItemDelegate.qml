import QtQuick
import QtQuick.Controls.Material as Material
import org.noven.tessera as Tessera
import org.noven.vantile.delegates as Delegates

Material.ItemDelegate {
    id: root

    required property int index
    required property bool unread
    property ListView listView: ListView.view as ListView
    // Computed for the application: this look draws no separator.
    readonly property bool showSeparator: listView !== null && index !== listView.count - 1

    width: listView ? listView.width : implicitWidth
    highlighted: ListView.isCurrentItem

    contentItem: Delegates.DefaultContentItem {
        itemDelegate: root
    }

    Rectangle {
        anchors {
            left: parent.left
            top: parent.top
            bottom: parent.bottom
            topMargin: 1
            bottomMargin: 1
        }
        width: Tessera.Units.smallSpacing
        visible: root.unread
        color: Tessera.Theme.highlightColor
    }
}
