pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.noven.vantile.private as Private

// A drawer that slides up from the bottom edge of the window with a drag handle, an optional
// header and the drawer's content. It opens only through open(): while closed it does not
// follow swipes from the edge.
QQC2.Drawer {
    id: drawer

    default property alias drawerContentItem: drawerContent.contentItem
    property alias headerContentItem: headerContent.contentItem

    property Component _handle: null
    property real _handleMargin: 0
    property real _handleMarginWithoutHeader: _handleMargin
    property alias _headerHorizontalPadding: headerContent.horizontalPadding
    property alias _headerBottomPadding: headerContent.bottomPadding
    property alias _headerBackground: headerContainer.background
    property alias _contentBackground: drawerContent.background
    property Component _separator: null

    // The drag handle, shown in the header or, without a header, on its own.
    component Handle: Loader {
        Layout.alignment: Qt.AlignHCenter
    }

    edge: Qt.BottomEdge
    width: QQC2.ApplicationWindow.window ? QQC2.ApplicationWindow.window.width : 0
    height: QQC2.ApplicationWindow.window
        ? Math.min(column.implicitHeight + topInset + topPadding + bottomInset + bottomPadding,
                   Math.round(QQC2.ApplicationWindow.window.height * 0.8))
        : 0

    interactive: false
    onAboutToShow: {
        interactive = true;
        // Qt 6.4 offsets a drawer by the position of its parent item: the sheet of the window's
        // bottom edge shows from the window's overlay, whatever item it was made for.
        const overlay = QQC2.Overlay.overlay;
        if (overlay && parent !== overlay) {
            parent = overlay;
        }
    }
    onClosed: interactive = false

    // Held by properties of their own, so that the aliases above can name their parts.
    readonly property ColumnLayout _column: ColumnLayout {
        id: column

        spacing: 0

        QQC2.Control {
            id: headerContainer

            visible: drawer.headerContentItem !== null && drawer.headerContentItem.enabled
            implicitWidth: header.implicitWidth
            implicitHeight: header.implicitHeight
            padding: 0
            Layout.fillWidth: true

            readonly property ColumnLayout __header: ColumnLayout {
                id: header

                spacing: 0

                Handle {
                    sourceComponent: drawer._handle
                    Layout.margins: drawer._handleMargin
                }

                QQC2.Control {
                    id: headerContent

                    topPadding: 0
                    horizontalPadding: 0
                    bottomPadding: 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
            }

            contentItem: __header
        }

        Handle {
            sourceComponent: drawer._handle
            visible: !headerContainer.visible
            Layout.margins: drawer._handleMarginWithoutHeader
        }

        Loader {
            sourceComponent: drawer._separator
            // An unloaded Loader keeps its last implicit size; hidden, the layout skips it.
            visible: item !== null
            Layout.fillWidth: true
        }

        QQC2.Control {
            id: drawerContent

            leftPadding: 0
            rightPadding: 0
            topPadding: 0
            bottomPadding: Private.SafeArea.margins.bottom
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    contentItem: _column
}
