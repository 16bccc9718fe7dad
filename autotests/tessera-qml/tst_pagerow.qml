import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera

TestCase {
    id: testCase
    name: "PageRow"
    when: windowShown

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: windowComponent
        Tessera.ApplicationWindow {
            width: 600
            height: 400
            visible: true
        }
    }

    Component {
        id: pageComponent
        Tessera.ScrollablePage {}
    }

    Component {
        id: otherPageComponent
        Tessera.ScrollablePage { title: "Other" }
    }

    Component {
        id: poolComponent
        Tessera.PagePool {}
    }

    Component {
        id: poolAction
        Tessera.PagePoolAction {}
    }

    function test_defaults() {
        const window = createTemporaryObject(windowComponent, testCase)
        const row = window.pageStack
        compare(row.depth, 0)
        compare(row.currentItem, null)
        compare(row.layers.depth, 1)
        compare(row.popHiddenPages, false)
        compare(row.globalToolBar.style, Tessera.ApplicationHeaderStyle.ToolBar)
        verify(row.globalToolBar.preferredHeight > 0)
        verify(row.columnView.columnWidth > 0)
    }

    Component {
        id: boundWindowComponent
        Tessera.ApplicationWindow {
            width: 600
            height: 400
            visible: true
            pageStack.columnView.columnWidth: 123
            pageStack.globalToolBar.style: Tessera.ApplicationHeaderStyle.None
            pageStack.globalToolBar.showNavigationButtons: Tessera.ApplicationHeaderStyle.NoNavigationButtons
        }
    }

    function test_groupedBindingsAndGet() {
        const window = createTemporaryObject(boundWindowComponent, testCase)
        const row = window.pageStack
        compare(row.columnView.columnWidth, 123)
        compare(row.globalToolBar.style, Tessera.ApplicationHeaderStyle.None)
        compare(row.globalToolBar.showNavigationButtons, Tessera.ApplicationHeaderStyle.NoNavigationButtons)
        compare(row.get(0), null)
        const base = row.push(pageComponent, { title: "Base" })
        const other = row.push(otherPageComponent)
        compare(row.get(0), base)
        compare(row.get(1), other)
        compare(row.get(1).title, "Other")
        compare(row.get(2), null)
        compare(row.get(-1), null)
    }

    function test_wideMode() {
        const window = createTemporaryObject(windowComponent, testCase)
        const row = window.pageStack
        row.columnView.columnWidth = 200
        window.width = 399
        tryCompare(row, "wideMode", false)
        window.width = 400
        tryCompare(row, "wideMode", true)
    }

    function test_pagePoolAction() {
        const window = createTemporaryObject(windowComponent, testCase)
        const row = window.pageStack
        const base = row.push(pageComponent, { title: "Base" })
        const pool = createTemporaryObject(poolComponent, testCase)
        const first = createTemporaryObject(poolAction, testCase, {
            pageStack: row, pagePool: pool, basePage: base, page: pageComponent, initialProperties: { title: "First" }
        })
        const second = createTemporaryObject(poolAction, testCase, {
            pageStack: row, pagePool: pool, basePage: base, page: otherPageComponent
        })
        first.trigger()
        compare(row.depth, 2)
        const firstPage = row.currentItem
        compare(firstPage.title, "First")
        verify(pool.contains(pageComponent))
        compare(pool.pageForUrl(pageComponent), firstPage)
        // The second page replaces the first above the base page.
        second.trigger()
        compare(row.depth, 2)
        compare(row.currentItem.title, "Other")
        // Back to the first: the pool gives the same page again.
        first.trigger()
        compare(row.depth, 2)
        compare(row.currentItem, firstPage)
        compare(row.currentItem.title, "First")
        // Triggering the shown page changes nothing.
        first.trigger()
        compare(row.depth, 2)
    }

    function test_pagePoolWithoutCache() {
        const pool = createTemporaryObject(poolComponent, testCase, { cachePages: false })
        const one = pool.loadPage(pageComponent)
        const two = pool.loadPage(pageComponent)
        verify(one && two && one !== two)
        compare(pool.lastLoadedItem, two)
        one.destroy()
        two.destroy()
    }

    Component {
        id: drawerWindow
        Tessera.ApplicationWindow {
            width: 600
            height: 400
            visible: true
            globalDrawer: Tessera.OverlayDrawer {
                modal: false
                drawerOpen: true
                width: 150
                Tessera.OverlayZStacking.layer: Tessera.OverlayZStacking.Drawer
                z: Tessera.OverlayZStacking.z
                contentItem: QQC2.Button {
                    objectName: "drawerButton"
                    text: "Row"
                }
            }
            pageStack.initialPage: Tessera.ScrollablePage {}
        }
    }

    function test_drawerHeldOpen() {
        const window = createTemporaryObject(drawerWindow, testCase)
        const drawer = window.globalDrawer
        tryCompare(drawer, "opened", true)
        compare(drawer.position, 1)
        // Pages sit beside a non-modal drawer.
        tryCompare(window.pageStack, "x", 150)
        // A press outside leaves it open, and its rows take clicks.
        mouseClick(window.contentItem, 400, 200)
        verify(drawer.opened)
        const button = drawer.contentItem
        const spy = createTemporaryObject(spyComponent, testCase, { target: button, signalName: "clicked" })
        mouseClick(button)
        compare(spy.count, 1)
        drawer.drawerOpen = false
        tryCompare(drawer, "visible", false)
        tryCompare(window.pageStack, "x", 0)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: searchDialogComponent
        Tessera.SearchDialog {
            emptyText: "No results"
            delegate: QQC2.ItemDelegate {
                required property string modelData
                objectName: "result-" + modelData
                width: ListView.view.width
                text: modelData
            }
        }
    }

    function findPlaceholder(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            const found = child instanceof Tessera.PlaceholderMessage ? child : findPlaceholder(child)
            if (found) {
                return found
            }
        }
        return null
    }

    // Keys typed as soon as the dialog opens go into its search, also on an opening after the
    // last one left the keyboard on the list.
    function test_searchDialogTypedAsItOpens() {
        const window = createTemporaryObject(windowComponent, testCase)
        window.requestActivate()
        tryVerify(() => window.active && window.contentItem.activeFocus)
        const dialog = createTemporaryObject(searchDialogComponent, window.contentItem, { model: ["one", "two"] })
        dialog.open()
        keyClick("t")
        keyClick("w")
        compare(dialog.text, "tw")
        tryCompare(dialog, "opened", true)
        keyClick(Qt.Key_Down)
        verify(!dialog.searchField.activeFocus)
        dialog.close()
        tryCompare(dialog, "visible", false)
        dialog.open()
        keyClick("o")
        compare(dialog.text, "two")
        dialog.close()
        tryCompare(dialog, "visible", false)
    }

    function test_searchDialog() {
        const window = createTemporaryObject(windowComponent, testCase)
        const dialog = createTemporaryObject(searchDialogComponent, window.contentItem, { model: [] })
        const closedSpy = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "closed" })
        dialog.open()
        tryCompare(dialog, "opened", true)
        const emptyMessage = findPlaceholder(dialog.contentItem)
        verify(emptyMessage.visible)
        compare(emptyMessage.text, "No results")
        dialog.model = ["one", "two"]
        verify(!emptyMessage.visible)
        const textSpy = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "textChanged" })
        dialog.searchField.text = "t"
        compare(dialog.text, "t")
        compare(textSpy.count, 1)
        const row = findChild(dialog.contentItem, "result-two")
        verify(row)
        const clicked = createTemporaryObject(spyComponent, testCase, { target: row, signalName: "clicked" })
        mouseClick(row)
        compare(clicked.count, 1)
        dialog.close()
        tryCompare(closedSpy, "count", 1)
    }
}
