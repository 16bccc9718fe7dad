import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.statefulapp

TestCase {
    id: testCase

    name: "ActionMenuBar"
    when: windowShown

    function init() {
        failOnWarning(/.?/)
    }

    // An application with two collections: both declare "file"; the second declares the
    // other menus, one of them hidden from the menu bar.
    Component {
        id: fixtureComponent

        Item {
            property alias application: application
            property alias first: first
            property alias second: second
            property alias bar: bar

            Application {
                id: application
            }

            ActionCollection {
                id: first
                name: "menubarfirst"
                text: "First"
                application: application

                ActionData { name: "bar_new"; text: "New Thing" }

                menus: [
                    ActionMenu {
                        name: "file"
                        text: "File"
                        ActionMenu.Action { name: "bar_new" }
                    }
                ]
            }

            ActionCollection {
                id: second
                name: "menubarsecond"
                text: "Second"
                application: application

                ActionData { name: "bar_export"; text: "Export Thing" }
                ActionData { name: "bar_copy"; text: "Copy Thing" }
                ActionData { name: "bar_zoom"; text: "Zoom Thing"; icon.name: "zoom-in" }

                menus: [
                    ActionMenu { name: "help"; text: "Help" },
                    ActionMenu {
                        name: "tools"
                        text: "Tools"
                        iconName: "tools"
                        ActionMenu.Action { name: "bar_zoom" }
                        menus: [
                            ActionMenu {
                                name: "zoom"
                                text: "Zoom"
                                iconName: "zoom"
                                ActionMenu.Action { name: "bar_zoom" }
                                ActionMenu.Separator {}
                                ActionMenu.Action { name: "bar_export" }
                            }
                        ]
                    },
                    ActionMenu {
                        name: "file"
                        text: "Second File"
                        ActionMenu.Separator {}
                        ActionMenu.Action { name: "bar_export" }
                    },
                    ActionMenu { name: "settings"; text: "Settings" },
                    ActionMenu {
                        name: "edit"
                        text: "Edit"
                        ActionMenu.Action { name: "bar_copy" }
                    },
                    ActionMenu { name: "hidden"; text: "Hidden"; menuBarVisible: false },
                    ActionMenu { name: "view"; text: "View" }
                ]
            }

            ActionMenuBar {
                id: bar
                application: application
            }
        }
    }

    // A collection of no application (its actions added from code, since only an
    // application's collections take their declared actions), and a second one of no
    // application, whose "file" menu the first does not see.
    Component {
        id: lonelyComponent

        Item {
            property alias collection: lonely
            property alias bar: bar

            ActionData { id: openAlone; text: "Open Alone" }
            ActionData { id: otherAlone; text: "Other Alone" }

            ActionCollection {
                id: lonely
                name: "menubarlonely"
                text: "Lonely"

                menus: [
                    ActionMenu { name: "help"; text: "Lonely Help"; actions: ["lonely_open"] },
                    ActionMenu { name: "file"; text: "Lonely File"; actions: ["lonely_open", "lonely_missing"] }
                ]
            }

            ActionCollection {
                id: other
                name: "menubarlonelyother"
                text: "Other"

                menus: [
                    ActionMenu { name: "file"; text: "Other File"; actions: ["lonely_other"] }
                ]
            }

            ActionMenuBar {
                id: bar
                collection: lonely
            }

            Component.onCompleted: {
                lonely.addAction("lonely_open", openAlone)
                other.addAction("lonely_other", otherAlone)
            }
        }
    }

    Component {
        id: emptyBarComponent
        ActionMenuBar {}
    }

    Component {
        id: extraCollectionComponent

        ActionCollection {
            name: "menubarextra"
            text: "Extra"

            ActionData { name: "bar_extra"; text: "Extra Thing" }

            menus: [
                ActionMenu {
                    name: "extra"
                    text: "Extra"
                    ActionMenu.Action { name: "bar_extra" }
                },
                ActionMenu {
                    name: "file"
                    text: "Extra File"
                    ActionMenu.Separator {}
                    ActionMenu.Action { name: "bar_extra" }
                }
            ]
        }
    }


    function makeFixture() {
        const fixture = createTemporaryObject(fixtureComponent, testCase)
        verify(fixture)
        tryVerify(() => fixture.bar.topMenus.length > 0)
        return fixture
    }

    function titles(bar) {
        const result = []
        for (let i = 0; i < bar.count; ++i) {
            result.push(bar.menuAt(i).title)
        }
        return result
    }

    // Entries of a menu: "-" for a separator, "Title[entries]" for a submenu.
    function entries(menu) {
        const result = []
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item instanceof QQC2.MenuSeparator) {
                result.push("-")
            } else if (item.subMenu) {
                result.push(item.subMenu.title + "[" + entries(item.subMenu).join(",") + "]")
            } else {
                result.push(item.text)
            }
        }
        return result
    }

    function menuTitled(bar, title) {
        return bar.topMenus.find(menu => menu.title === title)
    }

    function test_orderAndMerging() {
        const fixture = makeFixture()
        const bar = fixture.bar
        // The main collection's file, settings and help come first: first menu of a name wins.
        const shown = titles(bar)
        const names = fixture.bar.topMenus.map(menu => menu.title)
        compare(shown, names)
        const ranks = {"File": 0, "Edit": 1, "View": 2, "Tools": 3, "Settings": 4, "Help": 5}
        const ordered = shown.filter(title => title in ranks || title.startsWith("&"))
        verify(shown.indexOf("Hidden") < 0)
        verify(shown.indexOf("Second File") < 0)
        // file, edit, view, others, settings, help
        const positions = ["Edit", "View", "Tools"].map(title => shown.indexOf(title))
        verify(positions.every(position => position > 0))
        verify(positions[0] < positions[1] && positions[1] < positions[2])
        compare(shown.length, 6)
    }

    function test_menuContents() {
        const fixture = makeFixture()
        const bar = fixture.bar
        compare(titles(bar), ["File", "Edit", "View", "Tools", "Settings", "Help"])
        // One "file" menu: the application's own (its quit action), then the items of both
        // collections, the second's separator between them.
        compare(entries(menuTitled(bar, "File")), ["&Quit", "New Thing", "-", "Export Thing"])
        compare(entries(menuTitled(bar, "Edit")), ["Copy Thing"])
        compare(entries(menuTitled(bar, "View")), [])
        compare(entries(menuTitled(bar, "Tools")), ["Zoom Thing", "Zoom[Zoom Thing,-,Export Thing]"])

        // The generated items mirror the collections' own actions.
        const file = menuTitled(bar, "File")
        verify(file.itemAt(2) instanceof QQC2.MenuSeparator)
        const item = file.itemAt(3)
        verify(item.action instanceof Tessera.Action)
        compare(item.action.fromQAction, fixture.application.action("bar_export"))
        verify(bar.generatedActions.indexOf(item.action) >= 0)
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"triggered\" }", testCase)
        spy.target = fixture.application.action("bar_export")
        item.action.trigger()
        compare(spy.count, 1)
    }

    // Menus have no icon of their own: the entries that open them carry it.
    function test_submenuIcons() {
        const fixture = makeFixture()
        const bar = fixture.bar
        const index = titles(bar).indexOf("Tools")
        compare(bar.itemAt(index).icon.name, "tools")
        compare(bar.itemAt(titles(bar).indexOf("File")).icon.name, "")
        const tools = bar.menuAt(index)
        const opener = tools.itemAt(1)
        verify(opener.subMenu)
        compare(opener.subMenu.title, "Zoom")
        compare(opener.icon.name, "zoom")
    }

    // An entry shows the icon declared with the action it mirrors.
    function test_entryIcon() {
        const fixture = makeFixture()
        const item = menuTitled(fixture.bar, "Tools").itemAt(0)
        compare(item.text, "Zoom Thing")
        compare(item.action.icon.name, "zoom-in")
        compare(item.icon.name, "zoom-in")
        // And follows it.
        fixture.application.action("bar_zoom").icon.name = "zoom-original"
        compare(item.icon.name, "zoom-original")
    }

    // A burst of changes in one turn of the event loop gives one rebuild.
    function test_burstRebuild() {
        const fixture = makeFixture()
        const bar = fixture.bar
        verify(!bar.rebuildPending)
        const before = bar.topMenus
        const pending = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"rebuildPendingChanged\" }", testCase)
        pending.target = bar
        const cleared = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"topMenusChanged\" }", testCase)
        cleared.target = bar

        fixture.first.changed()
        fixture.first.menusChanged()
        fixture.application.objectName = "renamedApplication"
        fixture.application.actionCollectionsChanged()
        verify(bar.rebuildPending)
        compare(pending.count, 1)
        // Nothing is rebuilt before the queued call runs.
        compare(bar.topMenus, before)
        compare(cleared.count, 0)

        tryCompare(bar, "rebuildPending", false)
        compare(pending.count, 2)
        // One rebuild: cleared once, then the six menus appended one by one.
        compare(cleared.count, 1 + 6)
        compare(titles(bar), ["File", "Edit", "View", "Tools", "Settings", "Help"])
        verify(bar.topMenus.every(menu => before.indexOf(menu) < 0))
    }

    // A change of a collection's menus, a submenu's included, shows after one rebuild.
    function test_menusChangedRebuild() {
        const fixture = makeFixture()
        const bar = fixture.bar
        const edit = fixture.second.menus[4]
        compare(edit.name, "edit")
        edit.text = "Editing"
        verify(bar.rebuildPending)
        tryCompare(bar, "rebuildPending", false)
        compare(titles(bar), ["File", "Editing", "View", "Tools", "Settings", "Help"])

        const tools = fixture.second.menus[1]
        tools.menus[0].text = "Magnify"
        verify(bar.rebuildPending)
        tryCompare(bar, "rebuildPending", false)
        compare(entries(menuTitled(bar, "Tools")), ["Zoom Thing", "Magnify[Zoom Thing,-,Export Thing]"])
    }

    // A collection that joins the application brings its menus and its "file" entries.
    function test_newCollection() {
        const fixture = makeFixture()
        const bar = fixture.bar
        const extra = createTemporaryObject(extraCollectionComponent, testCase)
        extra.application = fixture.application
        tryVerify(() => titles(bar).indexOf("Extra") >= 0)
        compare(titles(bar), ["File", "Edit", "View", "Tools", "Extra", "Settings", "Help"])
        compare(entries(menuTitled(bar, "Extra")), ["Extra Thing"])
        tryVerify(() => entries(menuTitled(bar, "File")).join() === "&Quit,New Thing,-,Export Thing,-,Extra Thing")

        extra.destroy()
        tryVerify(() => titles(bar).indexOf("Extra") < 0)
        compare(entries(menuTitled(bar, "File")), ["&Quit", "New Thing", "-", "Export Thing"])
    }

    // Without an application the bar shows one collection's menus, merged within it only.
    function test_collectionOnly() {
        const fixture = createTemporaryObject(lonelyComponent, testCase)
        const bar = fixture.bar
        tryVerify(() => bar.topMenus.length === 2 && entries(bar.topMenus[0]).length > 0)
        compare(titles(bar), ["Lonely File", "Lonely Help"])
        compare(entries(menuTitled(bar, "Lonely File")), ["Open Alone"])
        compare(entries(menuTitled(bar, "Lonely Help")), ["Open Alone"])

        bar.collection = null
        verify(bar.rebuildPending)
        tryCompare(bar, "rebuildPending", false)
        compare(bar.count, 0)
        compare(bar.topMenus, [])
        compare(bar.generatedActions, [])
    }

    function test_rebuildLeavesNothingBehind_data() {
        return [
            {tag: "entry", pick: bar => menuTitled(bar, "File").itemAt(1)},
            {tag: "separator", pick: bar => menuTitled(bar, "File").itemAt(2)},
            {tag: "entry of a submenu", pick: bar => menuTitled(bar, "Tools").itemAt(1).subMenu.itemAt(0)},
            {tag: "separator of a submenu", pick: bar => menuTitled(bar, "Tools").itemAt(1).subMenu.itemAt(1)},
            {tag: "submenu", pick: bar => menuTitled(bar, "Tools").itemAt(1).subMenu},
            {tag: "top menu", pick: bar => menuTitled(bar, "Tools")},
            {tag: "action", pick: bar => menuTitled(bar, "File").itemAt(1).action},
        ]
    }

    // Every rebuild makes the menus anew: nothing of an earlier build stays alive.
    function test_rebuildLeavesNothingBehind(data) {
        const fixture = makeFixture()
        const bar = fixture.bar
        const earlier = data.pick(bar)
        verify(earlier)
        for (let i = 0; i < 3; ++i) {
            const before = bar.topMenus
            fixture.application.actionCollectionsChanged()
            verify(bar.rebuildPending)
            tryCompare(bar, "rebuildPending", false)
            verify(bar.topMenus.every(menu => before.indexOf(menu) < 0))
        }
        compare(entries(menuTitled(bar, "File")), ["&Quit", "New Thing", "-", "Export Thing"])
        // A destroyed object has no properties left.
        tryVerify(() => !("objectName" in earlier))
    }

    function test_emptyBar() {
        const bar = createTemporaryObject(emptyBarComponent, testCase)
        verify(bar.componentCompleted)
        verify(bar.rebuildPending)
        tryCompare(bar, "rebuildPending", false)
        compare(bar.count, 0)
        compare(bar.topMenus, [])
    }

    Component {
        id: windowComponent
        QQC2.ApplicationWindow {
            width: 640
            height: 480
            visible: true
        }
    }

    // A menu is as wide as its widest entry, within the window.
    function test_menuFitsEntries_data() {
        return [
            { tag: "long label", menu: "Edit", label: "Configure Keyboard Shortcut\u2026" },
            { tag: "long label in a menu with a submenu", menu: "Tools", label: "Share contact with everyone you know" },
            { tag: "label wider than the window", menu: "Edit", label: "Share contact ".repeat(40) },
        ]
    }

    function test_menuFitsEntries(data) {
        const window = createTemporaryObject(windowComponent, testCase)
        const fixture = createTemporaryObject(fixtureComponent, window.contentItem)
        tryVerify(() => fixture.bar.topMenus.length > 0)
        const menu = menuTitled(fixture.bar, data.menu)
        menu.open()
        tryCompare(menu, "opened", true)
        const entry = menu.itemAt(0)
        entry.action.text = data.label
        if (entry.implicitWidth + menu.leftPadding + menu.rightPadding <= window.width) {
            tryVerify(() => entry.width >= entry.implicitWidth, 1000, "entry " + entry.width + " of " + entry.implicitWidth)
        } else {
            tryCompare(menu, "width", window.width)
        }
        const left = menu.contentItem.parent.mapToItem(null, 0, 0).x
        verify(left >= 0 && left + menu.width <= window.width, "menu " + left + " " + menu.width)
        menu.close()
        tryCompare(menu, "opened", false)
    }
}
