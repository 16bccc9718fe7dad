import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.noven.vantile.components.templates as Templates

TestCase {
    id: testCase

    name: "BottomDrawerTemplate"
    when: windowShown

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: windowComponent

        QQC2.ApplicationWindow {
            property alias drawer: drawer
            property alias content: content

            width: 400
            height: 1000
            visible: true

            Templates.BottomDrawer {
                id: drawer
                // No padding or inset of the style, so that sizes come from the content alone.
                padding: 0
                topPadding: 0
                bottomPadding: 0
                topInset: 0
                bottomInset: 0

                Item {
                    id: content
                    implicitHeight: 300
                }
            }
        }
    }

    Component {
        id: handleComponent
        Rectangle {
            implicitWidth: 40
            implicitHeight: 6
        }
    }

    Component {
        id: separatorComponent
        Rectangle {
            implicitHeight: 3
        }
    }

    Component {
        id: headerComponent
        Item {
            implicitHeight: 50
        }
    }

    Component {
        id: orphanComponent
        Templates.BottomDrawer {}
    }

    // A closed popup does not lay out its content, so the sizes are checked on an open drawer.
    function createOpenDrawer() {
        const window = createTemporaryObject(windowComponent, testCase);
        verify(window);
        window.drawer.open();
        tryCompare(window.drawer, "opened", true);
        return window;
    }

    function column(drawer) {
        return drawer.contentItem;
    }

    function headerContainer(drawer) {
        return drawer.contentItem.children[0];
    }

    function lonelyHandle(drawer) {
        return drawer.contentItem.children[1];
    }

    function drawerContent(drawer) {
        return drawer.contentItem.children[3];
    }

    function test_height_data() {
        return [
            { tag: "fits", windowHeight: 1000, content: 300, padding: 0, expected: 300 },
            { tag: "fits with paddings and insets", windowHeight: 1000, content: 300, padding: 7, expected: 328 },
            { tag: "capped", windowHeight: 1000, content: 900, padding: 0, expected: 800 },
            { tag: "capped with paddings and insets", windowHeight: 1000, content: 790, padding: 7, expected: 800 },
            { tag: "cap rounded down", windowHeight: 999, content: 900, padding: 0, expected: 799 },
            { tag: "cap rounded up", windowHeight: 1002, content: 900, padding: 0, expected: 802 },
        ];
    }

    function test_height(data) {
        const window = createOpenDrawer();
        const drawer = window.drawer;
        // Qt 6.4 popups do not notify inset changes, so the insets go before the paddings.
        drawer.topInset = data.padding;
        drawer.bottomInset = data.padding;
        drawer.topPadding = data.padding;
        drawer.bottomPadding = data.padding;
        window.height = data.windowHeight;
        window.content.implicitHeight = data.content;
        tryCompare(drawer, "height", data.expected);
    }

    function test_width() {
        const window = createOpenDrawer();
        const drawer = window.drawer;
        compare(drawer.width, 400);
        window.width = 321;
        tryCompare(drawer, "width", 321);
        compare(window.content.width, 321);
    }

    function test_contentAreaWhenCapped() {
        const window = createOpenDrawer();
        window.content.implicitHeight = 900;
        tryCompare(window.drawer, "height", 800);
        // The content keeps the room that remains for it; scrolling would be its own business.
        tryCompare(window.content, "height", 800);
    }

    function test_withoutWindow() {
        const drawer = createTemporaryObject(orphanComponent, testCase);
        verify(drawer);
        compare(drawer.width, 0);
        compare(drawer.height, 0);
        compare(drawer.edge, Qt.BottomEdge);
    }

    function test_handleWithAndWithoutHeader() {
        const window = createOpenDrawer();
        const drawer = window.drawer;
        drawer._handle = handleComponent;
        drawer._handleMargin = 5;

        // Without header the handle stands alone, its margin following _handleMargin.
        compare(drawer.headerContentItem, null);
        verify(!headerContainer(drawer).visible);
        verify(lonelyHandle(drawer).visible);
        verify(lonelyHandle(drawer).item);
        compare(lonelyHandle(drawer).Layout.margins, 5);
        tryCompare(column(drawer), "implicitHeight", 6 + 2 * 5 + 300);

        drawer._handleMarginWithoutHeader = 9;
        compare(lonelyHandle(drawer).Layout.margins, 9);
        tryCompare(column(drawer), "implicitHeight", 6 + 2 * 9 + 300);

        // An enabled header shows the header container with its own handle.
        const header = headerComponent.createObject(testCase);
        drawer.headerContentItem = header;
        verify(headerContainer(drawer).visible);
        verify(!lonelyHandle(drawer).visible);
        tryCompare(column(drawer), "implicitHeight", (6 + 2 * 5 + 50) + 300);
        compare(header.y, 0);

        drawer._headerHorizontalPadding = 4;
        drawer._headerBottomPadding = 11;
        tryCompare(column(drawer), "implicitHeight", (6 + 2 * 5 + 50 + 11) + 300);
        compare(header.x, 4);
        compare(header.width, window.width - 8);

        // A disabled header counts as none.
        header.enabled = false;
        verify(!headerContainer(drawer).visible);
        verify(lonelyHandle(drawer).visible);
        tryCompare(column(drawer), "implicitHeight", 6 + 2 * 9 + 300);
        header.destroy();
    }

    function test_separator() {
        const window = createOpenDrawer();
        const drawer = window.drawer;
        tryCompare(column(drawer), "implicitHeight", 300);
        drawer._separator = separatorComponent;
        tryCompare(column(drawer), "implicitHeight", 303);
        drawer._separator = null;
        tryCompare(column(drawer), "implicitHeight", 300);
    }

    function test_backgroundHooks() {
        const window = createOpenDrawer();
        const drawer = window.drawer;
        const headerBackground = handleComponent.createObject(null);
        const contentBackground = handleComponent.createObject(null);
        drawer._headerBackground = headerBackground;
        drawer._contentBackground = contentBackground;
        compare(headerContainer(drawer).background, headerBackground);
        compare(window.content.parent, drawerContent(drawer));
        compare(drawerContent(drawer).background, contentBackground);
        compare(drawerContent(drawer).bottomPadding, 0);
    }

    function test_opensOnlyThroughOpen() {
        const window = createTemporaryObject(windowComponent, testCase);
        const drawer = window.drawer;
        compare(drawer.interactive, false);

        // A swipe up from the bottom edge does nothing while closed.
        const x = window.width / 2;
        mousePress(window.contentItem, x, window.height - 2);
        for (let y = window.height - 10; y > window.height - 400; y -= 30) {
            mouseMove(window.contentItem, x, y);
        }
        mouseRelease(window.contentItem, x, window.height - 400);
        compare(drawer.position, 0);
        verify(!drawer.visible);

        drawer.open();
        compare(drawer.interactive, true);
        tryCompare(drawer, "opened", true);

        // Open, it follows a swipe down and closes, non-interactive again.
        const top = window.height - drawer.height + 20;
        mousePress(window.contentItem, x, top);
        for (let y = top + 10; y < window.height; y += 30) {
            mouseMove(window.contentItem, x, y);
        }
        mouseRelease(window.contentItem, x, window.height - 1);
        tryCompare(drawer, "visible", false);
        compare(drawer.interactive, false);

        drawer.open();
        tryCompare(drawer, "opened", true);
        drawer.close();
        tryCompare(drawer, "visible", false);
        compare(drawer.interactive, false);
    }
}
