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

    // Levels of two menus, "a" and "b", below the collection's own; both menus of a level hold
    // both menus of the next, so every menu below the top is shared by two parents.
    function sharedLevels(collection, depth) {
        const levels = []
        for (let level = 0; level < depth; ++level) {
            const menus = []
            for (const name of ["a", "b"]) {
                const menu = createTemporaryObject(menuComponent, testCase, {name: name + level})
                if (level === 0) {
                    collection.menus.push(menu)
                } else {
                    for (const parentMenu of levels[level - 1]) {
                        parentMenu.menus.push(menu)
                    }
                }
                menus.push(menu)
            }
            levels.push(menus)
        }
        return levels
    }

    function test_sharedSubmenusAnnounceOnce_data() {
        return [
            // The name's own signal reaches each menu above once, then every menu announces.
            {tag: "deepest renamed", change: menu => menu.name = "renamed",
             changed: [1, 1, 1], sibling: [1, 1, 1], above: [1, 1, 2]},
            {tag: "deepest given an entry", change: menu => entries(menu, ["a"]),
             changed: [0, 1, 0], sibling: [0, 0, 0], above: [0, 0, 1]},
            {tag: "deepest retitled", change: menu => menu.text = "Retitled",
             changed: [1, 1, 1], sibling: [1, 1, 1], above: [1, 1, 2]},
        ]
    }

    // A change deep below menus shared by two parents at every level reaches each menu once
    // per signal, not once per path (twice as many at every level further up).
    function test_sharedSubmenusAnnounceOnce(data) {
        const depth = 8
        const application = createTemporaryObject(applicationComponent, testCase)
        const collection = createTemporaryObject(collectionComponent, testCase, {application: application})
        const levels = sharedLevels(collection, depth)
        const changed = levels[depth - 1][0]
        const signalNames = ["mergedActionsChanged", "mergedItemsChanged", "mergedMenusChanged"]
        const spies = []
        for (let level = 0; level < depth; ++level) {
            for (const menu of levels[level]) {
                const expected = menu === changed ? data.changed : level === depth - 1 ? data.sibling : data.above
                for (let i = 0; i < signalNames.length; ++i) {
                    spies.push({menu: menu, expected: expected[i],
                                spy: createTemporaryObject(signalSpyComponent, testCase, {target: menu, signalName: signalNames[i]})})
                }
            }
        }
        data.change(changed)
        for (const entry of spies) {
            compare(entry.spy.count, entry.expected, entry.menu.name + " " + entry.spy.signalName)
        }
        compare(levels[0][1].mergedMenus.map(menu => menu.name), ["a1", "b1"])
        compare(levels[depth - 2][1].mergedMenus.map(menu => menu.name), [changed.name, "b" + (depth - 1)])
        compare(collection.fileMenu.mergedActions, ["file_quit"])
    }

    Component {
        id: selfContainingComponent
        ActionMenu {
            id: selfContaining
            name: "file"
            menus: [selfContaining]
        }
    }

    Component {
        id: mutualComponent
        ActionMenu {
            id: outer
            property alias inner: inner
            name: "file"
            menus: [
                ActionMenu {
                    id: inner
                    name: "sub"
                    menus: [outer]
                }
            ]
        }
    }

    // Builders of menus that would contain themselves; each returns the menus by name.
    function test_menuInsideItself_data() {
        const make = name => createTemporaryObject(menuComponent, testCase, {name: name})
        return [
            {tag: "itself, declared", skipped: "file\" of \"file",
             build: () => ({file: createTemporaryObject(selfContainingComponent, testCase)}),
             contents: {file: []}},
            {tag: "each other, declared", skipped: "file\" of \"sub",
             build: () => {
                 const file = createTemporaryObject(mutualComponent, testCase)
                 return {file: file, sub: file.inner}
             },
             contents: {file: ["sub"], sub: []}},
            {tag: "each other, pushed", skipped: "file\" of \"sub",
             build: () => {
                 const menus = {file: make("file"), sub: make("sub")}
                 menus.file.menus.push(menus.sub)
                 menus.sub.menus.push(menus.file)
                 return menus
             },
             contents: {file: ["sub"], sub: []}},
            {tag: "itself, pushed", skipped: "sub\" of \"sub",
             build: () => {
                 const menus = {file: make("file"), sub: make("sub")}
                 menus.file.menus.push(menus.sub)
                 menus.sub.menus.push(menus.sub)
                 return menus
             },
             contents: {file: ["sub"], sub: []}},
            {tag: "three round", skipped: "file\" of \"deeper",
             build: () => {
                 const menus = {file: make("file"), sub: make("sub"), deeper: make("deeper")}
                 menus.file.menus.push(menus.sub)
                 menus.sub.menus.push(menus.deeper)
                 menus.deeper.menus.push(menus.file)
                 return menus
             },
             contents: {file: ["sub"], sub: ["deeper"], deeper: []}},
            // The submenu's parent is the menu that took it last: the loop runs through the
            // other one.
            {tag: "through a shared submenu", skipped: "file\" of \"sub",
             build: () => {
                 const menus = {file: make("file"), sub: make("sub"), other: make("other")}
                 menus.file.menus.push(menus.sub)
                 menus.other.menus.push(menus.sub)
                 menus.sub.menus.push(menus.file)
                 return menus
             },
             tops: ["file", "other"],
             contents: {file: ["sub"], sub: [], other: ["sub"]},
             merged: {file: [], sub: [], other: ["sub"]}},
        ]
    }

    // A menu that would lie below itself is skipped with a warning: walking the menus and
    // forwarding their change signals ends.
    function test_menuInsideItself(data) {
        const application = createTemporaryObject(applicationComponent, testCase)
        const collection = createTemporaryObject(collectionComponent, testCase, {application: application})
        ignoreWarning("Skipped submenu \"" + data.skipped + "\": it would contain itself")
        const menus = data.build()
        for (const name of data.tops || ["file"]) {
            collection.menus.push(menus[name])
        }
        for (const name in data.contents) {
            const submenus = []
            for (let i = 0; i < menus[name].menus.length; ++i) {
                submenus.push(menus[name].menus[i].name)
            }
            compare(submenus, data.contents[name], name)
            // Merging walks every menu of the application.
            compare(menus[name].mergedActions, name === "file" ? ["file_quit"] : [], name)
            const merged = menus[name].mergedMenus
            const mergedNames = []
            for (let i = 0; i < merged.length; ++i) {
                mergedNames.push(merged[i].name)
            }
            compare(mergedNames, (data.merged || data.contents)[name], name)
        }
        const forwarded = createTemporaryObject(signalSpyComponent, testCase, {target: menus.file, signalName: "mergedMenusChanged"})
        for (const name in menus) {
            menus[name].text = "Renamed " + name
        }
        verify(forwarded.count > 0)
        compare(collection.fileMenu.mergedActions, ["file_quit"])
    }
}
