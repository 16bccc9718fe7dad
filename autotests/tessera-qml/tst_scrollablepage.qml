import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera

TestCase {
    id: testCase
    name: "ScrollablePage"
    width: 300
    height: 300
    when: windowShown

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: columnPage
        Tessera.ScrollablePage {
            property alias column: column
            width: 200
            height: 200
            Column {
                id: column
                Repeater {
                    model: 40
                    Rectangle {
                        objectName: "row" + index
                        width: 50
                        height: 30
                    }
                }
            }
        }
    }

    Component {
        id: listPage
        Tessera.ScrollablePage {
            property alias view: view
            width: 200
            height: 200
            ListView {
                id: view
                model: 50
                delegate: Rectangle {
                    objectName: "item" + index
                    width: ListView.view.width
                    height: 40
                }
            }
        }
    }

    function test_contentFollowsPage() {
        const page = createTemporaryObject(columnPage, testCase)
        compare(page.column.width, page.flickable.width)
        compare(page.flickable.contentHeight, 40 * 30)
        page.width = 250
        compare(page.column.width, page.flickable.width)
    }

    function test_ensureVisibleInOwnFlickable() {
        const page = createTemporaryObject(columnPage, testCase)
        const flickable = page.flickable
        compare(flickable.contentY, 0)
        const row = findChild(page, "row30")
        page.ensureVisible(row)
        // The row's bottom edge sits at the view's bottom edge.
        compare(flickable.contentY, 31 * 30 - flickable.height)
        const top = findChild(page, "row2")
        page.ensureVisible(top)
        compare(flickable.contentY, 2 * 30)
        // A visible item does not scroll.
        page.ensureVisible(findChild(page, "row3"))
        compare(flickable.contentY, 2 * 30)
        // Offsets move the spot to show.
        page.ensureVisible(top, 0, 30 * 10)
        compare(flickable.contentY, 13 * 30 - flickable.height)
        // Never beyond the content.
        page.ensureVisible(findChild(page, "row39"), 0, 1000)
        compare(flickable.contentY, flickable.contentHeight - flickable.height)
    }

    function test_listViewIsFlickable() {
        const page = createTemporaryObject(listPage, testCase)
        compare(page.flickable, page.view)
        verify(page.view.height > 0)
        compare(page.view.contentY, 0)
        const below = page.view.itemAtIndex(5)
        verify(below)
        verify(below.y + below.height > page.view.height)
        page.ensureVisible(below)
        compare(page.view.contentY, below.y + below.height - page.view.height)
        const above = page.view.itemAtIndex(1)
        verify(above)
        page.ensureVisible(above)
        compare(page.view.contentY, above.y)
    }

    Component {
        id: actionPage
        Tessera.ScrollablePage {
            title: "Filtered"
            actions: [
                Tessera.Action {
                    text: "Filter"
                    displayComponent: Tessera.SearchField {
                        objectName: "filterField"
                    }
                },
                Tessera.Action {
                    objectName: "plainAction"
                    text: "Plain"
                }
            ]
        }
    }

    function test_pageActions() {
        const window = createTemporaryObject(windowComponent, testCase)
        const page = window.pageStack.push(actionPage)
        const field = findChild(page, "filterField")
        verify(field, "the display component of a page action is shown")
        verify(field.visible)
        const spy = createTemporaryObject(spyComponent, testCase, { target: field, signalName: "accepted" })
        field.text = "abc"
        compare(spy.count, 1)
        compare(page.header.height, window.pageStack.globalToolBar.preferredHeight)
        window.pageStack.globalToolBar.style = Tessera.ApplicationHeaderStyle.None
        verify(!page.header.visible)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: backPage
        Tessera.ScrollablePage {
            property bool accept
            onBackRequested: event => event.accepted = accept
        }
    }

    Component {
        id: windowComponent
        Tessera.ApplicationWindow {
            width: 300
            height: 300
            visible: true
        }
    }

    function test_backRequested() {
        const window = createTemporaryObject(windowComponent, testCase)
        window.pageStack.push(backPage)
        const page = window.pageStack.push(backPage, { accept: true })
        window.pageStack.goBack()
        compare(window.pageStack.depth, 2)
        page.accept = false
        window.pageStack.goBack()
        compare(window.pageStack.depth, 1)
        const layer = window.pageStack.layers.push(backPage, { accept: true })
        window.pageStack.goBack()
        compare(window.pageStack.layers.depth, 2)
        layer.accept = false
        window.pageStack.goBack()
        compare(window.pageStack.layers.depth, 1)
    }
}
