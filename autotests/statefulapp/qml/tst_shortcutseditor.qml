import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.statefulapp

TestCase {
    id: testCase

    name: "ShortcutsEditor"
    when: windowShown

    // Each window keeps its shortcuts in a configuration group of its own.
    property int windows: 0
    // Becomes null once the object it holds is destroyed.
    property QtObject watched: null

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: windowComponent

        Tessera.ApplicationWindow {
            id: window

            required property string group
            property alias application: application
            property var notifications: []

            width: 700
            height: 700
            visible: true

            onPassiveNotificationShown: message => notifications.push(message)

            Application {
                id: application
            }

            ActionCollection {
                name: "editortest"
                text: "Editor test"
                configGroup: window.group
                application: application

                ActionData {
                    name: "editortest_open"
                    text: "&Open Thing"
                    defaultShortcut: "Ctrl+Alt+O"
                    defaultAlternateShortcut: "Ctrl+Alt+Shift+O"
                }
                ActionData {
                    name: "editortest_print"
                    text: "Print Thing"
                    defaultShortcut: "Ctrl+Alt+P"
                }
                ActionData {
                    name: "editortest_other"
                    text: "Other Thing"
                }
            }

            function openEditor(model) {
                return pageStack.pushDialogLayer(editorComponent, {model: model || application.shortcutsModel})
            }

            // As the first page of the window, as a settings window shows it.
            function showEditor() {
                return pageStack.push(editorComponent, {model: application.shortcutsModel})
            }

            property Component editorComponent: Component {
                ShortcutsEditor {}
            }
        }
    }

    Component {
        id: emptyModelComponent
        ListModel {}
    }

    function makeWindow(group) {
        const window = createTemporaryObject(windowComponent, testCase, {group: group || ("editor" + (++windows))})
        verify(window)
        window.requestActivate()
        tryVerify(() => window.active)
        return window
    }

    function openEditor(window, model) {
        const page = window.openEditor(model)
        verify(page)
        waitForRendering(page)
        return page
    }

    function findItem(item, predicate) {
        if (!item) {
            return null
        }
        if (predicate(item)) {
            return item
        }
        const kids = item.children || []
        for (let i = 0; i < kids.length; ++i) {
            const found = findItem(kids[i], predicate)
            if (found) {
                return found
            }
        }
        return null
    }

    function listOf(page) {
        return page.flickable
    }

    function searchFieldOf(page) {
        return findItem(page.header, item => item instanceof Tessera.SearchField)
    }

    function shortcutDialogOf(page) {
        return findChild(page, "shortcutDialog")
    }

    function takeOverDialogOf(page) {
        return findChild(page, "stealStandardShortcutDialog")
    }

    function rowOf(window, text) {
        const model = window.application.shortcutsModel
        for (let row = 0; row < model.rowCount(); ++row) {
            if (model.data(model.index(row, 0), Qt.DisplayRole) === text) {
                return row
            }
        }
        return -1
    }

    function helperOf(item) {
        return findChild(item, "keySequenceHelper")
    }

    KeySequenceHelper {
        id: sequences
    }

    function text(sequence) {
        return sequences.keySequenceNativeText(sequence)
    }

    // The action's shortcuts as native texts, joined by "; ".
    function shortcutsOf(window, name) {
        const action = window.application.action(name)
        return [action.shortcut].concat(Helper.alternateShortcuts(action)).map(sequence => text(sequence)).join("; ")
    }

    function nativeOf(portable) {
        return portable.split("; ").map(part => text(part)).join("; ")
    }

    function delegateFor(list, name) {
        for (let i = 0; i < list.count; ++i) {
            const item = list.itemAtIndex(i)
            if (item && item.text === name) {
                return item
            }
        }
        return null
    }

    function openRow(page, name) {
        const list = listOf(page)
        tryVerify(() => delegateFor(list, name) !== null)
        click(delegateFor(list, name))
        const dialog = shortcutDialogOf(page)
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function collectItems(item, predicate, found) {
        if (predicate(item)) {
            found.push(item)
        }
        const kids = item.children || []
        for (let i = 0; i < kids.length; ++i) {
            collectItems(kids[i], predicate, found)
        }
        return found
    }

    function alternateRows(dialog) {
        return collectItems(dialog.contentItem, item => item.objectName === "alternateShortcut", [])
            .sort((first, second) => first.y - second.y)
    }

    function rowsOf(dialog) {
        return {
            primary: findChild(dialog.contentItem, "primaryShortcut"),
            alternates: alternateRows(dialog),
            adding: findChild(dialog.contentItem, "addShortcut"),
        }
    }

    // Rows added or removed move the others once the layout has run: click where the item
    // is laid out. (Waiting for a frame instead waits its whole time out where nothing is
    // left to draw.)
    function click(item) {
        for (let laidOut = item; laidOut; laidOut = laidOut.parent) {
            waitForItemPolished(laidOut)
        }
        mouseClick(item)
    }

    function labelOf(row) {
        return row.contentItem.children[0]
    }

    function test_page() {
        const window = makeWindow()
        const page = openEditor(window)
        verify(page instanceof Tessera.ScrollablePage)
        compare(page.title, "Shortcuts")
        const field = searchFieldOf(page)
        verify(field)
        compare(field.placeholderText, "Filter…")
        const list = listOf(page)
        verify(list instanceof ListView)
        compare(list.currentIndex, -1)
        compare(list.count, window.application.shortcutsModel.rowCount())

        const open = delegateFor(list, "Open Thing")
        verify(open)
        const display = open.Accessible.description
        compare(display, nativeOf("Ctrl+Alt+O") + ", " + nativeOf("Ctrl+Alt+Shift+O"))
        verify(findItem(open.contentItem, item => item instanceof QQC2.Label && item.text === display))
        // The empty alternative slot of a declared action shows nothing.
        compare(delegateFor(list, "Print Thing").Accessible.description, nativeOf("Ctrl+Alt+P"))
        compare(delegateFor(list, "Other Thing").Accessible.description, "")
    }

    // The line of text in field lies whole inside the field, its middle at the field's middle.
    function verifyLineCentred(field, top, height, what) {
        verify(top >= 0 && top + height <= field.height,
               what + " from " + top + " to " + (top + height) + " in a field " + field.height + " high")
        verify(Math.abs(top + height / 2 - field.height / 2) <= 1,
               what + " centred at " + (top + height / 2) + " in a field " + field.height + " high")
    }

    function test_filterFieldInHeader_data() {
        const rows = []
        for (const placement of ["bare", "first page", "dialog layer", "built hidden, then first page"]) {
            rows.push({ tag: placement + ", placeholder", placement: placement, typed: "" })
            rows.push({ tag: placement + ", typed text", placement: placement, typed: "Thing" })
            rows.push({ tag: placement + ", longer typed text", placement: placement, typed: "Print Thing" })
        }
        return rows
    }

    Component {
        id: standaloneEditorComponent

        ShortcutsEditor {}
    }

    Component {
        id: hiddenParentComponent

        Item {
            visible: false
        }
    }

    // The editor in one of the places it is shown: on its own, outside a page row (an
    // application's own stack; the settings search builds it so, under a hidden item); as the
    // first page of a window, as a settings window shows it; as a dialog layer, as a stateful
    // window shows it; built hidden outside a row and then shown as a first page, as a settings
    // window shows a page its search built.
    function placeEditor(window, placement) {
        const properties = {model: window.application.shortcutsModel}
        switch (placement) {
        case "bare":
            properties.width = window.width
            properties.height = window.height
            return createTemporaryObject(window.editorComponent, window.contentItem, properties)
        case "first page":
            return window.showEditor()
        case "dialog layer":
            return window.openEditor()
        case "built hidden, then first page": {
            // Both belong to the window, as the pages a settings window's search builds.
            const hidden = hiddenParentComponent.createObject(window.contentItem)
            const page = standaloneEditorComponent.createObject(hidden, properties)
            verify(page)
            // Laid out while hidden, as the search leaves it until the user opens it.
            waitForRendering(window.contentItem)
            return window.pageStack.push(page)
        }
        }
        return null
    }

    // The filter field keeps the look's spacing from the header's top, bottom and outer edges
    // wherever the editor stands, the header keeps the height of a tool bar, and the field's
    // placeholder and text show whole and centred in it, whatever width the style gives a
    // text field.
    function test_filterFieldInHeader(data) {
        const window = makeWindow()
        const page = placeEditor(window, data.placement)
        verify(page)
        waitForRendering(page)
        const header = page.header
        const barHeight = data.placement === "bare" ? header.implicitBackgroundHeight + header.topInset + header.bottomInset
                                                    : window.pageStack.globalToolBar.preferredHeight
        compare(header.height, barHeight)
        const field = searchFieldOf(page)
        const inHeader = field.mapToItem(header, 0, 0)
        compare(inHeader.y, Tessera.Units.smallSpacing)
        compare(header.height - inHeader.y - field.height, Tessera.Units.smallSpacing)
        compare(header.width - inHeader.x - field.width, Tessera.Units.smallSpacing)

        field.forceActiveFocus()
        for (const key of data.typed) {
            keyClick(key)
        }
        compare(field.text, data.typed)
        if (data.typed === "") {
            const placeholder = findItem(field, item => item !== field && item.text === field.placeholderText)
            verify(placeholder && placeholder.visible)
            compare(placeholder.verticalAlignment, Text.AlignVCenter)
            // Aligned in its box, the text lies where the box does when the box holds it.
            verify(placeholder.height >= placeholder.contentHeight,
                   "placeholder box " + placeholder.height + " high for a text " + placeholder.contentHeight + " high")
            verifyLineCentred(field, placeholder.mapToItem(field, 0, 0).y, placeholder.height, "placeholder")
            verify(!placeholder.truncated, "placeholder elided in a field " + field.width + " wide")
        } else {
            // Nothing of the text scrolled out of sight.
            verify(field.contentWidth <= field.width - field.leftPadding - field.rightPadding,
                   "a text " + field.contentWidth + " wide in a field " + field.width + " wide")
        }
        verifyLineCentred(field, field.cursorRectangle.y, field.cursorRectangle.height, "text line")

        // Nothing moved once more frames were drawn.
        waitForRendering(page)
        compare(header.height, barHeight)
        compare(field.mapToItem(header, 0, 0).y, Tessera.Units.smallSpacing)

        // Torn down with its window without a warning.
        watched = window
        window.destroy()
        tryCompare(testCase, "watched", null)
    }

    // Case-insensitive anywhere in the name; a click edits the row it shows, not the one at
    // its place in the unfiltered list.
    function test_filter() {
        const window = makeWindow()
        const page = openEditor(window)
        const list = listOf(page)
        const all = list.count
        const field = searchFieldOf(page)
        field.forceActiveFocus()
        field.text = "tHiNg"
        tryCompare(list, "count", 3)
        field.text = "rint th"
        tryCompare(list, "count", 1)
        field.text = ""
        tryCompare(list, "count", all)
        field.text = "thing"
        tryCompare(list, "count", 3)

        list.forceLayout()
        const second = list.itemAtIndex(1)
        compare(second.text, "Print Thing")
        click(second)
        const dialog = shortcutDialogOf(page)
        tryCompare(dialog, "opened", true)
        compare(dialog.index, rowOf(window, "Print Thing"))
        verify(dialog.index !== 1)
        compare(dialog.title, "Shortcut: Print Thing")

        field.text = "zzzz"
        tryCompare(list, "count", 0)
        const placeholder = findItem(list, item => item instanceof Tessera.PlaceholderMessage)
        tryVerify(() => placeholder.visible)
        compare(placeholder.text, "No shortcuts found")
    }

    function test_noConfigurableActions() {
        const window = makeWindow()
        const page = openEditor(window, createTemporaryObject(emptyModelComponent, testCase))
        const list = listOf(page)
        compare(list.count, 0)
        const placeholder = findItem(list, item => item instanceof Tessera.PlaceholderMessage)
        verify(placeholder.visible)
        compare(placeholder.text, "No shortcuts found")
    }

    function test_dialogLabels() {
        const window = makeWindow()
        const page = openEditor(window)
        let dialog = openRow(page, "Open Thing")
        compare(dialog.title, "Shortcut: Open Thing")
        let rows = rowsOf(dialog)
        compare(labelOf(rows.primary).text, "Shortcut:")
        compare(text(rows.primary.keySequence), nativeOf("Ctrl+Alt+O"))
        compare(rows.alternates.length, 1)
        compare(labelOf(rows.alternates[0]).text, "Alternative:")
        compare(text(rows.alternates[0].keySequence), nativeOf("Ctrl+Alt+Shift+O"))
        compare(labelOf(rows.adding).text, "")
        verify(!labelOf(rows.adding).visible)
        compare(text(rows.adding.keySequence), "")

        // A second alternative has no label of its own.
        rows.adding.keySequence = "Ctrl+Alt+Shift+Q"
        rows.adding.keySequenceModified()
        tryCompare(dialog.alternateShortcuts, "length", 2)
        rows = rowsOf(dialog)
        tryCompare(rows.alternates, "length", 2)
        compare(labelOf(rows.alternates[0]).text, "Alternative:")
        compare(labelOf(rows.alternates[1]).text, "")

        const close = findChild(dialog, "dialogButtons").standardButton(QQC2.DialogButtonBox.Close)
        verify(close)
        click(close)
        tryCompare(dialog, "visible", false)

        // A declared action always has its alternative slot, empty or not; a standard action
        // has only its own shortcuts.
        dialog = openRow(page, "Print Thing")
        rows = rowsOf(dialog)
        compare(rows.alternates.length, 1)
        compare(text(rows.alternates[0].keySequence), "")
        dialog.close()
        tryCompare(dialog, "visible", false)
        dialog = openRow(page, "Quit")
        rows = rowsOf(dialog)
        compare(rows.alternates.length, 0)
        compare(labelOf(rows.adding).text, "Alternative:")
    }

    // Adding appends and empties the adding row; clearing an alternative passes an empty
    // sequence for its position.
    function test_addAndClearAlternatives() {
        const window = makeWindow()
        const page = openEditor(window)
        const dialog = openRow(page, "Open Thing")
        let rows = rowsOf(dialog)
        rows.adding.keySequence = "Ctrl+Alt+Shift+P"
        rows.adding.keySequenceModified()
        compare(dialog.alternateShortcuts.map(s => text(s)), [nativeOf("Ctrl+Alt+Shift+O"), nativeOf("Ctrl+Alt+Shift+P")])
        compare(text(rows.adding.keySequence), "")
        compare(shortcutsOf(window, "editortest_open"), nativeOf("Ctrl+Alt+O; Ctrl+Alt+Shift+O; Ctrl+Alt+Shift+P"))

        rows.adding.keySequence = "Ctrl+Alt+Shift+R"
        rows.adding.keySequenceModified()
        compare(dialog.alternateShortcuts.length, 3)
        tryCompare(alternateRows(dialog), "length", 3)

        rows = rowsOf(dialog)
        click(findChild(rows.alternates[0], "clearButton"))
        compare(dialog.alternateShortcuts.map(s => text(s)), [nativeOf("Ctrl+Alt+Shift+P"), nativeOf("Ctrl+Alt+Shift+R")])
        compare(shortcutsOf(window, "editortest_open"), nativeOf("Ctrl+Alt+O; Ctrl+Alt+Shift+P; Ctrl+Alt+Shift+R"))

        // The primary row through real keys.
        rows = rowsOf(dialog)
        rows.primary.startCapturing()
        keyClick(Qt.Key_K, Qt.ControlModifier | Qt.AltModifier)
        tryCompare(helperOf(rows.primary), "isRecording", false)
        compare(shortcutsOf(window, "editortest_open"), nativeOf("Ctrl+Alt+K; Ctrl+Alt+Shift+P; Ctrl+Alt+Shift+R"))
    }

    // The listed alternatives and the primary row both show the defaults at once.
    function test_dialogReset() {
        const window = makeWindow()
        const page = openEditor(window)
        const dialog = openRow(page, "Open Thing")
        let rows = rowsOf(dialog)
        rows.primary.keySequence = "Ctrl+Alt+J"
        rows.primary.keySequenceModified()
        rows.adding.keySequence = "Ctrl+Alt+Shift+J"
        rows.adding.keySequenceModified()
        compare(shortcutsOf(window, "editortest_open"), nativeOf("Ctrl+Alt+J; Ctrl+Alt+Shift+O; Ctrl+Alt+Shift+J"))

        const modified = createTemporaryObject(spyComponent, testCase, {target: rows.primary, signalName: "keySequenceModified"})
        const reset = findChild(dialog, "dialogButtons").standardButton(QQC2.DialogButtonBox.Reset)
        click(reset)
        compare(dialog.alternateShortcuts.map(s => text(s)), [nativeOf("Ctrl+Alt+Shift+O")])
        compare(text(rows.primary.keySequence), nativeOf("Ctrl+Alt+O"))
        compare(modified.count, 0)
        compare(shortcutsOf(window, "editortest_open"), nativeOf("Ctrl+Alt+O; Ctrl+Alt+Shift+O"))
    }

    function test_pageReset() {
        const window = makeWindow()
        const page = openEditor(window)
        const dialog = openRow(page, "Print Thing")
        const rows = rowsOf(dialog)
        rows.primary.keySequence = "Ctrl+Alt+J"
        rows.primary.keySequenceModified()
        dialog.close()
        tryCompare(dialog, "visible", false)
        compare(shortcutsOf(window, "editortest_print"), nativeOf("Ctrl+Alt+J; "))
        click(findChild(page, "pageButtons").standardButton(QQC2.DialogButtonBox.Reset))
        compare(shortcutsOf(window, "editortest_print"), nativeOf("Ctrl+Alt+P; "))
    }

    function test_saveAndLeave_data() {
        return [
            {tag: "save", save: true},
            {tag: "leave", save: false},
        ]
    }

    // Save stores the edits for the next application and closes the layer; leaving keeps
    // them on the running actions only.
    function test_saveAndLeave(data) {
        const group = "saveAndLeave-" + data.tag
        const window = makeWindow(group)
        const page = openEditor(window)
        const dialog = openRow(page, "Print Thing")
        const rows = rowsOf(dialog)
        rows.primary.keySequence = "Ctrl+Alt+J"
        rows.primary.keySequenceModified()
        dialog.close()
        tryCompare(dialog, "visible", false)
        const layers = window.pageStack.layers
        compare(layers.depth, 2)
        if (data.save) {
            click(findChild(page, "pageButtons").standardButton(QQC2.DialogButtonBox.Save))
        } else {
            window.pageStack.goBack()
        }
        tryCompare(layers, "depth", 1)
        const expected = nativeOf("Ctrl+Alt+J; ")
        compare(shortcutsOf(window, "editortest_print"), expected)

        const next = makeWindow(group)
        compare(shortcutsOf(next, "editortest_print"), data.save ? expected : nativeOf("Ctrl+Alt+P; "))
    }

    function test_errorsBecomeNotifications() {
        const window = makeWindow()
        const page = openEditor(window)
        const dialog = openRow(page, "Open Thing")
        const rows = rowsOf(dialog)
        const all = [rows.primary, rows.alternates[0], rows.adding]
        for (let i = 0; i < all.length; ++i) {
            helperOf(all[i]).errorOccurred("Title " + i, "Message " + i)
        }
        compare(window.notifications, ["Title 0\nMessage 0", "Title 1\nMessage 1", "Title 2\nMessage 2"])
        const label = findChild(window.contentItem, "passiveNotificationLabel")
        compare(label.text, "Title 2\nMessage 2")
    }

    function test_takeOver_data() {
        return [
            {tag: "primary, apply", row: "primary", apply: true, expected: "Ctrl+Alt+Z; Ctrl+Alt+Shift+O"},
            {tag: "alternative, apply", row: "alternate", apply: true, expected: "Ctrl+Alt+O; Ctrl+Alt+Z"},
            {tag: "primary, cancel", row: "primary", apply: false, expected: "Ctrl+Alt+O; Ctrl+Alt+Shift+O"},
        ]
    }

    // A recorder that reports a conflict with a standard shortcut asks first.
    function test_takeOver(data) {
        const window = makeWindow()
        const page = openEditor(window)
        const dialog = openRow(page, "Open Thing")
        const rows = rowsOf(dialog)
        const row = data.row === "primary" ? rows.primary : rows.alternates[0]
        helperOf(row).showStealStandardShortcutDialog("Conflict", "Ctrl+Alt+Z is a standard shortcut.", "Ctrl+Alt+Z")
        const takeOver = takeOverDialogOf(page)
        tryCompare(takeOver, "opened", true)
        compare(takeOver.title, "Conflict")
        compare(takeOver.message, "Ctrl+Alt+Z is a standard shortcut.")
        compare(takeOver.sequenceItem, row)
        compare(takeOver.dialogType, 1)
        verify(findItem(takeOver.contentItem, item => item instanceof QQC2.Label && item.text === takeOver.message))
        const modified = createTemporaryObject(spyComponent, testCase, {target: row, signalName: "keySequenceModified"})
        click(takeOver.standardButton(data.apply ? QQC2.Dialog.Apply : QQC2.Dialog.Cancel))
        tryCompare(takeOver, "visible", false)
        if (data.apply) {
            modified.wait(5000)
        }
        compare(shortcutsOf(window, "editortest_open"), nativeOf(data.expected))
    }

    // An answer remembered once takes later shortcuts without asking.
    function test_rememberedTakeOver() {
        const window = makeWindow()
        const page = openEditor(window)
        const takeOver = takeOverDialogOf(page)
        // A group of this test's own keeps the answer from the other cases.
        takeOver.configGroupName = "Remembered take-over test"
        const dialog = openRow(page, "Print Thing")
        const rows = rowsOf(dialog)
        helperOf(rows.primary).showStealStandardShortcutDialog("Conflict", "Taken", "Ctrl+Alt+Z")
        tryCompare(takeOver, "opened", true)
        const remember = findItem(takeOver.footer, item => item instanceof QQC2.CheckBox)
        verify(remember && remember.visible)
        click(remember)
        verify(remember.checked)
        click(takeOver.standardButton(QQC2.Dialog.Apply))
        tryCompare(takeOver, "visible", false)
        tryVerify(() => shortcutsOf(window, "editortest_print") === nativeOf("Ctrl+Alt+Z; "))

        const modified = createTemporaryObject(spyComponent, testCase, {target: rows.primary, signalName: "keySequenceModified"})
        const opened = createTemporaryObject(spyComponent, testCase, {target: takeOver, signalName: "aboutToShow"})
        helperOf(rows.primary).showStealStandardShortcutDialog("Conflict", "Taken", "Ctrl+Alt+Y")
        modified.wait(5000)
        compare(opened.count, 0)
        compare(shortcutsOf(window, "editortest_print"), nativeOf("Ctrl+Alt+Y; "))
    }

    function test_standardShortcutRefused() {
        const window = makeWindow()
        const page = openEditor(window)
        const dialog = openRow(page, "Print Thing")
        const rows = rowsOf(dialog)
        rows.primary.startCapturing()
        keyClick(Qt.Key_C, Qt.ControlModifier)
        tryCompare(helperOf(rows.primary), "isRecording", false)
        compare(text(rows.primary.keySequence), nativeOf("Ctrl+Alt+P"))
        compare(shortcutsOf(window, "editortest_print"), nativeOf("Ctrl+Alt+P; "))
        verify(!takeOverDialogOf(page).visible)
    }

    function test_otherActionsShortcut_data() {
        return [
            {tag: "apply", apply: true, print: "Ctrl+Alt+O; ", open: "Ctrl+Alt+Shift+O"},
            {tag: "cancel", apply: false, print: "Ctrl+Alt+P; ", open: "Ctrl+Alt+O; Ctrl+Alt+Shift+O"},
        ]
    }

    // Two actions with one shortcut would both stop working: the editor asks before it moves
    // the shortcut from the other action.
    function test_otherActionsShortcut(data) {
        const window = makeWindow()
        const page = openEditor(window)
        const dialog = openRow(page, "Print Thing")
        const rows = rowsOf(dialog)
        rows.primary.keySequence = "Ctrl+Alt+O"
        rows.primary.keySequenceModified()
        const takeOver = takeOverDialogOf(page)
        tryCompare(takeOver, "opened", true)
        verify(takeOver.message.includes("Open Thing"))
        verify(takeOver.message.includes(nativeOf("Ctrl+Alt+O")))
        compare(text(rows.primary.keySequence), nativeOf("Ctrl+Alt+P"))
        compare(shortcutsOf(window, "editortest_print"), nativeOf("Ctrl+Alt+P; "))

        const modified = createTemporaryObject(spyComponent, testCase, {target: rows.primary, signalName: "keySequenceModified"})
        click(takeOver.standardButton(data.apply ? QQC2.Dialog.Apply : QQC2.Dialog.Cancel))
        tryCompare(takeOver, "visible", false)
        if (data.apply) {
            modified.wait(5000)
        }
        compare(shortcutsOf(window, "editortest_print"), nativeOf(data.print))
        compare(shortcutsOf(window, "editortest_open"), nativeOf(data.open))
        compare(text(rows.primary.keySequence), nativeOf(data.print.split("; ")[0]))
    }

    // The answer remembered for standard shortcuts never moves a shortcut away from another
    // of the application's actions: that conflict asks every time, and its answer is not
    // remembered.
    function test_rememberedAnswerNotForOtherActions() {
        const window = makeWindow()
        const page = openEditor(window)
        const takeOver = takeOverDialogOf(page)
        takeOver.configGroupName = "Own conflicts test"
        const dialog = openRow(page, "Print Thing")
        const rows = rowsOf(dialog)
        helperOf(rows.primary).showStealStandardShortcutDialog("Conflict", "Taken", "Ctrl+Alt+Z")
        tryCompare(takeOver, "opened", true)
        const remember = findItem(takeOver.footer, item => item instanceof QQC2.CheckBox)
        click(remember)
        verify(remember.checked)
        click(takeOver.standardButton(QQC2.Dialog.Apply))
        tryCompare(takeOver, "visible", false)
        tryVerify(() => shortcutsOf(window, "editortest_print") === nativeOf("Ctrl+Alt+Z; "))

        for (const answer of [QQC2.Dialog.Cancel, QQC2.Dialog.Apply]) {
            rows.primary.keySequence = "Ctrl+Alt+O"
            rows.primary.keySequenceModified()
            tryCompare(takeOver, "opened", true)
            verify(takeOver.message.includes("Open Thing"))
            verify(!remember.visible)
            compare(shortcutsOf(window, "editortest_open"), nativeOf("Ctrl+Alt+O; Ctrl+Alt+Shift+O"))
            compare(shortcutsOf(window, "editortest_print"), nativeOf("Ctrl+Alt+Z; "))
            const modified = createTemporaryObject(spyComponent, testCase, {target: rows.primary, signalName: "keySequenceModified"})
            click(takeOver.standardButton(answer))
            tryCompare(takeOver, "visible", false)
            if (answer === QQC2.Dialog.Apply) {
                modified.wait(5000)
            }
        }
        compare(shortcutsOf(window, "editortest_print"), nativeOf("Ctrl+Alt+O; "))
        compare(shortcutsOf(window, "editortest_open"), nativeOf("Ctrl+Alt+Shift+O"))

        // Standard shortcuts still take the remembered answer.
        const opened = createTemporaryObject(spyComponent, testCase, {target: takeOver, signalName: "aboutToShow"})
        const modified = createTemporaryObject(spyComponent, testCase, {target: rows.primary, signalName: "keySequenceModified"})
        helperOf(rows.primary).showStealStandardShortcutDialog("Conflict", "Taken", "Ctrl+Alt+Y")
        modified.wait(5000)
        compare(opened.count, 0)
        compare(shortcutsOf(window, "editortest_print"), nativeOf("Ctrl+Alt+Y; "))
    }

    function test_standardTakeOverOfOtherActionsShortcut_data() {
        return [
            {tag: "asked, then apply", remembered: false, apply: true},
            {tag: "asked, then cancel", remembered: false, apply: false},
            {tag: "remembered, then apply", remembered: true, apply: true},
            {tag: "remembered, then cancel", remembered: true, apply: false},
        ]
    }

    // A standard shortcut that another of the application's actions holds as well: agreeing to
    // take the standard shortcut, in the dialog or by the remembered answer, still asks before
    // the sequence leaves the other action.
    function test_standardTakeOverOfOtherActionsShortcut(data) {
        const window = makeWindow()
        const page = openEditor(window)
        const takeOver = takeOverDialogOf(page)
        takeOver.configGroupName = "Standard and own conflict " + data.tag
        const dialog = openRow(page, "Print Thing")
        const rows = rowsOf(dialog)
        const remember = findItem(takeOver.footer, item => item instanceof QQC2.CheckBox)
        if (data.remembered) {
            helperOf(rows.primary).showStealStandardShortcutDialog("Conflict", "Taken", "Ctrl+Alt+Z")
            tryCompare(takeOver, "opened", true)
            click(remember)
            verify(remember.checked)
            click(takeOver.standardButton(QQC2.Dialog.Apply))
            tryCompare(takeOver, "visible", false)
            tryVerify(() => shortcutsOf(window, "editortest_print") === nativeOf("Ctrl+Alt+Z; "))
        }
        const before = shortcutsOf(window, "editortest_print")

        const opened = createTemporaryObject(spyComponent, testCase, {target: takeOver, signalName: "aboutToShow"})
        helperOf(rows.primary).showStealStandardShortcutDialog("Conflict", "Ctrl+Alt+O is a standard shortcut.", "Ctrl+Alt+O")
        if (!data.remembered) {
            tryCompare(takeOver, "opened", true)
            compare(takeOver.message, "Ctrl+Alt+O is a standard shortcut.")
            click(takeOver.standardButton(QQC2.Dialog.Apply))
        }
        const openings = data.remembered ? 1 : 2
        tryVerify(() => opened.count === openings && takeOver.opened, 5000, "the other action's conflict is asked")
        verify(takeOver.message.includes("Open Thing"))
        verify(!remember.visible)
        compare(shortcutsOf(window, "editortest_open"), nativeOf("Ctrl+Alt+O; Ctrl+Alt+Shift+O"))
        compare(shortcutsOf(window, "editortest_print"), before)

        const modified = createTemporaryObject(spyComponent, testCase, {target: rows.primary, signalName: "keySequenceModified"})
        click(takeOver.standardButton(data.apply ? QQC2.Dialog.Apply : QQC2.Dialog.Cancel))
        tryCompare(takeOver, "visible", false)
        if (data.apply) {
            modified.wait(5000)
        }
        compare(shortcutsOf(window, "editortest_print"), data.apply ? nativeOf("Ctrl+Alt+O; ") : before)
        compare(shortcutsOf(window, "editortest_open"), nativeOf(data.apply ? "Ctrl+Alt+Shift+O" : "Ctrl+Alt+O; Ctrl+Alt+Shift+O"))
        compare(opened.count, openings)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
