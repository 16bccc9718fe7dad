import QtQuick
import QtTest
import org.noven.vantile.statefulapp

TestCase {
    id: testCase

    name: "ActionMenu"

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: applicationComponent
        Application {}
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    // A collection with actions a, b, c and open, and one "file" menu of the given entries.
    Component {
        id: collectionComponent
        ActionCollection {
            id: collection
            property alias fileMenu: fileMenu
            ActionData { name: "a"; text: "A" }
            ActionData { name: "b"; text: "B" }
            ActionData { name: "c"; text: "C" }
            ActionData { name: "open"; text: "Open" }
            menus: [
                ActionMenu {
                    id: fileMenu
                    name: "file"
                }
            ]
        }
    }

    Component {
        id: entryComponent
        ActionMenu.Action {}
    }

    Component {
        id: separatorComponent
        ActionMenu.Separator {}
    }

    Component {
        id: menuComponent
        ActionMenu {}
    }

    function entries(menu, list) {
        for (const entry of list) {
            if (entry === "-") {
                menu.items.push(createTemporaryObject(separatorComponent, testCase))
            } else {
                menu.items.push(createTemporaryObject(entryComponent, testCase, {name: entry}))
            }
        }
    }

    // Declared actions wait for an application; a collection without one registers them here.
    function standalone() {
        const collection = createTemporaryObject(collectionComponent, testCase)
        for (let i = 0; i < collection.actions.length; ++i) {
            collection.addAction(collection.actions[i].name, collection.actions[i])
        }
        return collection
    }

    function describe(merged) {
        return merged.map(entry => entry.type === "separator" ? "-" : entry.name)
    }

    function test_separatorsCollapse_data() {
        return [
            {tag: "leading, repeated and trailing", items: ["-", "a", "-", "-", "b", "-"], expected: ["a", "-", "b"]},
            {tag: "missing name", items: ["a", "-", "missing"], expected: ["a"]},
            {tag: "same name twice", items: ["a", "a", "b"], expected: ["a", "b"]},
        ]
    }

    function test_separatorsCollapse(data) {
        const collection = standalone()
        entries(collection.fileMenu, data.items)
        compare(describe(collection.fileMenu.mergedItems), data.expected)
        compare(collection.fileMenu.mergedActions, data.expected.filter(name => name !== "-"))
    }

    function test_itemsOverActions() {
        const collection = standalone()
        collection.fileMenu.actions = ["c", "b"]
        compare(collection.fileMenu.mergedActions, ["c", "b"])
        entries(collection.fileMenu, ["a"])
        compare(collection.fileMenu.mergedActions, ["a"])
        const item = collection.fileMenu.mergedItems[0]
        compare(item.action, collection.action("a"))
        compare(collection.fileMenu.resolveAction("b"), collection.action("b"))
    }

    // Without an application a menu merges with its own collection only.
    function test_noApplication() {
        const first = standalone()
        const second = standalone()
        first.fileMenu.actions = ["a"]
        second.fileMenu.actions = ["b"]
        compare(first.fileMenu.mergedActions, ["a"])
        compare(second.fileMenu.mergedActions, ["b"])
        const loose = createTemporaryObject(menuComponent, testCase, {name: "file", actions: ["a"]})
        compare(loose.mergedActions, [])
        compare(loose.resolveAction("a"), null)
    }

    // Two collections of one application both list "open" in "file": once, through the first.
    function test_mergedAcrossCollections() {
        const application = createTemporaryObject(applicationComponent, testCase)
        const first = createTemporaryObject(collectionComponent, testCase, {application: application})
        const second = createTemporaryObject(collectionComponent, testCase, {application: application})
        first.fileMenu.actions = ["open", "a"]
        second.fileMenu.actions = ["open", "b"]
        compare(second.fileMenu.mergedActions, ["file_quit", "open", "a", "b"])
        compare(first.fileMenu.mergedActions, second.fileMenu.mergedActions)
        const open = first.fileMenu.mergedItems[1]
        compare(open.action, first.action("open"))
        verify(open.action !== second.action("open"))
    }

    Component {
        id: submenuCollectionComponent
        ActionCollection {
            property alias topMenu: topMenu
            property alias firstSub: firstSub
            ActionData { name: "x"; text: "X" }
            menus: [
                ActionMenu {
                    id: topMenu
                    name: "view"
                    menus: [
                        ActionMenu { id: firstSub; name: "zoom"; actions: ["x"] },
                        ActionMenu { name: "panels" }
                    ]
                }
            ]
        }
    }

    function test_submenusUniqueByName() {
        const application = createTemporaryObject(applicationComponent, testCase)
        const first = createTemporaryObject(submenuCollectionComponent, testCase, {application: application})
        const second = createTemporaryObject(submenuCollectionComponent, testCase, {application: application})
        const merged = first.topMenu.mergedMenus
        compare(merged.length, 2)
        compare(merged[0], first.firstSub)
        compare(merged[1].name, "panels")
        compare(second.topMenu.mergedMenus[0], first.firstSub)
        compare(first.firstSub.collection, first)
        compare(first.firstSub.mergedActions, ["x"])
    }

    function test_renameNotifiesContributors() {
        const application = createTemporaryObject(applicationComponent, testCase)
        const first = createTemporaryObject(collectionComponent, testCase, {application: application})
        const second = createTemporaryObject(collectionComponent, testCase, {application: application})
        const spies = []
        for (const signalName of ["mergedActionsChanged", "mergedItemsChanged", "mergedMenusChanged"]) {
            spies.push(createTemporaryObject(signalSpyComponent, testCase, {target: first.fileMenu, signalName: signalName}))
        }
        second.fileMenu.name = "edit"
        for (const spy of spies) {
            compare(spy.count, 1, spy.signalName)
        }
        verify(!second.fileMenu.mergedActions.includes("file_quit"))
    }

    function test_completionNotifiesSamePath() {
        const application = createTemporaryObject(applicationComponent, testCase)
        const first = createTemporaryObject(collectionComponent, testCase, {application: application})
        const spy = createTemporaryObject(signalSpyComponent, testCase, {target: first.fileMenu, signalName: "mergedItemsChanged"})
        createTemporaryObject(collectionComponent, testCase, {application: application})
        verify(spy.count >= 1)
    }

    function test_menuBarVisibleOnlyItsSignal() {
        const collection = createTemporaryObject(collectionComponent, testCase)
        const menu = collection.fileMenu
        const own = createTemporaryObject(signalSpyComponent, testCase, {target: menu, signalName: "menuBarVisibleChanged"})
        const merged = createTemporaryObject(signalSpyComponent, testCase, {target: menu, signalName: "mergedItemsChanged"})
        const menus = createTemporaryObject(signalSpyComponent, testCase, {target: collection, signalName: "menusChanged"})
        menu.menuBarVisible = false
        menu.menuBarVisible = false
        compare(own.count, 1)
        compare(merged.count, 0)
        compare(menus.count, 0)
    }
}
