import QtQuick
import QtQuick.Controls.Material as Material
import "../../private/ViewPlacement.js" as ViewPlacement

Material.CheckDelegate {
    property var listView: ListView
    property var gridView: GridView
    property bool dropAreaHovered: false

    width: ViewPlacement.width(listView, gridView, implicitWidth)
    height: ViewPlacement.height(gridView, implicitHeight)
    highlighted: ViewPlacement.isCurrentItem(listView, gridView)
}
