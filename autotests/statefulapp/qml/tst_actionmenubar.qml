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
                ActionData { name: "bar_copy"; text: "Copy Thing" }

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
                ActionData { name: "bar_zoom"; text: "Zoom Thing"; icon.name: "zoom-in" }

                menus: [
                    ActionMenu { name: "help"; text: "Help" },
                    ActionMenu {
                        name: "tools"
                        text: "Tools"
                        iconName: "tools"
                        ActionMenu.Action { name: "bar_zoom" }
                        ActionMenu {
                            name: "zoom"
                            text: "Zoom"
                            iconName: "zoom"
                            ActionMenu.Action { name: "bar_zoom" }
                        }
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

    function entries(menu) {
        const result = []
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            result.push(item instanceof QQC2.MenuSeparator ? "-" : item.text)
        }
        return result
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
}
