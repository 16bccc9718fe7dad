import QtQuick
import QtQuick.Controls.Material as Material
import org.noven.vantile.delegates as Delegates
import "../../private/ViewPlacement.js" as ViewPlacement

Material.ItemDelegate {
    id: root

    property var listView: ListView
    property var gridView: GridView
    property bool dropAreaHovered: false

    width: ViewPlacement.width(listView, gridView, implicitWidth)
    height: ViewPlacement.height(gridView, implicitHeight)
    highlighted: ViewPlacement.isCurrentItem(listView, gridView)

    contentItem: Delegates.DefaultContentItem {
        itemDelegate: root
    }
}
