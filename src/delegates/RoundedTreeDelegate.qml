import QtQuick
import org.noven.tessera as Tessera
import org.noven.rowkit
import org.noven.vantile.treeview as TreeView
// Through the module URI, so the row builds on the look the plug-in registered.
import org.noven.vantile.delegates as Delegates

Delegates.RoundedItemDelegate {
    id: root

    required property int index
    required property int nDescendantLevel
    required property var nDescendantHasSiblings
    required property bool nDescendantExpandable
    required property bool nDescendantExpanded

    // The decoration's side follows the application's layout direction.
    readonly property bool __rightToLeft: Qt.application.layoutDirection === Qt.RightToLeft
    readonly property real __decorationSpace: decoration.width + 2 * padding

    leftInset: __rightToLeft ? 0 : __decorationSpace
    leftPadding: __rightToLeft ? Tessera.Units.smallSpacing : __decorationSpace + Tessera.Units.smallSpacing
    rightInset: __rightToLeft ? __decorationSpace + Tessera.Units.smallSpacing : Tessera.Units.smallSpacing
    rightPadding: __rightToLeft ? __decorationSpace + 2 * Tessera.Units.smallSpacing : 2 * Tessera.Units.smallSpacing

    TreeView.TreeViewDecoration {
        id: decoration

        // A right-to-left application keeps the decoration in the space reserved on the right,
        // with its columns and lines mirrored towards the content.
        LayoutMirroring.enabled: root.__rightToLeft
        LayoutMirroring.childrenInherit: true

        z: 2
        anchors {
            left: parent.left
            top: parent.top
            bottom: parent.bottom
            leftMargin: root.padding
            // The row's own edges: it spans the delegate's full height.
            topMargin: 0
            bottomMargin: 0
        }

        parentDelegate: root
        model: root.ListView.view ? root.ListView.view.model as NDescendantsProxyModel : null
        index: root.index
        nDescendantLevel: root.nDescendantLevel
        nDescendantHasSiblings: root.nDescendantHasSiblings
        nDescendantExpandable: root.nDescendantExpandable
        nDescendantExpanded: root.nDescendantExpanded
    }
}
