import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.components as Components
import org.noven.vantile.delegates as Delegates
import org.noven.vantile.statefulapp

TestCase {
    id: testCase

    name: "NQuickCommandBarPage"
    when: windowShown

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: windowComponent

        QQC2.ApplicationWindow {
            id: window

            property alias application: application
            property alias collection: collection
            property int opens: 0
            property var triggeredWhileVisible: []
            property var triggeredNames: []

            width: 600
            height: 600
            visible: true

            Application {
                id: application
            }

            ActionCollection {
                id: collection
                name: "commandbartest"
                text: "Test"
                application: application

                ActionData {
                    name: "open_document"
                    text: "Open Document"
                    icon.name: "document-open"
                    defaultShortcut: "Ctrl+Shift+O"
                    onTriggered: {
                        window.triggeredWhileVisible.push(window.currentPage ? window.currentPage.visible : null)
                        window.triggeredNames.push(name)
                    }
                }
                ActionData {
                    name: "print_document"
                    text: "Print Document"
                    onTriggered: {
                        window.triggeredWhileVisible.push(window.currentPage ? window.currentPage.visible : null)
                        window.triggeredNames.push(name)
                    }
                }
            }

            property QtObject currentPage: null

            function openPage() {
                currentPage = pageComponent.createObject(window.contentItem, {application: application})
                currentPage.open()
                return currentPage
            }

            Component {
                id: pageComponent
                NQuickCommandBarPage {}
            }

            // An action that may go while the bar shows it.
            Component {
                id: actionComponent

                ActionData {}
            }

            // A document's collection, closed with its actions while the bar shows them.
            Component {
                id: documentComponent

                ActionCollection {
                    name: "document"
                    text: "Document"

                    ActionData {
                        name: "aardvark_gone"
                        text: "Aardvark Gone"
                    }
                }
            }

            function recordTriggers(action) {
                const name = action.objectName
                action.triggered.connect(() => window.triggeredNames.push(name))
            }

            function addAction(name, text) {
                const action = actionComponent.createObject(window, {name: name, text: text})
                window.collection.addAction(name, action)
                recordTriggers(action)
                return action
            }

            function openDocument() {
                const document = documentComponent.createObject(window, {application: window.application})
                recordTriggers(window.application.action("aardvark_gone"))
                return document
            }
        }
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
        return findItem(page.contentItem, item => item instanceof ListView)
    }

    function openPage() {
        const window = createTemporaryObject(windowComponent, testCase)
        verify(window)
        waitForRendering(window.contentItem)
        const page = window.openPage()
        tryCompare(page, "opened", true)
        return [window, page]
    }

    function delegateFor(list, text) {
        for (let i = 0; i < list.count; ++i) {
            const item = list.itemAtIndex(i)
            if (item && item.displayName.endsWith(text)) {
                return item
            }
        }
        return null
    }

    function test_dialog() {
        const [window, page] = openPage()
        verify(page instanceof Tessera.SearchDialog)
        verify(page.background instanceof Components.DialogRoundedBackground)
        compare(page.emptyText, "No results found")
        const list = listOf(page)
        compare(list.count, window.application.actionsModel.rowCount())
        verify(list.count >= 6)
    }

    function test_typingFilters() {
        const [window, page] = openPage()
        const model = window.application.actionsModel
        const list = listOf(page)
        tryVerify(() => page.searchField.activeFocus)
        const typed = "print"
        for (let i = 0; i < typed.length; ++i) {
            keyClick(typed[i])
            compare(model.filterString, typed.slice(0, i + 1))
        }
        tryCompare(list, "count", 1)
        keyClick(Qt.Key_Backspace)
        compare(model.filterString, "prin")
        for (const key of "zqxj") {
            keyClick(key)
        }
        compare(model.filterString, "prinzqxj")
        tryCompare(list, "count", 0)
        const placeholder = findItem(list, item => item instanceof Tessera.PlaceholderMessage)
        verify(placeholder.visible)
        compare(placeholder.text, "No results found")
    }

    // Keys typed as soon as the bar opens reach its search, while the look still shows it in.
    function test_typingAsItOpens() {
        const window = createTemporaryObject(windowComponent, testCase)
        verify(window)
        window.requestActivate()
        tryVerify(() => window.active && window.contentItem.activeFocus)
        const model = window.application.actionsModel
        const page = window.openPage()
        const typed = "print"
        for (let i = 0; i < typed.length; ++i) {
            keyClick(typed[i])
            compare(model.filterString, typed.slice(0, i + 1))
        }
        compare(page.text, typed)
        tryCompare(listOf(page), "count", 1)
        keyClick(Qt.Key_Return)
        compare(window.triggeredNames, ["print_document"])
    }

    function test_rows() {
        const [window, page] = openPage()
        const list = listOf(page)
        const withShortcut = delegateFor(list, "Open Document")
        verify(withShortcut)
        verify(withShortcut instanceof Delegates.RoundedItemDelegate)
        compare(withShortcut.icon.name, withShortcut.decoration)
        const content = findItem(withShortcut.contentItem, item => item instanceof Delegates.DefaultContentItem)
        verify(content)
        compare(content.labelItem.text, withShortcut.displayName)
        const shortcutLabel = findItem(withShortcut.contentItem, item => item instanceof QQC2.Label && item.text === withShortcut.shortcut)
        verify(shortcutLabel)
        verify(withShortcut.shortcut.length > 0)
        compare(shortcutLabel.color, Tessera.Theme.disabledTextColor)

        const without = delegateFor(list, "Print Document")
        compare(without.shortcut, "")
        const emptyLabel = findItem(without.contentItem, item => item instanceof QQC2.Label && item !== findItem(without.contentItem, i => i instanceof Delegates.DefaultContentItem).labelItem)
        compare(emptyLabel.text, "")
    }

    // Laid out as the application is: right to left, the bar is mirrored and a row's shortcut
    // stands left of its name; left to right, nothing is mirrored.
    function test_layoutDirection() {
        const rightToLeft = Qt.application.layoutDirection === Qt.RightToLeft
        const [window, page] = openPage()
        compare(page.mirrored, rightToLeft)
        const row = delegateFor(listOf(page), "Open Document")
        verify(row)
        compare(row.mirrored, rightToLeft)
        waitForItemPolished(row.contentItem)
        const content = findItem(row.contentItem, item => item instanceof Delegates.DefaultContentItem)
        const shortcutLabel = findItem(row.contentItem, item => item instanceof QQC2.Label && item.text === row.shortcut)
        compare(shortcutLabel.x < content.x, rightToLeft, "shortcut at " + shortcutLabel.x + ", name at " + content.x)
    }

    function test_clickTriggersOnceThenCloses() {
        const [window, page] = openPage()
        const list = listOf(page)
        const row = delegateFor(list, "Print Document")
        mouseClick(row)
        compare(window.triggeredWhileVisible, [true])
        tryCompare(page, "visible", false)
        compare(window.triggeredWhileVisible.length, 1)
    }

    // The filter stays on the shared model; the next page starts from its own empty text.
    function test_reopenShowsEveryRow() {
        const [window, page] = openPage()
        page.text = "zzzz"
        tryCompare(listOf(page), "count", 0)
        page.close()
        tryCompare(page, "visible", false)
        compare(window.application.actionsModel.filterString, "zzzz")
        page.destroy()
        const next = window.openPage()
        tryCompare(next, "opened", true)
        compare(window.application.actionsModel.filterString, "")
        tryVerify(() => listOf(next).count >= 6)
    }

    // An action can go while the bar lists it (a document closed, a plug-in unloaded): its row
    // leaves the bar at once, and nothing the user does next reaches it or warns. The rows that
    // stay keep working and keep their scores.
    function test_actionGoneWhileShown_data() {
        const rows = []
        for (const how of ["action", "document"]) {
            for (const then of ["Return", "click", "Down, Return", "typing", "Escape"]) {
                rows.push({ tag: `${how} gone, ${then}`, how: how, then: then, stays: false })
            }
        }
        // Another row stays under the filter: the gone row was current, after it.
        for (const then of ["Return", "click", "Down, Return"]) {
            rows.push({ tag: `action gone beside another, ${then}`, how: "action", then: then, stays: true })
        }
        return rows
    }

    function test_actionGoneWhileShown(data) {
        const window = createTemporaryObject(windowComponent, testCase)
        verify(window)
        waitForRendering(window.contentItem)
        if (data.stays) {
            window.addAction("aardvark_stays", "Aardvark Stays")
        }
        let gone = null
        let document = null
        if (data.how === "document") {
            document = window.openDocument()
            verify(document)
        } else {
            gone = window.addAction("aardvark_gone", "Aardvark Gone")
        }
        const page = window.openPage()
        tryCompare(page, "opened", true)
        const list = listOf(page)
        tryVerify(() => page.searchField.activeFocus)
        for (const key of "aardvark") {
            keyClick(key)
        }
        const rowsBefore = data.stays ? 2 : 1
        tryCompare(list, "count", rowsBefore)
        const goneIndex = rowsBefore - 1
        if (data.stays) {
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
        }
        compare(list.currentIndex, goneIndex)
        const goneRow = list.itemAtIndex(goneIndex)
        verify(goneRow)
        verify(goneRow.displayName.endsWith("Aardvark Gone"))
        waitForItemPolished(list)
        const spot = goneRow.mapToItem(window.contentItem, goneRow.width / 2, goneRow.height / 2)
        const model = window.application.actionsModel
        const scoreRole = 257
        const staysScore = data.stays ? model.data(model.index(0, 0), scoreRole) : 0

        if (data.how === "document") {
            document.destroy()
        } else {
            gone.destroy()
        }
        // The row leaves as the action goes, before anything is typed; the list shows it when
        // it next lays out.
        tryCompare(list, "count", rowsBefore - 1)
        compare(model.filterString, "aardvark")
        const placeholder = findItem(list, item => item instanceof Tessera.PlaceholderMessage)
        tryCompare(placeholder, "visible", !data.stays)
        if (data.stays) {
            tryCompare(list, "currentIndex", 0)
            const stays = list.itemAtIndex(0)
            verify(stays)
            verify(stays.displayName.endsWith("Aardvark Stays"))
            compare(model.data(model.index(0, 0), scoreRole), staysScore)
        }
        waitForItemPolished(list)

        // What the user does next.
        switch (data.then) {
        case "Return":
            keyClick(Qt.Key_Return)
            break
        case "click":
            mouseClick(window.contentItem, spot.x, spot.y)
            break
        case "Down, Return":
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            break
        case "typing":
            keyClick(Qt.Key_Backspace)
            keyClick("k")
            compare(model.filterString, "aardvark")
            compare(list.count, rowsBefore - 1)
            break
        case "Escape":
            keyClick(Qt.Key_Escape)
            break
        }

        // Only a row that stays, under the highlight, can be chosen; it is chosen as before.
        const chosesStays = data.stays && data.then !== "click"
        compare(window.triggeredNames, chosesStays ? ["aardvark_stays"] : [])
        if (chosesStays || data.then === "Escape") {
            tryCompare(page, "visible", false)
        } else {
            compare(page.opened, true)
            compare(list.count, rowsBefore - 1)
        }
    }

    // Return chooses the highlighted row, or the first while none is highlighted.
    function test_returnChoosesRow_data() {
        return [
            { tag: "Return on the field", typed: "print", keys: [Qt.Key_Return], chosen: "print_document" },
            { tag: "Enter on the field", typed: "print", keys: [Qt.Key_Enter], chosen: "print_document" },
            { tag: "first row while none is highlighted", typed: "document", unhighlight: true, keys: [Qt.Key_Return], row: 0 },
            { tag: "highlighted row in the list", typed: "document", keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Return], row: 1 },
        ]
    }

    function test_returnChoosesRow(data) {
        const [window, page] = openPage()
        const list = listOf(page)
        tryVerify(() => page.searchField.activeFocus)
        for (const key of data.typed) {
            keyClick(key)
        }
        tryVerify(() => list.count >= (data.row ?? 0) + 1)
        if (data.unhighlight) {
            list.currentIndex = -1
        }
        for (let i = 0; i < data.keys.length - 1; ++i) {
            keyClick(data.keys[i])
        }
        if (data.row !== undefined && !data.unhighlight) {
            compare(list.currentIndex, data.row)
        }
        const expected = data.chosen ?? list.itemAtIndex(data.row).qaction.objectName
        keyClick(data.keys[data.keys.length - 1])
        compare(window.triggeredNames, [expected])
        compare(window.triggeredWhileVisible, [true])
        tryCompare(page, "visible", false)
        compare(window.triggeredNames.length, 1)
    }
}
