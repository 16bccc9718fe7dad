import QtQuick
import QtQuick.Controls as QQC2
import org.noven.tessera as Tessera

// A vertical strip of pages, one per model row, with the current page filling the strip.
PathView {
    id: root

    required property QQC2.SwipeView mainView
    // The row made current at completion; the picker adds the rows it prepends.
    property int startIndex: 0

    // Only while it reaches into the picker's view: the strips beside the one shown are not
    // drawn, whatever the renderer makes of the clips.
    visible: __pages !== null && x + width > __pages.contentX && x < __pages.contentX + __pages.width
    readonly property Flickable __pages: mainView.contentItem as Flickable

    LayoutMirroring.enabled: mainView.mirrored
    LayoutMirroring.childrenInherit: true

    implicitHeight: Tessera.Units.gridUnit * 16
    flickDeceleration: 200
    highlightRangeMode: PathView.StrictlyEnforceRange
    preferredHighlightBegin: 0.5
    preferredHighlightEnd: 0.5
    snapMode: PathView.SnapToItem
    focus: true
    clip: true

    path: Path {
        startX: root.width / 2
        startY: -root.height * root.count / 2 + root.height / 2
        PathLine {
            x: root.width / 2
            y: root.height * root.count / 2 + root.height / 2
        }
    }

    // While the strip has no height or no rows its path has no length, and the current index is
    // only stored: show the current page once, when the strip has both.
    property bool __placed: false
    function __place() {
        if (__placed || height <= 0 || count <= 0)
            return;
        __placed = true;
        positionViewAtIndex(currentIndex, PathView.Center);
    }
    onHeightChanged: __place()
    onCountChanged: __place()

    Component.onCompleted: {
        startIndex = Math.floor(count / 2);
        currentIndex = startIndex;
    }
}
