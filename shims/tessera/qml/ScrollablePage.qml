import QtQuick
import org.noven.tessera
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T

// A page whose content scrolls. A Flickable given as content (a ListView, say) is the
// page's flickable itself; any other content goes into the page's own flickable, as wide
// as the page and as high as the content's implicit height.
QQC2.Page {
    id: page

    // Page actions, shown in the page's tool bar.
    property list<T.Action> actions
    // The title area of the tool bar; it shows the title unless replaced.
    property Component titleDelegate: defaultTitleComponent
    readonly property Flickable flickable: __contentFlickable ? __contentFlickable : ownFlickable

    // Emitted when the user asks to go back from this page; accept the event to stay.
    signal backRequested(var event)

    default property alias __content: contentParent.data
    property Flickable __contentFlickable: null
    readonly property Item __pageRow: PageStack.pageStack

    // Scrolls the flickable so that item lies inside the view. The item's place in the
    // flickable's content is its x and y plus the offsets: an item that is not a direct
    // child of the content passes the difference between its mapped position and its own
    // x and y as the offsets.
    function ensureVisible(item, xOffset, yOffset) {
        const view = page.flickable
        if (!item || !view) {
            return
        }
        const position = Qt.point(item.x + (xOffset || 0), item.y + (yOffset || 0))
        const scroll = (current, start, size, viewSize, origin, contentSize) => {
            let target = current
            if (start + size > current + viewSize) {
                target = start + size - viewSize
            }
            if (start < target) {
                target = start
            }
            return Math.max(origin, Math.min(target, origin + Math.max(0, contentSize - viewSize)))
        }
        view.contentX = scroll(view.contentX, position.x, item.width, view.width, view.originX, view.contentWidth)
        view.contentY = scroll(view.contentY, position.y, item.height, view.height, view.originY, view.contentHeight)
    }

    function __adoptContent() {
        for (let i = 0; i < contentParent.children.length; ++i) {
            const child = contentParent.children[i]
            if (child instanceof Flickable) {
                child.parent = viewport
                child.anchors.fill = viewport
                page.__contentFlickable = child
                return
            }
        }
    }

    header: QQC2.ToolBar {
        // In a page row, the row's global tool bar settings apply.
        readonly property PageRowGlobalToolBar globalToolBar: page.__pageRow ? page.__pageRow.globalToolBar : null

        // The title and its background come from the header colours, so the one reads on the
        // other in every look.
        Theme.colorSet: Theme.Header
        Theme.inherit: false
        background: Rectangle {
            implicitHeight: Units.gridUnit * 2 + Units.smallSpacing
            color: Theme.backgroundColor
        }

        visible: (page.titleDelegate !== null || page.actions.length > 0)
                 && (!globalToolBar || globalToolBar.style !== ApplicationHeaderStyle.None)
        implicitHeight: globalToolBar ? globalToolBar.preferredHeight
                      : Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                 implicitContentHeight + topPadding + bottomPadding)

        RowLayout {
            anchors.fill: parent
            spacing: Units.smallSpacing

            QQC2.ToolButton {
                icon.name: "go-previous"
                text: qsTr("Back")
                visible: !!page.__pageRow && page.__pageRow.__canGoBackFrom(page)
                onClicked: page.__pageRow.goBack()
            }
            Loader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: Units.largeSpacing
                sourceComponent: page.titleDelegate
            }
            ActionToolBar {
                Layout.fillHeight: true
                Layout.preferredWidth: implicitWidth
                actions: page.actions
                alignment: Qt.AlignRight
            }
        }
    }

    contentItem: Item {
        id: viewport

        Flickable {
            id: ownFlickable
            anchors.fill: parent
            visible: !page.__contentFlickable
            clip: true
            contentWidth: width
            contentHeight: contentParent.height
            boundsBehavior: Flickable.StopAtBounds

            QQC2.ScrollBar.vertical: QQC2.ScrollBar {}

            Item {
                id: contentParent
                width: ownFlickable.width
                height: childrenRect.height
                onChildrenChanged: page.__adoptContent()
            }
        }
    }

    Component.onCompleted: {
        __adoptContent()
        for (let i = 0; i < contentParent.children.length; ++i) {
            const child = contentParent.children[i]
            child.width = Qt.binding(() => contentParent.width)
        }
    }

    Component {
        id: defaultTitleComponent
        Heading {
            text: page.title
            level: 1
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            verticalAlignment: Text.AlignVCenter
        }
    }
}
