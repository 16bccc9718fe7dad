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

    // The slots take their items on a change only: a binding would hand every new row's empty
    // slots a null item, and a loader runs its whole exchange on each assignment. A slot without
    // an item is hidden, so that the row lays out its content row alone. The tests are written
    // without comparing two items, which the compiler cannot turn into native code.
    onLeadingChanged: {
        leadingSlot.visible = root.leading ? true : false;
        if (root.leading || leadingSlot.contentItem) {
            leadingSlot.contentItem = root.leading;
        }
    }
    onTrailingChanged: {
        trailingSlot.visible = root.trailing ? true : false;
        if (root.trailing || trailingSlot.contentItem) {
            trailingSlot.contentItem = root.trailing;
        }
    }

    ContentItemLoader {
        id: leadingSlot

        readonly property bool _visible: root.leading ? root.leading.visible : false

        visible: false

        // Sized by bindings made once the slot first shows an item: most rows have no side
        // items, and an empty slot keeps its zero size and margin without evaluating anything.
        on_VisibleChanged: {
            leadingSlot.implicitWidth = Qt.binding(() => leadingSlot._visible ? root.leading.implicitWidth : 0);
            leadingSlot.implicitHeight = Qt.binding(() => leadingSlot._visible ? root.leading.implicitHeight : 0);
            leadingSlot.Layout.rightMargin = Qt.binding(() => leadingSlot._visible ? root.leadingPadding : 0);
        }
    }

    RowLayout {
        id: contentRow
        spacing: 0
        Layout.fillWidth: true
    }

    ContentItemLoader {
        id: trailingSlot

        readonly property bool _visible: root.trailing ? root.trailing.visible : false

        visible: false

        // Filled and sized like the leading slot.
        on_VisibleChanged: {
            trailingSlot.implicitWidth = Qt.binding(() => trailingSlot._visible ? root.trailing.implicitWidth : 0);
            trailingSlot.implicitHeight = Qt.binding(() => trailingSlot._visible ? root.trailing.implicitHeight : 0);
            trailingSlot.Layout.leftMargin = Qt.binding(() => trailingSlot._visible ? root.trailingPadding : 0);
        }
    }
}
