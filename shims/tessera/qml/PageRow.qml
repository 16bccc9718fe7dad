import QtQuick
import org.noven.tessera
import QtQuick.Controls as QQC2
import QtQuick.Templates as T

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

    // A dialog layer that is open: its page, the window properties it was pushed with, and the
    // item that had the keyboard before it opened (typed, so it reads null once destroyed).
    component DialogLayer: QtObject {
        property Item page
        property var windowProperties
        property Item focusItem
        property int focusReason: Qt.OtherFocusReason
    }

    // The open dialog layers, lowest first.
    property var __dialogs: []

    function __dialogOf(page) {
        return page ? __dialogs.find(dialog => dialog.page === page) || null : null
    }

    // True when item is ancestor or lies inside it.
    function __within(item, ancestor) {
        for (let it = item; it; it = it.parent) {
            if (it === ancestor) {
                return true
            }
        }
        return false
    }

    // Forgets the dialog layers that have left the layer stack, however they left it, and gives
    // the keyboard back to what had it before the lowest of them opened.
    function __dialogLayersChanged() {
        const shown = []
        for (let i = 1; i < layerStack.depth; ++i) {
            shown.push(layerStack.get(i, QQC2.StackView.DontLoad))
        }
        const closed = __dialogs.filter(dialog => shown.indexOf(dialog.page) < 0)
        if (closed.length === 0) {
            return
        }
        __dialogs = __dialogs.filter(dialog => closed.indexOf(dialog) < 0)
        __restoreKeyboard(closed[0].focusItem, closed[0].focusReason)
        closed.forEach(dialog => dialog.destroy())
    }

    // Gives the keyboard to item, where it can still take it; else to the top layer, or to the
    // page row's pages. An item of the row may still be hidden under the closing layers; one
    // outside the row (in a menu, say) that is hidden now cannot take it.
    function __restoreKeyboard(item, reason) {
        if (item && item.Window.window === Window.window && item.enabled && (item.visible || __within(item, root))) {
            item.forceActiveFocus(reason)
        } else if (layerStack.depth > 1) {
            layerStack.currentItem.forceActiveFocus(Qt.OtherFocusReason)
        } else {
            pages.forceActiveFocus(Qt.OtherFocusReason)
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
    // The layer takes the keyboard, as a dialog window would: nothing under it gets a key
    // until it closes, and then the item that had the keyboard gets it back.
    function pushDialogLayer(page, initialProperties, windowProperties) {
        const focusItem = Window.activeFocusItem
        const focusReason = (focusItem as T.Control)?.focusReason ?? Qt.OtherFocusReason
        const item = __adopt(layerStack.push(page, initialProperties || {}))
        if (item) {
            __dialogs = __dialogs.concat([dialogLayerComponent.createObject(root, {
                page: item,
                windowProperties: windowProperties || {},
                focusItem: focusItem,
                focusReason: focusReason,
            })])
            item.forceActiveFocus(Qt.OtherFocusReason)
        }
        return item
    }

    // The window properties page was pushed with as a dialog layer; null when page is not in
    // an open dialog layer.
    function dialogWindowProperties(page) {
        const dialog = __dialogOf(page)
        return dialog ? dialog.windowProperties : null
    }

    // Closes the dialog layer showing page and the layers above it; false when page is not
    // in an open dialog layer.
    function closeDialogLayer(page) {
        if (!__dialogOf(page)) {
            return false
        }
        const index = page.QQC2.StackView.index
        if (page.QQC2.StackView.view !== layerStack || index < 1) {
            return false
        }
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

            onDepthChanged: root.__dialogLayersChanged()
        }
    }

    Component {
        id: dialogLayerComponent
        DialogLayer {}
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
