import QtQml

// Keeps one page per URL or component so that showing it again gives the same item.
QtObject {
    id: pool

    // Keep pages for later use; without it every load creates a new page.
    property bool cachePages: true
    property var lastLoadedUrl
    property var lastLoadedItem: null

    property var __pages: new Map()

    // The page for page (a URL or a component), created on first use.
    function loadPage(page, properties) {
        let item = __pages.get(page) ?? null
        if (!item) {
            const component = page instanceof Component ? page : Qt.createComponent(page)
            if (component.status !== Component.Ready) {
                console.error("PagePool: cannot load", page, component.errorString())
                return null
            }
            item = component.createObject(null, properties || {})
            if (cachePages) {
                __pages.set(page, item)
            }
        }
        lastLoadedUrl = page
        lastLoadedItem = item
        return item
    }

    function pageForUrl(page) {
        return __pages.get(page) ?? null
    }

    function contains(page) {
        return __pages.has(page)
    }
}
