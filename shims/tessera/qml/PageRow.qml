import QtQuick
import org.noven.tessera
import QtQuick.Controls as QQC2

// A stack of pages with a stack of layers above it. The layers hold full-size pages over
// the row (dialog layers among them).
QQC2.Control {
    id: root

    // The first page: a component, a URL or an item.
    property var initialPage
    readonly property int depth: pages.depth
    readonly property Item currentItem: pages.currentItem
    readonly property int currentIndex: pages.depth - 1
    // Several columns fit side by side.
    readonly property bool wideMode: width >= 2 * columnView.columnWidth
    property bool popHiddenPages: false
    readonly property alias layers: layerStack

    readonly property PageRowGlobalToolBar globalToolBar: PageRowGlobalToolBar {}
    readonly property PageRowColumnView columnView: PageRowColumnView {}

    // Pages pushed by pushDialogLayer that are still open, and the window properties each
    // was pushed with (same order).
    property var __dialogPages: []
    property var __dialogWindows: []

    function __forgetDialog(page) {
        const index = __dialogPages.indexOf(page)
        if (index >= 0) {
            __dialogPages = __dialogPages.filter((p, i) => i !== index)
            __dialogWindows = __dialogWindows.filter((p, i) => i !== index)
        }
    }

    function __adopt(item) {
        if (item) {
            item.PageStack.pageStack = root
        }
        return item
    }

    function push(page, properties) {
        return __adopt(properties ? pages.push(page, properties) : pages.push(page))
    }

    function replace(page, properties) {
        return __adopt(properties ? pages.replace(page, properties) : pages.replace(page))
    }

    // The page at index (0 is the first page), or null.
    function get(index) {
        return index >= 0 && index < pages.depth ? pages.get(index) : null
    }

    // Pops the top page, or every page above the given one.
    function pop(page) {
        return page ? pages.pop(page) : pages.pop()
    }

    function clear() {
        pages.clear()
    }

    // Opens page (a component, URL or item) in a new layer above everything and returns the
    // item. windowProperties (width, height, title) describe a dialog window; the layer
    // takes the row's size, so they are kept with the page only (dialogWindowProperties).
    function pushDialogLayer(page, initialProperties, windowProperties) {
        const item = __adopt(layerStack.push(page, initialProperties || {}))
        if (item) {
            __dialogPages = __dialogPages.concat([item])
            __dialogWindows = __dialogWindows.concat([windowProperties || {}])
        }
        return item
    }

    // The window properties page was pushed with as a dialog layer; null when page is not in
    // an open dialog layer.
    function dialogWindowProperties(page) {
        const index = __dialogPages.indexOf(page)
        return index >= 0 ? __dialogWindows[index] : null
    }

    // Closes the dialog layer showing page and the layers above it; false when page is not
    // in an open dialog layer.
    function closeDialogLayer(page) {
        if (__dialogPages.indexOf(page) < 0) {
            return false
        }
        const index = page.QQC2.StackView.index
        if (page.QQC2.StackView.view !== layerStack || index < 1) {
            return false
        }
        __forgetDialog(page)
        layerStack.pop(layerStack.get(index - 1))
        return true
    }

    function __canGoBackFrom(page) {
        if (page.QQC2.StackView.view === layerStack) {
            return true
        }
        return page === pages.currentItem && pages.depth > 1
            && (globalToolBar.showNavigationButtons & ApplicationHeaderStyle.ShowBackButton)
    }

    // Asks the top layer, else the current page, to go back; an event it does not accept
    // closes the layer or pops the page.
    function goBack() {
        const event = { accepted: false }
        if (layerStack.depth > 1) {
            const layer = layerStack.currentItem
            if (layer.backRequested) {
                layer.backRequested(event)
            }
            if (!event.accepted) {
                __forgetDialog(layer)
                layerStack.pop()
            }
            return
        }
        const current = pages.currentItem
        if (current && current.backRequested) {
            current.backRequested(event)
        }
        if (!event.accepted && pages.depth > 1) {
            pages.pop()
        }
    }

    padding: 0

    contentItem: Item {
        QQC2.StackView {
            id: pages
            anchors.fill: parent
            visible: layerStack.depth < 2

            pushEnter: null
            pushExit: null
            popEnter: null
            popExit: null
            replaceEnter: null
            replaceExit: null
        }

        // Its first entry is an empty base, so that depth counts the layers plus one.
        QQC2.StackView {
            id: layerStack
            anchors.fill: parent
            visible: depth > 1

            pushEnter: null
            pushExit: null
            popEnter: null
            popExit: null
            replaceEnter: null
            replaceExit: null

            initialItem: Item {}
        }
    }

    Shortcut {
        sequences: [StandardKey.Back]
        onActivated: root.goBack()
    }

    Component.onCompleted: {
        if (initialPage) {
            push(initialPage)
        }
    }
}
