import QtQuick
import QtQuick.Layouts
import org.noven.vantile.formcard

// Row of a form delegate: optional leading item, the delegate's content, optional trailing
// item. A hidden or missing side item takes neither room nor gap.
RowLayout {
    id: root

    property Item leading: null
    property Item trailing: null
    property real leadingPadding: 0
    property real trailingPadding: 0

    default property alias content: contentRow.children

    spacing: 0
    Layout.fillWidth: true

    ContentItemLoader {
        readonly property bool _visible: root.leading !== null && root.leading.visible

        contentItem: root.leading
        implicitWidth: _visible ? root.leading.implicitWidth : 0
        implicitHeight: _visible ? root.leading.implicitHeight : 0
        Layout.rightMargin: _visible ? root.leadingPadding : 0
    }

    RowLayout {
        id: contentRow
        spacing: 0
        Layout.fillWidth: true
    }

    ContentItemLoader {
        readonly property bool _visible: root.trailing !== null && root.trailing.visible

        contentItem: root.trailing
        implicitWidth: _visible ? root.trailing.implicitWidth : 0
        implicitHeight: _visible ? root.trailing.implicitHeight : 0
        Layout.leftMargin: _visible ? root.trailingPadding : 0
    }
}
