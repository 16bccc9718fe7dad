import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.noven.tessera as Tessera

// A cell of a table's header row: leading item, title and sort indicator. A draggable column
// is moved by dragging its cell onto another draggable one; the move goes into the column
// model of the table document that creates the cell (__columnModel, reached by name).
QQC2.Control {
    id: root

    required property int index
    required property var headerComponent
    property bool sortEnabled: false
    property int sortOrder: Qt.AscendingOrder
    property Component sortIndicator: Tessera.Icon {
        source: "arrow-up-symbolic"
        implicitWidth: Tessera.Units.iconSizes.small
        implicitHeight: Tessera.Units.iconSizes.small
        // Its loader is its parent from its creation on, so it appears already turned.
        rotation: (parent as SortIndicatorLoader)?.descending ? 180 : 0

        Behavior on rotation {
            RotationAnimation {
                duration: Tessera.Units.longDuration
                direction: RotationAnimation.Counterclockwise
            }
        }
    }

    // x of the cell when its drag began; -1 while no drag runs.
    property real __dragStartX: -1
    // Whether the header lets its columns move at all.
    property bool __movable: true
    // Loaded instead of a column's own base delegate when set: one component for every column
    // that keeps its base delegate, so that a cell handed to another column keeps its item.
    property Component __sharedBaseDelegate: null
    readonly property bool __draggable: root.__movable && !!root.headerComponent && root.headerComponent.draggable
    readonly property bool __dropCandidate: root.enabled && root.__draggable && dropArea.containsDrag
                                            && !!dropArea.drag.source
                                            && Reflect.get(dropArea.drag.source, "index") !== root.index

    signal clicked()
    signal doubleClicked()

    padding: Tessera.Units.smallSpacing
    z: root.Drag.active ? 2 : 0
    Accessible.role: Accessible.ColumnHeader

    Drag.hotSpot.x: root.width / 2
    Drag.hotSpot.y: root.height / 2

    function __moveColumn(source, target) {
        if (!root.__draggable || source === -1 || target === -1 || source === target)
            return
        __columnModel.move(source, target, 1)
    }

    // A user resize: the view that owns the column widths keeps the new one (the header's
    // sync view when it has one) and lays its columns out again.
    function __resizeColumn(column, width) {
        const header = root.TableView.view
        if (!header)
            return
        const owner = header.syncView ? header.syncView : header
        // A view of this Qt keeps no column widths: the tables give theirs a setColumnWidth().
        const setColumnWidth = Reflect.get(owner, "setColumnWidth")
        if (typeof setColumnWidth !== "function")
            return
        setColumnWidth.call(owner, column, width)
        owner.forceLayout()
    }

    // Held by a property of its own, so that the drop state above can name it.
    readonly property DropArea __dropArea: DropArea {
        id: dropArea

        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        // A cell's own drag passes on to the cell below it.
        onEntered: drag => drag.accepted = drag.source !== root
        onDropped: drop => root.__moveColumn(drop.source.index, root.index)

        TapHandler {
            onTapped: root.clicked()
            onDoubleTapped: root.doubleClicked()
        }

        DragHandler {
            id: dragHandler

            target: root
            yAxis.enabled: false
            cursorShape: Qt.DragMoveCursor
            enabled: root.__draggable

            // Set in order rather than bound: the drop must reach the target before the drag
            // ends, and the cell must return only after that.
            onActiveChanged: {
                if (active) {
                    root.__dragStartX = root.x
                    root.Drag.active = root.__draggable
                } else {
                    root.Drag.drop()
                    root.Drag.active = false
                    root.x = root.__dragStartX
                    root.__dragStartX = -1
                }
            }
        }

        RowLayout {
            id: row

            anchors.fill: parent
            spacing: root.spacing

            Loader {
                Layout.alignment: Qt.AlignVCenter
                visible: root.headerComponent && root.headerComponent.leading !== null
                sourceComponent: root.headerComponent ? root.headerComponent.leading : null
            }

            Loader {
                readonly property var modelData: root.headerComponent ? root.headerComponent.title : ""
                readonly property int index: root.index

                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                sourceComponent: !root.headerComponent ? null
                                 : root.__sharedBaseDelegate && root.headerComponent.headerDelegate === root.headerComponent.__baseDelegate
                                   ? root.__sharedBaseDelegate : root.headerComponent.headerDelegate
            }

            SortIndicatorLoader {
                Layout.alignment: Qt.AlignVCenter
                visible: root.sortEnabled
                descending: root.sortEnabled && root.sortOrder === Qt.DescendingOrder
                sourceComponent: root.sortEnabled ? root.sortIndicator : null
            }
        }
    }

    contentItem: __dropArea

    MouseArea {
        id: resizeGrip

        // Taken at the press: a relayout of a synchronised header may hand this cell to
        // another column while the pointer is still down.
        property int __column: -1
        property real __startWidth: 0
        property real __startX: 0

        anchors {
            top: parent.top
            bottom: parent.bottom
            right: parent.right
        }
        width: Tessera.Units.smallSpacing * 2
        z: 1
        enabled: !!root.headerComponent && root.headerComponent.resizable
        cursorShape: Qt.SplitHCursor

        // In scene coordinates: the cell changes its width under the pointer.
        onPressed: mouse => {
            __column = root.index
            __startWidth = root.width
            __startX = mapToItem(null, mouse.x, 0).x
        }
        onPositionChanged: mouse => root.__resizeColumn(__column, __startWidth + mapToItem(null, mouse.x, 0).x - __startX)
    }

    background: Rectangle {
        color: !root.enabled ? "transparent"
             : root.hovered && !Tessera.Settings.isMobile ? Qt.alpha(Tessera.Theme.hoverColor, 0.3)
             : Tessera.Theme.backgroundColor
        border.color: root.__dropCandidate ? Tessera.Theme.highlightColor : "transparent"

        Tessera.Separator {
            anchors {
                top: parent.top
                bottom: parent.bottom
                right: parent.right
            }
            width: 1
            visible: !root.__dropCandidate && !root.Drag.active
        }

        Tessera.Separator {
            anchors {
                left: parent.left
                right: parent.right
                bottom: parent.bottom
            }
            height: 1
            visible: !root.__dropCandidate && !root.Drag.active
        }
    }
}
