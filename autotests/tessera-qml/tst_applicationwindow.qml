import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera

TestCase {
    id: testCase
    name: "ApplicationWindow"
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
            pageStack.initialPage: Tessera.ScrollablePage {
                title: "Home"
            }
        }
    }

    Component {
        id: dialogPage
        Tessera.ScrollablePage {
            property string greeting
            title: "Dialog"
            QQC2.Button {
                objectName: "closeButton"
                text: "Close"
                onClicked: Tessera.PageStack.closeDialog()
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_pageStack() {
        const window = createTemporaryObject(windowComponent, testCase)
        const stack = window.pageStack
        compare(stack.depth, 1)
        compare(stack.currentIndex, 0)
        compare(stack.currentItem.title, "Home")
        const second = stack.push(dialogPage, { title: "Second" })
        compare(stack.depth, 2)
        compare(stack.currentItem, second)
        compare(second.Tessera.PageStack.pageStack, stack)
        const replaced = stack.replace(dialogPage, { title: "Third" })
        compare(stack.depth, 2)
        compare(stack.currentItem, replaced)
        stack.pop()
        compare(stack.depth, 1)
        compare(stack.currentItem.title, "Home")
    }

    function test_dialogLayer() {
        const window = createTemporaryObject(windowComponent, testCase)
        const layers = window.pageStack.layers
        compare(layers.depth, 1)
        const page = window.pageStack.pushDialogLayer(dialogPage, { greeting: "hi" }, { width: 300, title: "Dialog" })
        verify(page)
        compare(page.greeting, "hi")
        compare(layers.depth, 2)
        compare(layers.currentItem, page)
        tryCompare(layers, "busy", false)
        page.Tessera.PageStack.closeDialog()
        compare(layers.depth, 1)
        compare(window.pageStack.depth, 1)
    }

    function test_closeDialogFromInside() {
        const window = createTemporaryObject(windowComponent, testCase)
        const page = window.pageStack.pushDialogLayer(dialogPage)
        tryCompare(window.pageStack.layers, "busy", false)
        const button = findChild(page, "closeButton")
        verify(button)
        button.clicked()
        compare(window.pageStack.layers.depth, 1)
    }

    function test_closeDialogLeavesOtherLayers() {
        const window = createTemporaryObject(windowComponent, testCase)
        const layers = window.pageStack.layers
        const first = window.pageStack.pushDialogLayer(dialogPage, { title: "first" })
        const second = window.pageStack.pushDialogLayer(dialogPage, { title: "second" })
        compare(layers.depth, 3)
        second.Tessera.PageStack.closeDialog()
        compare(layers.depth, 2)
        compare(layers.currentItem, first)
        first.Tessera.PageStack.closeDialog()
        compare(layers.depth, 1)
    }

    function test_closeDialogOutsideLayer() {
        const window = createTemporaryObject(windowComponent, testCase)
        const page = window.pageStack.push(dialogPage)
        ignoreWarning(/PageStack.closeDialog\(\).*not shown in a dialog layer/)
        page.Tessera.PageStack.closeDialog()
        compare(window.pageStack.depth, 2)
    }

    function test_passiveNotification_data() {
        return [
            { tag: "milliseconds", timeout: 100, expected: 100 },
            { tag: "short", timeout: "short", expected: 2000 },
            { tag: "long", timeout: "long", expected: 4500 },
            { tag: "default", timeout: undefined, expected: 7000 },
        ]
    }

    function test_passiveNotification(data) {
        const window = createTemporaryObject(windowComponent, testCase)
        const spy = createTemporaryObject(spyComponent, testCase, { target: window, signalName: "passiveNotificationShown" })
        window.showPassiveNotification("Url copied", data.timeout)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "Url copied")
        compare(spy.signalArguments[0][1], data.expected)
        const label = findChild(window.contentItem, "passiveNotificationLabel")
        verify(label)
        compare(label.text, "Url copied")
        verify(label.visible)
        if (data.expected <= 100) {
            tryCompare(label, "visible", false)
        }
    }

    function test_castToAbstractWindow() {
        const window = createTemporaryObject(windowComponent, testCase)
        const page = window.pageStack.currentItem
        const viewed = page.QQC2.ApplicationWindow.window as Tessera.AbstractApplicationWindow
        compare(viewed, window)
    }
}
