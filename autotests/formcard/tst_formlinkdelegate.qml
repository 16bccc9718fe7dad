import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.components as Components
import org.noven.vantile.formcard

// The runner hands links of the scheme "test-link" to openedLinks instead of the desktop.
TestCase {
    id: testCase

    name: "FormLinkDelegate"
    width: 500
    height: 400
    visible: true
    when: windowShown

    readonly property string link: "test-link://example.org/a?b=c"

    function init() {
        failOnWarning(/.?/);
        openedLinks.clear();
    }

    function cleanup() {
        Tessera.Settings.isMobile = false;
        for (const menu of menus()) {
            menu.close();
        }
        tryVerify(() => menus().length === 0);
        mouseMove(testCase, testCase.width - 1, testCase.height - 1);
    }

    Component {
        id: linkComponent
        FormLinkDelegate {
            width: 400
            text: "Home page"
            url: testCase.link
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: windowComponent
        Tessera.ApplicationWindow {
            width: 400
            height: 300
            visible: true
            property alias row: row
            FormLinkDelegate {
                id: row
                width: 300
                text: "Home page"
                url: testCase.link
            }
        }
    }

    // Reads the clipboard through a text input's paste.
    TextInput {
        id: clipboardReader
        visible: false
    }

    function clipboardText() {
        clipboardReader.text = "";
        clipboardReader.paste();
        return clipboardReader.text;
    }

    function createLink(properties) {
        const row = createTemporaryObject(linkComponent, testCase, properties || {});
        verify(row);
        waitForItemPolished(row.contentItem);
        return row;
    }

    // The menus alive in the window: they live in its overlay.
    function menus(overlay) {
        const items = (overlay || testCase.QQC2.Overlay.overlay).children;
        return Array.prototype.filter.call(items, item => item instanceof Components.ConvergentContextMenu);
    }

    function rightClick(row) {
        mouseClick(row, row.width / 2, row.height / 2, Qt.RightButton);
    }

    function test_defaults() {
        const row = createLink();
        verify(row instanceof FormButtonDelegate);
        compare(row.Accessible.role, Accessible.Link);
        compare(String(row.trailingLogo.source), "open-link-symbolic");
        row.LayoutMirroring.enabled = true;
        compare(String(row.trailingLogo.source), "open-link-symbolic-rtl");
        compare(menus().length, 0, "no menu until one is asked for");
    }

    function test_hiddenWithoutUrl() {
        const row = createLink({ url: "" });
        verify(!row.visible);
        row.url = testCase.link;
        verify(row.visible);
        row.url = "";
        verify(!row.visible);
    }

    function test_toolTip() {
        const row = createLink();
        compare(row.QQC2.ToolTip.text, testCase.link);
        compare(row.QQC2.ToolTip.delay, Tessera.Units.toolTipDelay);
        const toolTip = row.QQC2.ToolTip.toolTip;
        verify(!toolTip.visible);
        mouseMove(row, row.width / 2, row.height / 2);
        verify(row.hovered);
        verify(!toolTip.visible, "shown only after the delay");
        tryVerify(() => toolTip.visible, Tessera.Units.toolTipDelay + 2000);
        compare(toolTip.text, testCase.link);
        mouseMove(testCase, testCase.width - 1, testCase.height - 1);
        tryVerify(() => !toolTip.visible);
    }

    function test_clickOpens() {
        const row = createLink();
        mouseClick(row);
        compare(openedLinks.urls, [testCase.link]);
        row.Accessible.pressAction();
        compare(openedLinks.urls, [testCase.link, testCase.link]);
        compare(menus().length, 0);
    }

    function test_pressAndHold_data() {
        return [
            { tag: "desktop", mobile: false },
            { tag: "mobile", mobile: true },
        ];
    }

    function test_pressAndHold(data) {
        Tessera.Settings.isMobile = data.mobile;
        const row = createLink();
        const held = createTemporaryObject(spyComponent, testCase, { target: row, signalName: "pressAndHold" });
        mousePress(row, row.width / 2, row.height / 2);
        held.wait();
        mouseRelease(row, row.width / 2, row.height / 2);
        compare(openedLinks.urls, []);
        compare(menus().length, data.mobile ? 1 : 0);
        if (data.mobile) {
            const menu = menus()[0];
            verify(menu.opened);
            compare(menu.displayMode, Components.ConvergentContextMenu.DisplayMode.BottomDrawer);
        }
    }

    // A right-button tap shows the menu on every form factor and never opens the link.
    function test_rightButtonTap_data() {
        return [
            { tag: "desktop", mobile: false, mode: Components.ConvergentContextMenu.DisplayMode.ContextMenu },
            { tag: "mobile", mobile: true, mode: Components.ConvergentContextMenu.DisplayMode.BottomDrawer },
        ];
    }

    function test_rightButtonTap(data) {
        Tessera.Settings.isMobile = data.mobile;
        const row = createLink();
        const clicked = createTemporaryObject(spyComponent, testCase, { target: row, signalName: "clicked" });
        rightClick(row);
        compare(menus().length, 1);
        const menu = menus()[0];
        verify(menu.opened);
        compare(menu.displayMode, data.mode);
        compare(openedLinks.urls, []);
        menu.close();
        tryVerify(() => menus().length === 0);
        compare(openedLinks.urls, []);
        // A left click afterwards opens the link as usual.
        clicked.clear();
        mouseClick(row);
        compare(openedLinks.urls, [testCase.link]);
    }

    // Clicks an item once it and every item above it are shown and laid out: where the click
    // lands is where the item is.
    function clickLaidOut(item) {
        tryVerify(() => {
            for (let target = item; target; target = target.parent) {
                if (!target.visible || isPolishScheduled(target))
                    return false;
            }
            return item.width > 0 && item.height > 0;
        }, 5000, "laid out");
        mouseClick(item);
    }

    function test_menuEntries() {
        const row = createLink();
        rightClick(row);
        const menu = menus()[0];
        compare(menu.actions.length, 2);
        compare(menu.actions[0].text, "Open Link");
        compare(menu.actions[0].icon.name, "open-link-symbolic");
        compare(menu.actions[1].text, "Copy Link to Clipboard");
        compare(menu.actions[1].icon.name, "edit-copy-symbolic");
        const shown = menu._desktopMenuItem;
        verify(shown);
        tryVerify(() => shown.opened);
        compare(shown.count, 2);
        compare(shown.itemAt(0).text, "Open Link");
        compare(shown.itemAt(1).text, "Copy Link to Clipboard");

        // Choosing "Open Link" opens it and releases the menu.
        clickLaidOut(shown.itemAt(0));
        compare(openedLinks.urls, [testCase.link]);
        tryVerify(() => menus().length === 0);
    }

    // Every request makes a fresh menu, released once it closes: never more than the open one.
    function test_menusReleased() {
        const row = createLink();
        let previous = null;
        for (let i = 0; i < 3; ++i) {
            rightClick(row);
            compare(menus().length, 1);
            const menu = menus()[0];
            verify(menu !== previous);
            previous = menu;
            keyClick(Qt.Key_Escape);
            // Gone from the overlay only once destroyed.
            tryVerify(() => menus().length === 0);
        }
    }

    function test_copyOutsideFrameworkWindow() {
        const row = createLink();
        rightClick(row);
        const menu = menus()[0];
        menu.actions[1].trigger();
        compare(clipboardText(), testCase.link);
        compare(openedLinks.urls, []);
    }

    function test_copyInFrameworkWindow() {
        const window = createTemporaryObject(windowComponent, testCase);
        verify(window);
        const notified = createTemporaryObject(spyComponent, testCase, { target: window, signalName: "passiveNotificationShown" });
        tryVerify(() => window.active || window.visible);
        waitForRendering(window.contentItem);
        const row = window.row;
        mouseClick(row, row.width / 2, row.height / 2, Qt.RightButton);
        const found = menus(window.QQC2.Overlay.overlay);
        compare(found.length, 1);
        found[0].actions[1].trigger();
        compare(clipboardText(), testCase.link);
        compare(notified.count, 1);
        compare(notified.signalArguments[0][0], "Url copied to clipboard.");
        compare(openedLinks.urls, []);
        found[0].close();
        tryVerify(() => menus(window.QQC2.Overlay.overlay).length === 0);
    }
}
