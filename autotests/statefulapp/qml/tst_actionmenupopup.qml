import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.statefulapp
import org.noven.vantile.components as Components

TestCase {
    id: testCase

    name: "ActionMenuPopup"
    when: windowShown
    width: 400
    height: 400
    visible: true

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: fixtureComponent

        Item {
            id: fixtureRoot
            property alias collection: collection
            property alias tools: tools
            property alias hidden: hidden
            property alias popupItem: popupItem
            property alias lateAction: lateAction
            property int triggerCount: 0
            anchors.fill: parent

            Application {
                id: application
            }

            ActionCollection {
                id: collection
                name: "popuptest"
                text: "Popup"
                application: application

                ActionData { name: "popup_a"; text: "Alpha"; onTriggered: fixtureRoot.triggerCount += 1 }
                ActionData { name: "popup_b"; text: "Beta" }
                ActionData { name: "popup_c"; text: "Gamma" }

                menus: [
                    ActionMenu {
                        id: tools
                        name: "tools"
                        text: "Tools"
                        ActionMenu.Action { name: "popup_a" }
                        ActionMenu.Separator {}
                        ActionMenu.Action { name: "popup_b" }
                        ActionMenu.Action { name: "popup_missing" }
                        menus: [
                            ActionMenu {
                                name: "more"
                                text: "More"
                                iconName: "view-more"
                                ActionMenu.Action { name: "popup_c" }
                                menus: [
                                    ActionMenu {
                                        name: "deeper"
                                        text: "Deeper"
                                        ActionMenu.Action { name: "popup_b" }
                                    }
                                ]
                            }
                        ]
                    },
                    ActionMenu {
                        id: hidden
                        name: "hidden"
                        text: "Hidden"
                        menuBarVisible: false
                        ActionMenu.Action { name: "popup_c" }
                    }
                ]
            }

            // Joins the collection later, under the name the menu misses.
            ActionData { id: lateAction; text: "Late" }

            ActionMenuPopup {
                id: popupItem
                menu: tools
            }
        }
    }

    function makeFixture() {
        const fixture = createTemporaryObject(fixtureComponent, testCase)
        verify(fixture)
        tryVerify(() => fixture.popupItem.generatedActions.length > 0)
        return fixture
    }

    function contextMenuOf(popupItem) {
        return Array.from(popupItem.data).find(child => child instanceof Components.ConvergentContextMenu) ?? null
    }

    // The actions the pop-up's context menu holds.
    function shownActions(popupItem) {
        for (let i = 0; i < popupItem.data.length; ++i) {
            const child = popupItem.data[i]
            if (child instanceof Components.ConvergentContextMenu) {
                const result = []
                for (let j = 0; j < child.actions.length; ++j) {
                    result.push(child.actions[j])
                }
                return result
            }
        }
        return null
    }

    function describe(actions) {
        return actions.map(action => action.separator ? "-"
                           : action.children.length > 0 ? action.text + "[" + describe(Array.from(action.children)).join(",") + "]"
                           : action.text)
    }

    function test_entries() {
        const fixture = makeFixture()
        const actions = fixture.popupItem.generatedActions
        compare(describe(actions), ["Alpha", "-", "Beta", "More[Gamma,Deeper[Beta]]"])
        compare(shownActions(fixture.popupItem), actions)
        verify(actions.every(action => action instanceof Tessera.Action))
        compare(actions[0].fromQAction, fixture.collection.action("popup_a"))
        verify(actions[0].visible)
        actions[0].trigger()
        compare(fixture.triggerCount, 1)
    }

    function test_hiddenMenuShown() {
        const fixture = makeFixture()
        fixture.popupItem.menu = fixture.hidden
        tryCompare(fixture.popupItem, "generatedActions", fixture.popupItem.generatedActions)
        tryVerify(() => describe(fixture.popupItem.generatedActions).join() === "Gamma")
    }

    function test_noMenu() {
        const fixture = makeFixture()
        fixture.popupItem.menu = null
        fixture.popupItem.rebuild()
        compare(fixture.popupItem.generatedActions.length, 0)
        compare(shownActions(fixture.popupItem), [])
    }

    function test_popupAndClose() {
        const fixture = makeFixture()
        const popupItem = fixture.popupItem
        verify(!popupItem.opened)
        popupItem.popup(fixture, Qt.point(10, 10))
        tryCompare(popupItem, "opened", true)
        popupItem.close()
        tryCompare(popupItem, "opened", false)
    }

    // Submenus become actions with children, carrying the menu's title and icon.
    function test_submenus() {
        const fixture = makeFixture()
        const more = fixture.popupItem.generatedActions[3]
        compare(more.text, "More")
        compare(more.icon.name, "view-more")
        verify(!more.separator)
        compare(more.children.length, 2)
        compare(more.children[0].fromQAction, fixture.collection.action("popup_c"))
        const deeper = more.children[1]
        compare(deeper.text, "Deeper")
        compare(deeper.children[0].fromQAction, fixture.collection.action("popup_b"))
    }

    // Changes of the menu, its submenus and its collection rebuild the entries anew.
    function test_rebuilds() {
        const fixture = makeFixture()
        const popupItem = fixture.popupItem
        let previous = popupItem.generatedActions

        // A missing action that joins the collection appears in its place.
        fixture.collection.addAction("popup_missing", fixture.lateAction)
        compare(describe(popupItem.generatedActions), ["Alpha", "-", "Beta", "Late", "More[Gamma,Deeper[Beta]]"])
        verify(popupItem.generatedActions.every(action => previous.indexOf(action) < 0))

        previous = popupItem.generatedActions
        fixture.tools.menus[0].text = "Even More"
        compare(describe(popupItem.generatedActions), ["Alpha", "-", "Beta", "Late", "Even More[Gamma,Deeper[Beta]]"])
        verify(popupItem.generatedActions.every(action => previous.indexOf(action) < 0))

        fixture.tools.actions = ["popup_c"]
        fixture.tools.menuItems = []
        compare(describe(popupItem.generatedActions), ["Gamma", "Even More[Gamma,Deeper[Beta]]"])
        compare(shownActions(popupItem), popupItem.generatedActions)
    }

    Component {
        id: windowComponent

        QQC2.ApplicationWindow {
            property alias popupItem: windowPopup
            property alias row: row

            width: 500
            height: 400
            visible: true

            Application {
                id: windowApplication
            }

            ActionCollection {
                id: windowCollection
                name: "popupwindowtest"
                application: windowApplication

                ActionData { name: "window_a"; text: "Alpha" }

                menus: [
                    ActionMenu {
                        id: windowMenu
                        name: "tools"
                        text: "Tools"
                        ActionMenu.Action { name: "window_a" }
                    }
                ]
            }

            // A row of a list, well inside the window, that the pop-up belongs to.
            Item {
                id: row
                x: 60
                y: 250
                width: 300
                height: 40

                ActionMenuPopup {
                    id: windowPopup
                    menu: windowMenu
                }
            }
        }
    }

    // Shown as a drawer for a row, the menu lies along the window's bottom edge.
    function test_drawerForRowAtWindowBottom() {
        const window = createTemporaryObject(windowComponent, testCase)
        verify(window)
        const popupItem = window.popupItem
        tryVerify(() => popupItem.generatedActions.length > 0)
        popupItem.displayMode = Components.ConvergentContextMenu.DisplayMode.BottomDrawer
        popupItem.popup(window.row)
        tryCompare(popupItem, "opened", true)
        const drawer = contextMenuOf(popupItem)._mobileMenuItem
        verify(drawer)
        tryCompare(drawer, "opened", true)
        const topLeft = drawer.contentItem.parent.mapToItem(null, 0, 0)
        compare(topLeft.x, Math.round((window.width - drawer.width) / 2))
        compare(topLeft.y + drawer.height, window.height)
        popupItem.close()
        tryCompare(popupItem, "opened", false)
    }
}
