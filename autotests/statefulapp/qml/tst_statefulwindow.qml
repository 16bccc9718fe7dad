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

    function makeWindow(properties) {
        const window = createTemporaryObject(windowComponent, testCase, properties || {})
        verify(window)
        window.requestActivate()
        tryVerify(() => window.active)
        return window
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

    function pressEscape(item) {
        item.forceActiveFocus()
        tryVerify(() => item.activeFocus)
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

        pressEscape(second)
        tryCompare(layers, "depth", 2)
        compare(layers.currentItem, first)
        pressEscape(first)
        tryCompare(layers, "depth", 1)
        compare(window.pageStack.dialogWindowProperties(first), null)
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
