import QtQuick
import QtTest
import org.noven.vantile.statefulapp

// The native menu item and bar under both of their module names.
TestCase {
    id: testCase

    name: "NativeMenu"
    when: windowShown
    width: 300
    height: 300
    visible: true

    function init() {
        failOnWarning(/.?/)
        const window = testCase.Window.window
        window.requestActivate()
        tryVerify(() => window.active)
    }

    function modules() {
        return [
            {tag: "statefulapp.labs", uri: "org.noven.vantile.statefulapp.labs"},
            {tag: "actions.labs", uri: "org.noven.vantile.actions.labs"},
        ]
    }

    Component {
        id: fixtureComponent

        Item {
            property alias application: application
            property alias main: first
            property alias second: second
            property alias checkAction: checkAction
            property int triggered: 0

            Application {
                id: application
            }

            ActionCollection {
                id: first
                name: "nativefirst"
                text: "First"
                application: application

                ActionData {
                    id: checkAction
                    name: "native_check"
                    text: "Check Thing"
                    icon.name: "checkbox"
                    checkable: true
                    checked: true
                    defaultShortcut: "Ctrl+Alt+1"
                    defaultAlternateShortcut: "Ctrl+Alt+2"
                    onTriggered: testCase.triggeredNames.push(name)
                }
                ActionData { name: "native_empty"; text: "" }
                ActionData { name: "native_new"; text: "New Thing" }

                menus: [
                    ActionMenu {
                        name: "zfile"
                        text: "First File"
                        ActionMenu.Action { name: "native_new" }
                        ActionMenu.Separator {}
                        ActionMenu.Action { name: "native_missing" }
                    },
                    ActionMenu { name: "hidden"; text: "Hidden"; menuBarVisible: false }
                ]
            }

            ActionCollection {
                id: second
                name: "nativesecond"
                text: "Second"
                application: application

                ActionData { name: "native_export"; text: "Export Thing" }

                menus: [
                    ActionMenu {
                        name: "zfile"
                        text: "Second File"
                        ActionMenu.Action { name: "native_export" }
                        menus: [
                            ActionMenu {
                                name: "sub"
                                text: "Sub"
                                ActionMenu.Action { name: "native_export" }
                            }
                        ]
                    },
                    ActionMenu { name: "edit"; text: "Edit" }
                ]
            }
        }
    }

    property var triggeredNames: []

    function create(uri, body, parent) {
        return Qt.createQmlObject("import QtQuick\nimport " + uri + "\n" + body, parent || testCase)
    }

    function test_itemBindings_data() {
        return modules()
    }

    function test_itemBindings(data) {
        const fixture = createTemporaryObject(fixtureComponent, testCase)
        const item = create(data.uri, "NativeMenuItem {}", fixture)
        item.application = fixture.application
        compare(item._action, null)
        compare(item.text, "")
        verify(!item.visible)
        verify(!item.enabled)
        compare(item.icon.name, "")

        item.actionName = "native_check"
        compare(item._action, fixture.checkAction)
        compare(item.text, "Check Thing")
        compare(item.icon.name, "checkbox")
        verify(item.visible)
        verify(item.checkable)
        verify(item.checked)
        verify(item.enabled)
        compare(String(item.shortcut), String(fixture.checkAction.shortcut))

        fixture.checkAction.enabled = false
        verify(!item.enabled)

        // The action given directly wins over the name.
        const other = fixture.application.action("native_new")
        item.actionObject = other
        compare(item._action, other)
        compare(item.text, "New Thing")

        item.actionObject = null
        item.actionName = "native_empty"
        verify(item._action)
        verify(!item.visible)
        item.destroy()
    }

    function test_roles_data() {
        const rows = []
        for (const module of modules()) {
            for (const [name, role] of [["open_about_page", 4], ["options_configure", 5], ["file_quit", 6], ["native_new", 0]]) {
                rows.push({tag: module.tag + " " + name, uri: module.uri, name: name, role: role})
            }
        }
        return rows
    }

    function test_roles(data) {
        const item = create(data.uri, "NativeMenuItem { actionName: \"" + data.name + "\" }")
        compare(item.role, data.role)
        item.destroy()
    }

    function test_trigger_data() {
        return modules()
    }

    // The menu item triggers its action; the shortcuts after the first do so from the keyboard.
    function test_trigger(data) {
        triggeredNames = []
        const fixture = createTemporaryObject(fixtureComponent, testCase)
        const model = fixture.application.shortcutsModel
        let row = -1
        for (let i = 0; i < model.rowCount(); ++i) {
            if (model.data(model.index(i, 0), Qt.DisplayRole) === "Check Thing") {
                row = i
            }
        }
        model.updateShortcut(row, 2, "Ctrl+Alt+3")
        const item = create(data.uri, "NativeMenuItem { actionName: \"native_check\" }", fixture)
        item.application = fixture.application
        compare(item.alternateShortcut.sequences.length, 2)
        item.triggered()
        compare(triggeredNames, ["native_check"])
        keyClick(Qt.Key_2, Qt.ControlModifier | Qt.AltModifier)
        compare(triggeredNames, ["native_check", "native_check"])
        keyClick(Qt.Key_3, Qt.ControlModifier | Qt.AltModifier)
        compare(triggeredNames, ["native_check", "native_check", "native_check"])
        item.destroy()
    }

    function describeMenu(menu) {
        const result = []
        for (let i = 0; i < menu.items.length; ++i) {
            const entry = menu.items[i]
            if (entry.separator) {
                result.push("-")
            } else if (entry.subMenu) {
                result.push(entry.subMenu.title + "[" + describeMenu(entry.subMenu).join(",") + "]")
            } else {
                result.push(entry.text)
            }
        }
        return result
    }

    function test_bar_data() {
        return modules()
    }

    function test_bar(data) {
        const fixture = createTemporaryObject(fixtureComponent, testCase)
        const bar = create(data.uri, "NativeMenuBar {}", fixture)
        bar.application = fixture.application
        // Built two turns of the event loop after completion.
        compare(bar.generatedMenus.length, 0)
        tryVerify(() => bar.generatedMenus.length > 0)
        const titles = Array.from(bar.menus).map(menu => menu.title)
        compare(titles, bar.generatedMenus.map(menu => menu.title))
        // Declaration order, no sorting; the first "zfile" wins; hidden menus included.
        const own = titles.filter(title => ["First File", "Hidden", "Edit"].indexOf(title) >= 0)
        compare(own, ["First File", "Hidden", "Edit"])
        verify(titles.indexOf("Second File") < 0)
        const file = Array.from(bar.menus)[titles.indexOf("First File")]
        compare(describeMenu(file), ["New Thing", "-", "Export Thing", "Sub[Export Thing]"])

        // A new collection's menus come with a rebuild.
        const extra = Qt.createQmlObject("import org.noven.vantile.statefulapp\nActionCollection { name: \"nativeextra\"; text: \"Extra\"; menus: [ActionMenu { name: \"extra\"; text: \"Extra\" }] }", fixture)
        extra.application = fixture.application
        tryVerify(() => Array.from(bar.menus).map(menu => menu.title).indexOf("Extra") >= 0)
        extra.destroy()
        bar.destroy()
    }

    function test_collectionAndEmpty_data() {
        return modules()
    }

    function test_collectionAndEmpty(data) {
        const fixture = createTemporaryObject(fixtureComponent, testCase)
        const bar = create(data.uri, "NativeMenuBar {}", fixture)
        bar.collection = fixture.second
        tryVerify(() => bar.generatedMenus.length === 2)
        compare(Array.from(bar.menus).map(menu => menu.title), ["Second File", "Edit"])
        bar.collection = null
        bar.rebuild()
        compare(bar.menus.length, 0)
        compare(bar.generatedItems.length, 0)
        bar.destroy()
    }

    function test_submenus_data() {
        return modules()
    }

    // A submenu is a native menu of its own, opened by an entry of its parent menu, filled
    // with native items of the merged entries.
    function test_submenus(data) {
        const fixture = createTemporaryObject(fixtureComponent, testCase)
        const bar = create(data.uri, "NativeMenuBar {}", fixture)
        bar.application = fixture.application
        tryVerify(() => bar.generatedMenus.length > 0)
        const file = bar.generatedMenus.find(menu => menu.title === "First File")
        const opener = file.items[file.items.length - 1]
        verify(opener.subMenu)
        compare(opener.subMenu.title, "Sub")
        compare(opener.text, "Sub")
        const entry = opener.subMenu.items[0]
        compare(entry.actionName, "native_export")
        compare(entry.actionObject, fixture.application.action("native_export"))
        verify(bar.generatedItems.indexOf(entry) >= 0)
        bar.destroy()
    }

    function test_menusChangedRebuild_data() {
        return modules()
    }

    // A change of the collection's menus, a submenu's included, rebuilds a collection's bar.
    function test_menusChangedRebuild(data) {
        const fixture = createTemporaryObject(fixtureComponent, testCase)
        const bar = create(data.uri, "NativeMenuBar {}", fixture)
        bar.collection = fixture.second
        tryVerify(() => bar.generatedMenus.length === 2)
        const before = bar.generatedMenus
        const edit = fixture.second.menus[1]
        edit.text = "Editing"
        compare(Array.from(bar.menus).map(menu => menu.title), ["Second File", "Editing"])
        verify(bar.generatedMenus.every(menu => before.indexOf(menu) < 0))

        fixture.second.menus[0].menus[0].text = "Subtle"
        const file = Array.from(bar.menus)[0]
        compare(describeMenu(file), ["New Thing", "-", "Export Thing", "Subtle[Export Thing]"])
        bar.destroy()
    }
}
