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

    // A page whose row opens a dialog layer of the application's own; the layer closes on Escape
    // as the application wires it, and its first button opens another layer.
    Component {
        id: rowWindowComponent
        Tessera.ApplicationWindow {
            id: rowWindow

            property int opened: 0

            width: 600
            height: 400
            visible: true
            pageStack.initialPage: Tessera.ScrollablePage {
                title: "Home"
                Column {
                    QQC2.Button {
                        objectName: "row"
                        text: "Open"
                        onClicked: {
                            rowWindow.opened += 1
                            rowWindow.pageStack.pushDialogLayer(layerPage)
                        }
                    }
                    QQC2.Button {
                        objectName: "belowButton"
                        text: "Below"
                    }
                }
            }
        }
    }

    Component {
        id: layerPage
        Tessera.ScrollablePage {
            id: layerPageItem
            title: "Layer"
            Keys.onEscapePressed: Tessera.PageStack.closeDialog()
            Column {
                QQC2.Button {
                    objectName: "openNested"
                    text: "Open another"
                    onClicked: Tessera.PageStack.pageStack.pushDialogLayer(layerPage)
                }
                QQC2.Button {
                    objectName: "layerButton"
                    text: "Other"
                }
                QQC2.Button {
                    objectName: "confirmButton"
                    text: "Done"
                    onClicked: confirmDialog.open()
                }
            }

            // Closes the layer once the user confirms.
            QQC2.Dialog {
                id: confirmDialog
                objectName: "confirmDialog"
                parent: QQC2.Overlay.overlay
                modal: true
                focus: true
                standardButtons: QQC2.Dialog.Ok
                onAccepted: layerPageItem.Tessera.PageStack.closeDialog()
            }
        }
    }

    Component {
        id: replacementPage
        Tessera.ScrollablePage {
            title: "Replacement"
        }
    }

    // A shown window whose root has the keyboard, and its row.
    function makeRowWindow() {
        const window = createTemporaryObject(rowWindowComponent, testCase)
        window.requestActivate()
        tryVerify(() => window.active && window.contentItem.activeFocus)
        const row = findChild(window.pageStack.currentItem, "row")
        verify(row)
        return [window, row]
    }

    // True when the window's keyboard is on item or inside it.
    function hasKeyboard(item, window) {
        for (let focused = window.activeFocusItem; focused; focused = focused.parent) {
            if (focused === item) {
                return true
            }
        }
        return false
    }

    function test_dialogLayerKeyboard_data() {
        return [
            { tag: "clicked, closed by Escape", open: "mouse", close: "escape", reason: Qt.MouseFocusReason },
            { tag: "Space, closed by Escape on a button of the layer", open: "space", close: "escapeAfterTab",
              reason: Qt.TabFocusReason },
            { tag: "clicked, closed by going back", open: "mouse", close: "back", reason: Qt.MouseFocusReason },
            { tag: "Space, popped off the layers", open: "space", close: "pop", reason: Qt.TabFocusReason },
        ]
    }

    // The layer takes the keyboard as it opens: Escape works at once, Space and Return do not
    // reach the row under it, Tab stays in it; closed, it gives the keyboard back to the row.
    function test_dialogLayerKeyboard(data) {
        const [window, row] = makeRowWindow()
        const layers = window.pageStack.layers
        if (data.open === "mouse") {
            mouseClick(row)
        } else {
            row.forceActiveFocus(Qt.TabFocusReason)
            verify(row.visualFocus)
            keyClick(Qt.Key_Space)
        }
        compare(window.opened, 1)
        compare(layers.depth, 2)
        const layer = layers.currentItem
        verify(layer.activeFocus, "the keyboard is on " + window.activeFocusItem)

        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Return)
        compare(window.opened, 1)
        compare(layers.depth, 2)

        const below = findChild(window.pageStack.currentItem, "belowButton")
        for (let i = 0; i < 5; ++i) {
            keyClick(Qt.Key_Tab)
            verify(hasKeyboard(layer, window), "Tab " + (i + 1) + " moved the keyboard to " + window.activeFocusItem)
        }
        for (let i = 0; i < 5; ++i) {
            keyClick(Qt.Key_Backtab)
            verify(hasKeyboard(layer, window), "Backtab " + (i + 1) + " moved the keyboard to " + window.activeFocusItem)
        }
        verify(!row.activeFocus && !below.activeFocus)
        if (data.close === "escapeAfterTab") {
            findChild(layer, "layerButton").forceActiveFocus(Qt.TabFocusReason)
        }

        switch (data.close) {
        case "escape":
        case "escapeAfterTab":
            keyClick(Qt.Key_Escape)
            break
        case "back":
            window.pageStack.goBack()
            break
        case "pop":
            layers.pop()
            break
        }
        compare(layers.depth, 1)
        compare(window.activeFocusItem, row)
        compare(row.focusReason, data.reason)
        compare(row.visualFocus, data.reason === Qt.TabFocusReason)
        compare(window.opened, 1)
    }

    function test_nestedDialogLayers_data() {
        return [
            { tag: "closed one by one", closeBoth: false },
            { tag: "the lower one closes both", closeBoth: true },
        ]
    }

    // Each layer gives the keyboard back to what had it before that layer opened.
    function test_nestedDialogLayers(data) {
        const [window, row] = makeRowWindow()
        const layers = window.pageStack.layers
        mouseClick(row)
        const first = layers.currentItem
        const opener = findChild(first, "openNested")
        mouseClick(opener)
        compare(layers.depth, 3)
        const second = layers.currentItem
        verify(second.activeFocus, "the keyboard is on " + window.activeFocusItem)
        keyClick(Qt.Key_Space)
        compare(layers.depth, 3)
        if (data.closeBoth) {
            first.Tessera.PageStack.closeDialog()
            compare(layers.depth, 1)
            compare(window.activeFocusItem, row)
            return
        }
        keyClick(Qt.Key_Escape)
        compare(layers.depth, 2)
        compare(window.activeFocusItem, opener)
        keyClick(Qt.Key_Escape)
        compare(layers.depth, 1)
        compare(window.activeFocusItem, row)
    }

    // A dialog of the layer that closes the layer as it is accepted has the keyboard then: the
    // row gets it back all the same.
    function test_dialogLayerClosedFromItsDialog() {
        const [window, row] = makeRowWindow()
        const layers = window.pageStack.layers
        mouseClick(row)
        const layer = layers.currentItem
        mouseClick(findChild(layer, "confirmButton"))
        const dialog = findChild(layer, "confirmDialog")
        tryCompare(dialog, "opened", true)
        verify(hasKeyboard(dialog.contentItem.parent, window), "the keyboard is on " + window.activeFocusItem)
        dialog.accept()
        compare(layers.depth, 1)
        // The dialog goes with the layer, or closes after it.
        tryVerify(() => dialog.visible !== true)
        compare(window.activeFocusItem, row)
    }

    // The row went away while the layer was open: the page now shown takes the keyboard.
    function test_dialogLayerOpenerGone() {
        const [window, row] = makeRowWindow()
        const layers = window.pageStack.layers
        mouseClick(row)
        const layer = layers.currentItem
        window.pageStack.replace(replacementPage)
        tryVerify(() => !findChild(window.pageStack.currentItem, "row"))
        verify(layer.activeFocus, "the keyboard is on " + window.activeFocusItem)
        keyClick(Qt.Key_Escape)
        compare(layers.depth, 1)
        verify(hasKeyboard(window.pageStack.currentItem, window), "the keyboard is on " + window.activeFocusItem)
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
