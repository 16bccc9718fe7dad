import QtQuick

// Shows its page, kept in pagePool, on pageStack right above basePage when triggered.
Action {
    id: root

    // A URL or a component.
    property var page
    property var initialProperties
    property Item pageStack: null
    property PagePool pagePool: null
    // The page that stays below; without it the page goes on top of the stack.
    property Item basePage: null

    checkable: true

    onTriggered: {
        if (!pageStack || !pagePool || !page) {
            return
        }
        const item = pagePool.loadPage(page, initialProperties)
        if (!item || pageStack.currentItem === item) {
            return
        }
        if (basePage && basePage !== pageStack.currentItem) {
            pageStack.pop(basePage)
        }
        pageStack.push(item)
    }
}
