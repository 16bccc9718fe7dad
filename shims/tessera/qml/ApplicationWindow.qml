import QtQuick

// A main window whose content is a page row (pageStack). A non-modal global drawer that is
// open keeps the pages beside it.
AbstractApplicationWindow {
    id: root

    readonly property bool __drawerBeside: !!globalDrawer && globalDrawer.modal === false
    readonly property real __drawerExtent: __drawerBeside ? globalDrawer.width * globalDrawer.position : 0

    pageStack: PageRow {
        parent: root.contentItem
        anchors.fill: parent
        anchors.leftMargin: root.__drawerBeside && root.globalDrawer.edge === Qt.LeftEdge ? root.__drawerExtent : 0
        anchors.rightMargin: root.__drawerBeside && root.globalDrawer.edge === Qt.RightEdge ? root.__drawerExtent : 0
    }
}
