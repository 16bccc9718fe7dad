import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera
import org.noven.basis as Basis
import org.noven.vantile.formcard as FormCard
import org.noven.vantile.statefulapp
import org.noven.vantile.statefulapp.private as Private

TestCase {
    id: testCase

    name: "StatefulWindow"
    when: windowShown

    property int destroyedWindows: 0

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: windowComponent

        StatefulWindow {
            Component.onDestruction: testCase.destroyedWindows += 1
            width: 600
            height: 500
            visible: true
        }
    }

    Component {
        id: applicationComponent
        Application {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: pageComponent
        Tessera.ScrollablePage {
            title: "Page"
        }
    }

    // A window whose application pushes a page of its own on openAboutPage, as an application
    // document would.
    Component {
        id: ownAboutWindowComponent

        StatefulWindow {
            id: ownAboutWindow

            width: 600
            height: 500
            visible: true

            Component {
                id: ownAboutPage
                Tessera.ScrollablePage {
                    title: "Own"
                }
            }

            Connections {
                target: ownAboutWindow.application

                function onOpenAboutPage() {
                    ownAboutWindow.pageStack.pushDialogLayer(ownAboutPage)
                }
            }
        }
    }

    // A window whose page has a row that opens the About page through the application's action,
    // as a menu entry or a button of the application's would.
    Component {
        id: rowWindowComponent

        StatefulWindow {
            id: rowWindow

            width: 600
            height: 500
            visible: true

            pageStack.initialPage: FormCard.FormCardPage {
                FormCard.FormCard {
                    FormCard.FormButtonDelegate {
                        objectName: "aboutRow"
                        text: "About"
                        onClicked: rowWindow.application.action("open_about_page").trigger()
                    }
                }
            }
        }
    }

    Component {
        id: menuWindowComponent

        StatefulWindow {
            id: menuWindow

            width: 600
            height: 500
            visible: true

            menuBar: ActionMenuBar {
                application: menuWindow.application
            }
        }
    }

    // A shown window whose root has the keyboard.
    function makeWindow(properties, component) {
        const window = createTemporaryObject(component || windowComponent, testCase, properties || {})
        verify(window)
        window.requestActivate()
        tryVerify(() => window.active && window.contentItem.activeFocus)
        return window
    }

    // True when the window's keyboard is on item or inside it.
    function hasKeyboard(window, item) {
        for (let focused = window.activeFocusItem; focused; focused = focused.parent) {
            if (focused === item) {
                return true
            }
        }
        return false
    }

    function test_defaultApplication() {
        const window = makeWindow()
        verify(window instanceof Tessera.ApplicationWindow)
        compare(window.application, Private.DefaultTesseraApplication)
        const own = createTemporaryObject(applicationComponent, testCase)
        const other = makeWindow({application: own})
        compare(other.application, own)
    }

    function test_windowNameRestoresGeometry() {
        let window = makeWindow({windowName: "restoredWindow"})
        compare(window.windowName, "restoredWindow")
        window.width = 432
        window.height = 321
        tryCompare(window, "width", 432)
        const destroyed = destroyedWindows
        window.destroy()
        tryCompare(testCase, "destroyedWindows", destroyed + 1)
        window = makeWindow({windowName: "restoredWindow"})
        tryCompare(window, "width", 432)
        tryCompare(window, "height", 321)
        // Another name keeps its own size.
        const other = makeWindow({windowName: "otherWindow"})
        compare(other.width, 600)
    }

    function test_navigationButtons() {
        const window = makeWindow()
        window.pageStack.push(pageComponent)
        const toolBar = window.pageStack.globalToolBar
        compare(toolBar.showNavigationButtons, Tessera.ApplicationHeaderStyle.NoNavigationButtons)
        window.pageStack.push(pageComponent)
        compare(toolBar.showNavigationButtons, Tessera.ApplicationHeaderStyle.ShowBackButton)
        window.pageStack.pop()
        compare(toolBar.showNavigationButtons, Tessera.ApplicationHeaderStyle.NoNavigationButtons)
    }

    function commandBarOf(window) {
        return findChild(window, "ncommandbarLoader")
    }

    // One page while it is open, none once it closes, and only for its own application.
    function test_commandBar() {
        const application = createTemporaryObject(applicationComponent, testCase)
        const other = createTemporaryObject(applicationComponent, testCase)
        const window = makeWindow({application: application})
        const loader = commandBarOf(window)
        verify(loader)
        verify(!loader.active)
        other.openNCommandBarAction()
        verify(!loader.active)

        application.openNCommandBarAction()
        verify(loader.active)
        const page = loader.item
        verify(page instanceof NQuickCommandBarPage)
        compare(page.application, application)
        compare(page.parent, window.QQC2.Overlay.overlay)
        tryCompare(page, "opened", true)
        application.openNCommandBarAction()
        compare(loader.item, page)

        page.close()
        tryCompare(loader, "active", false)
        compare(loader.item, null)
    }

    // Becomes null once the application it holds is destroyed.
    property QtObject watchedApplication: null

    // The application goes before its window while the command bar is open: the bar shows no
    // rows and takes what the user does next without a word, and goes with its window.
    function test_commandBarWhenApplicationGoes_data() {
        return [
            { tag: "then typing", typing: true },
            { tag: "then closing", closing: true },
            { tag: "then the window goes" },
        ]
    }

    function test_commandBarWhenApplicationGoes(data) {
        const application = createTemporaryObject(applicationComponent, testCase)
        const window = makeWindow({application: application})
        const loader = commandBarOf(window)
        application.openNCommandBarAction()
        const page = loader.item
        tryCompare(page, "opened", true)
        tryVerify(() => page.searchField.activeFocus)
        verify(page.model.rowCount() > 0)
        watchedApplication = application
        application.destroy()
        tryCompare(testCase, "watchedApplication", null)
        compare(page.application, null)
        compare(page.model, null)
        if (data.typing) {
            keyClick("a")
            compare(page.text, "a")
            keyClick(Qt.Key_Return)
        }
        if (data.closing) {
            page.close()
            tryCompare(loader, "active", false)
        }
        const destroyed = destroyedWindows
        window.destroy()
        tryCompare(testCase, "destroyedWindows", destroyed + 1)
    }

    // Ctrl+Alt+I and "about" typed straight on, with no pause for the bar to show itself in:
    // every key reaches its search, and Return opens the About page, which has the keyboard.
    function test_commandBarTypedStraightAway() {
        const application = createTemporaryObject(applicationComponent, testCase)
        const window = makeWindow({application: application}, menuWindowComponent)
        const loader = commandBarOf(window)
        keyClick(Qt.Key_I, Qt.ControlModifier | Qt.AltModifier)
        verify(loader.active)
        const typed = "about"
        for (let i = 0; i < typed.length; ++i) {
            keyClick(typed[i])
            compare(application.actionsModel.filterString, typed.slice(0, i + 1))
        }
        compare(loader.item.text, typed)
        const triggered = createTemporaryObject(spyComponent, testCase,
                                                {target: application.action("open_about_page"), signalName: "triggered"})
        keyClick(Qt.Key_Return)
        compare(triggered.count, 1)
        tryCompare(loader, "active", false)
        const layers = window.pageStack.layers
        compare(layers.depth, 2)
        pressEscape(window, layers.currentItem)
        compare(layers.depth, 1)
    }

    function test_shortcutsEditor() {
        const application = createTemporaryObject(applicationComponent, testCase)
        const window = makeWindow({application: application})
        const layers = window.pageStack.layers
        compare(layers.depth, 1)
        application.shortcutsEditorAction()
        compare(layers.depth, 2)
        const editor = layers.currentItem
        verify(editor instanceof Private.ShortcutsEditor)
        compare(editor.model, application.shortcutsModel)
        compare(editor.title, "Shortcuts")
        application.shortcutsEditorAction()
        compare(layers.depth, 3)
        verify(layers.currentItem !== editor)
    }

    function test_shortcutsEditorWindow() {
        const application = createTemporaryObject(applicationComponent, testCase)
        const window = makeWindow({application: application})
        application.shortcutsEditorAction()
        const editor = window.pageStack.layers.currentItem
        compare(editor.width, window.width)
        const windowProperties = window.pageStack.dialogWindowProperties(editor)
        compare(windowProperties.width, Tessera.Units.gridUnit * 30)
        compare(windowProperties.height, Tessera.Units.gridUnit * 30)
        compare(windowProperties.title, "Shortcuts")
    }

    function test_aboutPages_data() {
        return [
            {tag: "about", request: "openAboutPage", type: FormCard.AboutPage,
             title: "About " + Basis.AboutData.displayName},
            {tag: "aboutNoven", request: "openAboutNovenPage", type: FormCard.AboutNovenPage,
             title: "About Noven"},
        ]
    }

    // The layer on top has the keyboard as soon as it opens: Escape reaches it without a Tab or
    // a click first.
    function pressEscape(window, layer) {
        verify(hasKeyboard(window, layer), "the keyboard is on " + window.activeFocusItem)
        keyClick(Qt.Key_Escape)
    }

    // Every request opens a new dialog layer; Escape on a layer closes that layer only.
    function test_aboutPages(data) {
        const application = createTemporaryObject(applicationComponent, testCase)
        const window = makeWindow({application: application, width: 700})
        const layers = window.pageStack.layers
        compare(layers.depth, 1)
        application[data.request]()
        compare(layers.depth, 2)
        const first = layers.currentItem
        verify(first instanceof data.type)
        compare(first.width, 700)
        const windowProperties = window.pageStack.dialogWindowProperties(first)
        compare(windowProperties.width, Tessera.Units.gridUnit * 30)
        compare(windowProperties.height, Tessera.Units.gridUnit * 30)
        compare(windowProperties.title, data.title)

        application[data.request]()
        compare(layers.depth, 3)
        const second = layers.currentItem
        verify(second instanceof data.type)
        verify(second !== first)

        pressEscape(window, second)
        compare(layers.depth, 2)
        compare(layers.currentItem, first)
        pressEscape(window, first)
        compare(layers.depth, 1)
        compare(window.pageStack.dialogWindowProperties(first), null)
    }

    // The About page opened from a clicked row takes the keyboard: Space does not reach the row
    // under it, Escape closes it, and the row has the keyboard again.
    function test_aboutPageFromARow() {
        const application = createTemporaryObject(applicationComponent, testCase)
        const window = makeWindow({application: application}, rowWindowComponent)
        const layers = window.pageStack.layers
        const row = findChild(window.pageStack.currentItem, "aboutRow")
        verify(row)
        mouseClick(row)
        compare(layers.depth, 2)
        const about = layers.currentItem
        verify(about instanceof FormCard.AboutPage)
        verify(hasKeyboard(window, about), "the keyboard is on " + window.activeFocusItem)
        keyClick(Qt.Key_Space)
        compare(layers.depth, 2)
        compare(layers.currentItem, about)
        keyClick(Qt.Key_Escape)
        compare(layers.depth, 1)
        compare(window.activeFocusItem, row)
        compare(row.focusReason, Qt.MouseFocusReason)
    }

    // Chosen in the Help menu with the keyboard, the About page has the keyboard once the menu
    // has gone.
    function test_aboutPageFromTheMenu() {
        const application = createTemporaryObject(applicationComponent, testCase)
        const window = makeWindow({application: application}, menuWindowComponent)
        const bar = window.menuBar
        let menu = null
        tryVerify(() => {
            for (let i = 0; i < bar.count; ++i) {
                if (bar.menuAt(i).title === "Help") {
                    menu = bar.menuAt(i)
                }
            }
            return menu !== null
        })
        menu.open()
        tryCompare(menu, "opened", true)
        const about = application.action("open_about_page")
        for (let i = 0; i < menu.count && !(menu.currentIndex >= 0 && menu.itemAt(menu.currentIndex).action.fromQAction === about); ++i) {
            keyClick(Qt.Key_Down)
        }
        verify(menu.currentIndex >= 0)
        keyClick(Qt.Key_Return)
        tryCompare(menu, "visible", false)
        const layers = window.pageStack.layers
        compare(layers.depth, 2)
        const page = layers.currentItem
        verify(page instanceof FormCard.AboutPage)
        pressEscape(window, page)
        compare(layers.depth, 1)
    }

    // The window answers openAboutPage itself: an application that pushes its own page from the
    // same signal gets both, the window's About page on top.
    function test_aboutPageBesideTheApplicationsOwn() {
        const application = createTemporaryObject(applicationComponent, testCase)
        const window = createTemporaryObject(ownAboutWindowComponent, testCase, {application: application})
        verify(window)
        const layers = window.pageStack.layers
        application.action("open_about_page").trigger()
        compare(layers.depth, 3)
        verify(layers.get(1) instanceof Tessera.ScrollablePage)
        verify(!(layers.get(1) instanceof FormCard.AboutPage))
        verify(layers.currentItem instanceof FormCard.AboutPage)
    }
}
