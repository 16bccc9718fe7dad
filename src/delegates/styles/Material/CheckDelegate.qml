import QtQuick
import QtQuick.Controls.Material as Material

Material.CheckDelegate {
    property var listView: ListView
    property var gridView: GridView
    property bool dropAreaHovered: false

    readonly property var __listViewView: listView ? listView.view : null
    readonly property var __gridViewView: gridView ? gridView.view : null

    width: __listViewView ? __listViewView.width : (__gridViewView ? __gridViewView.cellWidth : implicitWidth)
    height: __gridViewView ? __gridViewView.cellHeight : implicitHeight
    highlighted: !!((listView && listView.isCurrentItem) || (gridView && gridView.isCurrentItem))
}
