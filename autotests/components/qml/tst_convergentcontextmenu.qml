import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.components as Components
import org.noven.vantile.formcard as FormCard

TestCase {
    id: testCase

    name: "ConvergentContextMenu"
    when: windowShown

    property bool mobileBefore

    function initTestCase() {
        mobileBefore = Tessera.Settings.isMobile;
    }

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        Tessera.Settings.isMobile = mobileBefore;
    }

    Component {
        id: windowComponent

        QQC2.ApplicationWindow {
            id: window

            property alias menu: menu
            property alias target: target
            readonly property Item innerRow: target.children[0].children[0]
            property alias copy: copy
            property alias bold: bold
            property alias headerLabel: headerLabel
            property alias mail: mail
            property alias view: view
            // Set by a test: the action whose triggered handler shows the menu again, and the
            // one whose handler closes it.
            property T.Action popupWhenTriggered: null
            property T.Action closeWhenTriggered: null

            function triggered(action: T.Action) {
                if (action === popupWhenTriggered) {
                    menu.popup();
                } else if (action === closeWhenTriggered) {
                    menu.close();
                }
            }

            width: 800
            height: 600
            visible: true

            Rectangle {
                id: target
                x: 100
                y: 50
                width: 300
                height: 300

                // A row inside a row, as a list or a card places it.
                Item {
                    x: 20
                    y: 200
                    width: 200
                    height: 80

                    Item {
                        objectName: "innerRow"
                        x: 10
                        y: 30
                        width: 150
                        height: 40
                    }
                }
            }

            QQC2.Label {
                id: headerLabel
                text: "Header"
            }

            Components.ConvergentContextMenu {
                id: menu

                parent: window.QQC2.Overlay.overlay

                QQC2.Action {
                    id: copy
                    text: "&Copy"
                    icon.name: "edit-copy"
                    onTriggered: window.triggered(copy)
                }
                Tessera.Action {
                    separator: true
                }
                Tessera.Action {
                    text: "Share"
                    icon.name: "document-share"
                    tooltip: "Share it"

                    Tessera.Action {
                        id: mail
                        text: "Mail"
                        tooltip: "Send by mail"
                        onTriggered: window.triggered(mail)
                    }
                    Tessera.Action { text: "Chat" }
                    Tessera.Action { text: "Link" }
                }
                Tessera.Action {
                    text: "Hidden"
                    visible: false

                    Tessera.Action { text: "Inside" }
                }
                Tessera.Action {
                    text: "Custom"
                    displayComponent: Component {
                        QQC2.Label {
                            text: "custom row"
                        }
                    }
                }
                QQC2.Action {
                    id: bold
                    text: "Bold"
                    checkable: true
                }
                Tessera.Action {
                    id: view
                    text: "View"
                    onTriggered: window.triggered(view)

                    Tessera.Action { text: "List"; checkable: true; autoExclusive: true }
                    Tessera.Action { text: "Grid"; checkable: true; autoExclusive: true }
                    Tessera.Action { text: "Tree"; checkable: true; autoExclusive: true }
                }
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // What the menu tells, in order: each change of opened and each closed().
    Component {
        id: recorderComponent

        Connections {
            property var log: []

            function onOpenedChanged() {
                log.push("opened " + (target as Components.ConvergentContextMenu).opened);
            }
            function onClosed() {
                log.push("closed");
            }
        }
    }

    // An application that shows the menu again from its closed() handler: as many times as
    // reopenings says, or on every close while it is negative.
    Component {
        id: reopenerComponent

        Connections {
            property int reopenings: 0

            function onClosed() {
                if (reopenings !== 0) {
                    reopenings = Math.max(reopenings - 1, -1);
                    (target as Components.ConvergentContextMenu).popup();
                }
            }
        }
    }

    Component {
        id: transientItemComponent

        Rectangle {
            width: 120
            height: 40
        }
    }

    // A row that holds a menu of its own, as a list delegate does.
    Component {
        id: menuRowComponent

        Rectangle {
            property alias menu: rowMenu

            width: 200
            height: 40

            Components.ConvergentContextMenu {
                id: rowMenu

                QQC2.Action {
                    text: "Copy"
                }
                QQC2.Action {
                    text: "Bold"
                    checkable: true
                }
                Tessera.Action {
                    separator: true
                }
                Tessera.Action {
                    text: "Custom"
                    displayComponent: Component {
                        QQC2.Label {
                            text: "custom row"
                        }
                    }
                }
                Tessera.Action {
                    text: "View"

                    Tessera.Action { text: "List"; checkable: true; autoExclusive: true }
                    Tessera.Action { text: "Grid"; checkable: true; autoExclusive: true }
                }
            }
        }
    }

    function createWindow() {
        const window = createTemporaryObject(windowComponent, testCase);
        verify(window);
        tryCompare(window, "active", true);
        return window;
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }

    function findItem(item, predicate) {
        if (!item) {
            return null;
        }
        if (predicate(item)) {
            return item;
        }
        for (let i = 0; i < item.children.length; ++i) {
            const found = findItem(item.children[i], predicate);
            if (found) {
                return found;
            }
        }
        return null;
    }

    function test_defaultMode() {
        const window = createWindow();
        Tessera.Settings.isMobile = false;
        compare(window.menu.displayMode, Components.ConvergentContextMenu.DisplayMode.ContextMenu);
        Tessera.Settings.isMobile = true;
        compare(window.menu.displayMode, Components.ConvergentContextMenu.DisplayMode.BottomDrawer);
        compare(Components.ConvergentContextMenu.DisplayMode.Dialog, 2);
        compare(window.menu._desktopMenuItem, null);
        compare(window.menu._mobileMenuItem, null);
        compare(window.menu._dialogMenuItem, null);
    }

    // Desktop menu.

    function openDesktopMenu(window) {
        const menu = window.menu;
        menu.displayMode = Components.ConvergentContextMenu.DisplayMode.ContextMenu;
        menu.popup();
        verify(menu.opened);
        const presentation = menu._desktopMenuItem;
        verify(presentation);
        tryCompare(presentation, "opened", true);
        return presentation;
    }

    function test_menuEntries() {
        const window = createWindow();
        const presentation = openDesktopMenu(window);
        compare(presentation.parent, window.menu);
        compare(presentation.modal, true);
        const entries = [];
        for (let i = 0; i < presentation.count; ++i) {
            entries.push(presentation.itemAt(i));
        }
        // Copy, separator, Share submenu, custom, Bold, View submenu; nothing for the hidden one.
        compare(entries.length, 6);
        compare(entries[0].action, window.copy);
        verify(entries[0] instanceof T.MenuItem);
        verify(entries[1] instanceof T.MenuSeparator);
        compare(entries[2].subMenu.title, "Share");
        compare(entries[2].icon.name, "document-share");
        compare(entries[2].subMenu.parentItem, entries[2]);
        verify(entries[3] instanceof Loader);
        compare(entries[3].item.text, "custom row");
        compare(entries[4].action, window.bold);
        verify(entries[4].autoExclusive);
        compare(entries[5].subMenu.title, "View");

        // Submenus build their entries when they open.
        const share = entries[2].subMenu;
        compare(share.count, 0);
        share.open();
        tryCompare(share, "count", 3);
        compare(share.itemAt(0).text, "Mail");
        verify(!share.itemAt(0).autoExclusive);
        share.close();
        tryCompare(share, "count", 0);
        presentation.close();
        tryCompare(window.menu, "opened", false);
    }

    function test_menuToolTip() {
        const window = createWindow();
        const presentation = openDesktopMenu(window);
        const share = presentation.itemAt(2).subMenu;
        share.open();
        tryCompare(share, "count", 3);
        compare(share.itemAt(0).QQC2.ToolTip.text, "Send by mail");
        compare(share.itemAt(1).QQC2.ToolTip.text, "");
        compare(presentation.itemAt(0).QQC2.ToolTip.text, "");
        presentation.close();
    }

    function test_popupAtPoint() {
        const window = createWindow();
        const menu = window.menu;
        menu.displayMode = Components.ConvergentContextMenu.DisplayMode.ContextMenu;
        menu.popup(window.target, Qt.point(40, 30));
        const presentation = menu._desktopMenuItem;
        compare(presentation.parent, window.target);
        tryCompare(presentation, "opened", true);
        const topLeft = presentation.contentItem.mapToItem(window.target, 0, 0);
        verify(Math.abs(presentation.x - 40) <= presentation.leftPadding + presentation.leftInset + 1, "x " + presentation.x);
        verify(Math.abs(presentation.y - 30) <= presentation.topPadding + presentation.topInset + 1, "y " + presentation.y);
        menu.close();
        tryCompare(menu, "opened", false);
    }

    function test_menuPlainEntryTriggersOnce() {
        const window = createWindow();
        const menu = window.menu;
        const triggered = spy(window.copy, "triggered");
        const closed = spy(menu, "closed");
        const first = openDesktopMenu(window);
        const entry = first.itemAt(0);
        clickLaidOut(entry);
        compare(triggered.count, 1);
        tryCompare(closed, "count", 1);
        verify(!menu.opened);
        compare(menu._desktopMenuItem, null);
        // Destroyed: the reference no longer reaches an object.
        tryVerify(() => first.count === undefined);
        const second = openDesktopMenu(window);
        verify(second !== first);
        menu.close();
        tryCompare(closed, "count", 2);
        compare(triggered.count, 1);
    }

    // Pages of the drawer and the dialog.

    function test_pages_data() {
        return [
            { tag: "drawer", mode: Components.ConvergentContextMenu.DisplayMode.BottomDrawer },
            { tag: "dialog", mode: Components.ConvergentContextMenu.DisplayMode.Dialog },
        ];
    }

    function presentationOf(menu, mode) {
        switch (mode) {
        case Components.ConvergentContextMenu.DisplayMode.BottomDrawer:
            return menu._mobileMenuItem;
        case Components.ConvergentContextMenu.DisplayMode.Dialog:
            return menu._dialogMenuItem;
        default:
            return menu._desktopMenuItem;
        }
    }

    function openPages(window, mode) {
        const menu = window.menu;
        menu.displayMode = mode;
        menu.popup();
        verify(menu.opened);
        const presentation = presentationOf(menu, mode);
        verify(presentation);
        tryCompare(presentation, "opened", true);
        const stack = findItem(presentation.contentItem, item => item instanceof T.StackView);
        verify(stack);
        return { presentation: presentation, stack: stack };
    }

    function rows(page) {
        const column = findItem(page.contentItem, item => item instanceof ColumnLayout);
        return Array.prototype.slice.call(column.children);
    }

    function test_pages(data) {
        const window = createWindow();
        window.menu.headerContentItem = window.headerLabel;
        const { presentation, stack } = openPages(window, data.mode);
        const page = stack.currentItem;
        const list = rows(page);
        compare(list.length, 7);
        // Copy without its mnemonic marker, no check box, no arrow.
        verify(list[0] instanceof FormCard.FormButtonDelegate);
        compare(list[0].text, "Copy");
        compare(list[0].trailingLogo.source, "");
        compare(list[0].leadingPadding, 0);
        verify(list[1] instanceof FormCard.FormDelegateSeparator);
        verify(list[2] instanceof FormCard.FormButtonDelegate);
        verify(list[2].trailingLogo.source.length > 0);
        // The hidden nested action has no row to show.
        verify(!list[3].visible);
        verify(list[4] instanceof Loader);
        compare(list[4].item.text, "custom row");
        // A plain checkable action: a check box.
        compare(list[5].text, "Bold");
        compare(list[5].leadingPadding, Tessera.Units.largeSpacing);
        const boldChoice = list[5].leading.item;
        verify(boldChoice.children[0].visible);
        verify(!boldChoice.children[1].visible);

        // The application's header on the first page.
        verify(window.headerLabel.visible);
        verify(presentation.contentItem !== null);
        compare(window.headerLabel.Layout.fillWidth, true);
        const headerColumn = window.headerLabel.parent;
        verify(headerColumn);

        // A nested action opens a page with a back button and its title.
        mouseClick(list[6]);
        tryCompare(stack, "depth", 2);
        verify(presentation.opened);
        compare(stack.currentItem.title, "View");
        compare(headerColumn.children.length, 1);
        const nestedHeader = headerColumn.children[0];
        verify(nestedHeader !== window.headerLabel);
        verify(nestedHeader.enabled);
        const viewRows = rows(stack.currentItem);
        compare(viewRows.length, 3);
        const radio = viewRows[0].leading.item;
        verify(!radio.children[0].visible);
        verify(radio.children[1].visible);
        compare(viewRows[0].trailingLogo.source, "");
        const heading = nestedHeader.children[1];
        compare(heading.text, "View");
        const back = nestedHeader.children[0];
        compare(back.icon.name, "draw-arrow-back-symbolic");
        mouseClick(back);
        tryCompare(stack, "depth", 1);
        compare(headerColumn.children[0], window.headerLabel);

        window.menu.close();
        tryCompare(window.menu, "opened", false);
    }

    function test_pageEntryTriggersOnce(data) {
        const window = createWindow();
        const menu = window.menu;
        const triggered = spy(window.copy, "triggered");
        const closed = spy(menu, "closed");
        const first = openPages(window, data.mode);
        const row = rows(first.stack.currentItem)[0];
        clickLaidOut(row);
        compare(triggered.count, 1);
        tryCompare(closed, "count", 1);
        verify(!menu.opened);
        compare(presentationOf(menu, data.mode), null);
        tryVerify(() => first.presentation.opened === undefined);
        const second = openPages(window, data.mode);
        verify(second.presentation !== first.presentation);
        menu.close();
        tryCompare(closed, "count", 2);
        compare(triggered.count, 1);
    }

    function test_pageEntryTriggersOnce_data() {
        return test_pages_data();
    }

    function test_dialogGeometry() {
        const window = createWindow();
        const { presentation } = openPages(window, Components.ConvergentContextMenu.DisplayMode.Dialog);
        const grid = Tessera.Units.gridUnit;
        compare(presentation.width, Math.min(800 - 4 * grid, 30 * grid));
        verify(presentation.height <= 600 - 4 * grid);
        tryCompare(presentation, "x", Math.round((800 - presentation.width) / 2));
        verify(presentation.background instanceof Components.DialogRoundedBackground);
        compare(presentation.leftPadding, 0);
        const close = findItem(presentation.header, item => item instanceof T.ToolButton && item.text === "Close");
        verify(close);
        mouseClick(close);
        tryCompare(window.menu, "opened", false);
        compare(window.menu._dialogMenuItem, null);
    }

    // The drawer lies along the bottom edge of the window at its own width, wherever the item
    // it is shown for lies.
    function test_drawerAtWindowBottom_data() {
        return [
            { tag: "without an item" },
            { tag: "for an item", item: "target" },
            { tag: "for a nested row", item: "innerRow" },
        ];
    }

    function test_drawerAtWindowBottom(data) {
        const window = createWindow();
        const menu = window.menu;
        menu.displayMode = Components.ConvergentContextMenu.DisplayMode.BottomDrawer;
        menu.popup(data.item ? window[data.item] : null);
        const drawer = menu._mobileMenuItem;
        verify(drawer);
        tryCompare(drawer, "opened", true);
        const sheet = drawer.contentItem.parent;
        const topLeft = sheet.mapToItem(null, 0, 0);
        verify(drawer.width > 0 && drawer.height > 0);
        compare(topLeft.x, Math.round((window.width - drawer.width) / 2));
        compare(topLeft.y + drawer.height, window.height);
        menu.close();
        tryCompare(menu, "opened", false);
    }

    // The menu is as wide as its widest entry, within the window.
    function test_menuFitsEntries_data() {
        return [
            { tag: "long label", label: "Configure Keyboard Shortcut\u2026" },
            { tag: "label wider than the window", label: "Share contact ".repeat(40) },
        ];
    }

    function test_menuFitsEntries(data) {
        const window = createWindow();
        window.copy.text = data.label;
        const presentation = openDesktopMenu(window);
        const entry = presentation.itemAt(0);
        compare(entry.action, window.copy);
        if (entry.implicitWidth + presentation.leftPadding + presentation.rightPadding <= window.width) {
            tryVerify(() => entry.width >= entry.implicitWidth, 1000, "entry " + entry.width + " of " + entry.implicitWidth);
        } else {
            tryCompare(presentation, "width", window.width);
        }
        const left = presentation.contentItem.parent.mapToItem(null, 0, 0).x;
        verify(left >= 0 && left + presentation.width <= window.width, "menu " + left + " " + presentation.width);
        window.menu.close();
        tryCompare(window.menu, "opened", false);
    }

    // Every form, each also with its deeper level shown: a submenu of the menu, a nested page
    // of the drawer and the dialog.
    function test_popupItemDestroyed_data() {
        const modes = [
            { name: "menu", mode: Components.ConvergentContextMenu.DisplayMode.ContextMenu },
            { name: "drawer", mode: Components.ConvergentContextMenu.DisplayMode.BottomDrawer },
            { name: "dialog", mode: Components.ConvergentContextMenu.DisplayMode.Dialog },
        ];
        const rows = [];
        for (const mode of modes) {
            rows.push({ tag: mode.name, mode: mode.mode, deeper: false });
            rows.push({ tag: mode.name + ", deeper level shown", mode: mode.mode, deeper: true });
        }
        return rows;
    }

    // Shows the deeper level of an open presentation: the last entry is a nested action.
    function showDeeperLevel(presentation, mode) {
        if (mode === Components.ConvergentContextMenu.DisplayMode.ContextMenu) {
            const submenu = presentation.itemAt(presentation.count - 1).subMenu;
            submenu.open();
            tryVerify(() => submenu.count > 0);
        } else {
            const stack = findItem(presentation.contentItem, item => item instanceof T.StackView);
            const list = rows(stack.currentItem);
            clickLaidOut(list[list.length - 1]);
            tryCompare(stack, "depth", 2);
            verify(presentation.opened);
        }
    }

    // The item given to popup() is destroyed while the menu is open: the menu closes once,
    // quietly, and opens again.
    function test_popupItemDestroyed(data) {
        const window = createWindow();
        const menu = window.menu;
        const closed = spy(menu, "closed");
        const item = createTemporaryObject(transientItemComponent, window.contentItem);
        menu.displayMode = data.mode;
        menu.popup(item);
        const presentation = presentationOf(menu, data.mode);
        verify(presentation);
        tryCompare(presentation, "opened", true);
        if (data.deeper) {
            showDeeperLevel(presentation, data.mode);
        }
        item.destroy();
        tryCompare(closed, "count", 1);
        verify(!menu.opened);
        compare(presentationOf(menu, data.mode), null);

        menu.popup();
        verify(menu.opened);
        const again = presentationOf(menu, data.mode);
        verify(again);
        tryCompare(again, "opened", true);
        menu.close();
        tryCompare(closed, "count", 2);
        verify(!menu.opened);
    }

    function test_holderDestroyed_data() {
        const rows = [];
        for (const row of test_popupItemDestroyed_data()) {
            if (!row.deeper) {
                continue;
            }
            for (const shownFor of ["the menu", "the row", "another item"]) {
                rows.push(Object.assign({}, row, { tag: row.tag + ", shown for " + shownFor, shownFor: shownFor }));
            }
            // An application that shows the menu again on every close: nothing to show once the
            // menu itself goes.
            for (const shownFor of ["the menu", "another item"]) {
                rows.push(Object.assign({}, row, { tag: row.tag + ", shown for " + shownFor + ", closed() reopens",
                                                   shownFor: shownFor, reopens: true }));
            }
        }
        return rows;
    }

    // The row that holds the menu is destroyed while the menu shows its deeper level, the
    // presentation shown for the menu itself, for the row or for an item that stays: the
    // presentation goes with the menu, quietly, and the menu tells it closed.
    function test_holderDestroyed(data) {
        const window = createWindow();
        const row = createTemporaryObject(menuRowComponent, window.contentItem);
        const other = createTemporaryObject(transientItemComponent, window.contentItem);
        const menu = row.menu;
        menu.parent = window.QQC2.Overlay.overlay;
        const closed = spy(menu, "closed");
        if (data.reopens) {
            createTemporaryObject(reopenerComponent, testCase, { target: menu, reopenings: -1 });
        }
        menu.displayMode = data.mode;
        menu.popup({ "the menu": null, "the row": row, "another item": other }[data.shownFor]);
        const presentation = presentationOf(menu, data.mode);
        verify(presentation);
        tryCompare(presentation, "opened", true);
        if (data.deeper) {
            showDeeperLevel(presentation, data.mode);
        }
        row.destroy();
        tryVerify(() => presentation.opened === undefined);
        compare(closed.count, 1);
        tryVerify(() => shownPopupCount(window.QQC2.Overlay.overlay) === 0, 5000, "nothing is left shown");
    }

    // Popups shown in a window: each shown popup's item lies in the window's overlay.
    function shownPopupCount(overlay: Item): int {
        let count = 0;
        for (let i = 0; i < overlay.children.length; ++i) {
            const child = overlay.children[i];
            if (child.visible && child instanceof T.Control) {
                ++count;
            }
        }
        return count;
    }

    function test_popupAgain_data() {
        const modes = {
            menu: Components.ConvergentContextMenu.DisplayMode.ContextMenu,
            drawer: Components.ConvergentContextMenu.DisplayMode.BottomDrawer,
            dialog: Components.ConvergentContextMenu.DisplayMode.Dialog,
        };
        const rows = [];
        // Unless a row says otherwise: both shown without an item, the second once the first is open.
        const defaults = { deeper: false, when: "shown", first: null, second: null };
        const row = (tag, values) => rows.push(Object.assign({ tag: tag }, defaults, values));
        for (const name in modes) {
            const mode = modes[name];
            const next = { mode: mode, nextMode: mode };
            row(name, next);
            row(name + ", deeper level shown", Object.assign({ deeper: true }, next));
            row(name + ", for the same item", Object.assign({ first: "target", second: "target" }, next));
            row(name + ", for another item", Object.assign({ first: "target", second: "innerRow" }, next));
            row(name + ", in the same turn", Object.assign({ when: "same turn" }, next));
            row(name + ", while opening", Object.assign({ when: "opening" }, next));
        }
        row("menu, then dialog", { mode: modes.menu, nextMode: modes.dialog, deeper: true });
        row("dialog, then drawer", { mode: modes.dialog, nextMode: modes.drawer, deeper: true });
        row("drawer, then menu", { mode: modes.drawer, nextMode: modes.menu, deeper: true });
        return rows;
    }

    // popup() while a presentation is shown: the shown one takes its closing step first, then
    // the next one opens; it is the only one shown, and close() reaches it.
    function test_popupAgain(data) {
        const window = createWindow();
        const menu = window.menu;
        const overlay = window.QQC2.Overlay.overlay;
        const recorder = createTemporaryObject(recorderComponent, testCase, { target: menu });
        menu.displayMode = data.mode;
        menu.popup(data.first ? window[data.first] : null);
        const first = presentationOf(menu, data.mode);
        verify(first);
        let deeper = null;
        if (data.when === "shown") {
            tryCompare(first, "opened", true);
            if (data.deeper) {
                showDeeperLevel(first, data.mode);
                deeper = data.mode === Components.ConvergentContextMenu.DisplayMode.ContextMenu
                    ? first.itemAt(first.count - 1).subMenu
                    : findItem(first.contentItem, item => item instanceof T.StackView).currentItem;
            }
        } else if (data.when === "opening") {
            // Shown at least once, with its enter transition (where the look has one) under way.
            waitForRendering(first.contentItem);
        }

        menu.displayMode = data.nextMode;
        menu.popup(data.second ? window[data.second] : null);
        compare(recorder.log, ["opened true", "opened false", "closed", "opened true"]);
        verify(menu.opened);
        const second = presentationOf(menu, data.nextMode);
        verify(second);
        verify(second !== first);
        if (data.nextMode !== data.mode) {
            compare(presentationOf(menu, data.mode), null);
        }
        tryCompare(second, "opened", true);
        tryVerify(() => first.opened === undefined, 5000, "the first presentation is destroyed");
        if (deeper) {
            tryVerify(() => deeper.visible === undefined || !deeper.visible, 5000, "the deeper level is gone");
        }
        tryVerify(() => shownPopupCount(overlay) === 1, 5000, "one presentation is shown");
        verify(second.visible);
        // The one that closed gave no focus back over it.
        tryVerify(() => second.activeFocus, 5000, "the shown presentation has the focus");

        menu.close();
        tryCompare(menu, "opened", false);
        tryVerify(() => second.opened === undefined, 5000, "the second presentation is destroyed");
        tryVerify(() => shownPopupCount(overlay) === 0, 5000, "nothing is left shown");
        compare(recorder.log, ["opened true", "opened false", "closed", "opened true", "opened false", "closed"]);
    }

    function test_popupFromHandlers_data() {
        const modes = {
            menu: Components.ConvergentContextMenu.DisplayMode.ContextMenu,
            drawer: Components.ConvergentContextMenu.DisplayMode.BottomDrawer,
            dialog: Components.ConvergentContextMenu.DisplayMode.Dialog,
        };
        // What the application does while the menu is shown: the entry it chooses, if any.
        const doings = {
            "popup() while shown": {},
            "close()": {},
            "an entry chosen": { entry: "copy" },
            "a nested page's entry chosen": { entry: "mail" },
            "an entry whose handler calls close() chosen": { entry: "copy", closeFromTriggered: true },
        };
        const rows = [];
        for (const name in modes) {
            const mode = modes[name];
            for (const doing in doings) {
                rows.push(Object.assign({ tag: name + ", closed() reopens, " + doing, mode: mode, reopenings: 1, doing: doing }, doings[doing]));
                rows.push(Object.assign({ tag: name + ", closed() reopens every time, " + doing, mode: mode, reopenings: -1, doing: doing }, doings[doing]));
            }
            rows.push({ tag: name + ", an entry's handler reopens", mode: mode, reopenings: 0, doing: "an entry chosen",
                        entry: "copy", fromTriggered: true });
            rows.push({ tag: name + ", a nested page's entry's handler reopens", mode: mode, reopenings: 0, doing: "a nested page's entry chosen",
                        entry: "mail", fromTriggered: true });
            // The menu opens a submenu for a nested action and triggers nothing.
            if (mode !== modes.menu) {
                rows.push({ tag: name + ", a nested action's handler reopens", mode: mode, reopenings: 0, doing: "a nested action chosen",
                            entry: "view", fromTriggered: true });
            }
        }
        return rows;
    }

    // The presentation on screen once the window has settled: the shown one, the only one
    // shown, and the one the menu holds; null when none is shown.
    function settledPresentation(window, mode) {
        const menu = window.menu;
        const overlay = window.QQC2.Overlay.overlay;
        tryVerify(() => shownPopupCount(overlay) <= 1 && (shownPopupCount(overlay) === 1) === menu.opened, 5000,
                  "shown " + shownPopupCount(overlay) + ", opened " + menu.opened);
        const held = [menu._mobileMenuItem, menu._dialogMenuItem, menu._desktopMenuItem].filter(item => item !== null);
        if (!menu.opened) {
            compare(held.length, 0, "no presentation held");
            return null;
        }
        compare(held.length, 1, "one presentation held");
        const presentation = presentationOf(menu, mode);
        compare(held[0], presentation);
        tryCompare(presentation, "opened", true);
        // The one on screen is the one held: its content lies in the shown overlay child.
        const shownItem = Array.prototype.find.call(overlay.children, child => child.visible && child instanceof T.Control);
        let item = presentation.contentItem;
        while (item && item !== shownItem) {
            item = item.parent;
        }
        verify(item, "the shown item is the held presentation's");
        return presentation;
    }

    // Clicks an item once it and every item above it are shown and laid out: where the click
    // lands is where the item is.
    function clickLaidOut(item) {
        tryVerify(() => {
            for (let target = item; target; target = target.parent) {
                if (!target.visible || isPolishScheduled(target)) {
                    return false;
                }
            }
            return item.width > 0 && item.height > 0;
        }, 5000, "laid out");
        mouseClick(item);
    }

    // Chooses the entry of the shown presentation for action, on its first level or on the
    // page or submenu of its nested action Share.
    function chooseEntry(window, presentation, mode, action) {
        const nested = action === window.mail;
        let entry;
        if (mode === Components.ConvergentContextMenu.DisplayMode.ContextMenu) {
            let entries = presentation;
            if (nested) {
                entries = presentation.itemAt(2).subMenu;
                entries.open();
                tryVerify(() => entries.count === 3 && entries.opened);
            }
            for (let i = 0; i < entries.count && !entry; ++i) {
                if (entries.itemAt(i).action === action) {
                    entry = entries.itemAt(i);
                }
            }
        } else {
            const stack = findItem(presentation.contentItem, item => item instanceof T.StackView);
            if (nested) {
                const share = rows(stack.currentItem)[2];
                clickLaidOut(share);
                tryCompare(stack, "depth", 2);
                tryVerify(() => !stack.busy);
            }
            entry = rows(stack.currentItem).find(row => row.action === action);
        }
        verify(entry, "an entry for " + action.text);
        clickLaidOut(entry);
    }

    // The application shows the menu again from its closed() handler or from an entry's
    // triggered handler: one presentation is shown at any time, it is at its first level,
    // close() reaches it, opened tells whether one is shown, and nothing loops.
    function test_popupFromHandlers(data) {
        const window = createWindow();
        const menu = window.menu;
        const recorder = createTemporaryObject(recorderComponent, testCase, { target: menu });
        const reopener = createTemporaryObject(reopenerComponent, testCase, { target: menu });
        const action = data.entry ? window[data.entry] : null;
        const triggered = spy(action ?? window.copy, "triggered");
        menu.displayMode = data.mode;
        menu.popup();
        const first = settledPresentation(window, data.mode);
        verify(first);

        reopener.reopenings = data.reopenings;
        window.popupWhenTriggered = data.fromTriggered ? action : null;
        window.closeWhenTriggered = data.closeFromTriggered ? action : null;
        if (data.doing === "popup() while shown") {
            menu.popup();
        } else if (data.doing === "close()") {
            menu.close();
        } else {
            chooseEntry(window, first, data.mode, action);
            compare(triggered.count, 1);
        }

        tryCompare(recorder, "log", ["opened true", "opened false", "closed", "opened true"]);
        const again = settledPresentation(window, data.mode);
        verify(again, "shown again");
        verify(again !== first);
        tryVerify(() => first.opened === undefined, 5000, "the first presentation is destroyed");
        tryVerify(() => again.activeFocus, 5000, "the shown presentation has the focus");
        if (data.mode !== Components.ConvergentContextMenu.DisplayMode.ContextMenu) {
            compare(findItem(again.contentItem, item => item instanceof T.StackView).depth, 1);
        }
        compare(triggered.count, action ? 1 : 0);
        compare(recorder.log.length, 4);

        // Reopened on every close, the menu stays shown: one presentation still.
        window.popupWhenTriggered = null;
        window.closeWhenTriggered = null;
        if (data.reopenings < 0) {
            menu.close();
            tryCompare(recorder.log, "length", 7);
            const third = settledPresentation(window, data.mode);
            verify(third && third !== again);
            compare(recorder.log.slice(4), ["opened false", "closed", "opened true"]);
            reopener.reopenings = 0;
        }
        const logged = recorder.log.length;
        menu.close();
        tryCompare(recorder.log, "length", logged + 2);
        compare(settledPresentation(window, data.mode), null);
        compare(recorder.log.slice(logged), ["opened false", "closed"]);
        compare(triggered.count, action ? 1 : 0);
    }

    function test_closeBeforeShown_data() {
        const rows = [];
        for (const row of test_popupItemDestroyed_data()) {
            if (!row.deeper) {
                rows.push({ tag: row.tag + ", popup() once more", mode: row.mode, popups: 1 });
                rows.push({ tag: row.tag + ", popup() twice more", mode: row.mode, popups: 2 });
            }
        }
        return rows;
    }

    // The presentation that replaces a shown one opens once the event loop runs: close() in
    // the same turn reaches it all the same, and it never shows.
    function test_closeBeforeShown(data) {
        const window = createWindow();
        const menu = window.menu;
        const recorder = createTemporaryObject(recorderComponent, testCase, { target: menu });
        menu.displayMode = data.mode;
        menu.popup();
        const first = settledPresentation(window, data.mode);
        verify(first);

        const made = [];
        for (let i = 0; i < data.popups; ++i) {
            menu.popup();
            made.push(presentationOf(menu, data.mode));
        }
        verify(made.every(presentation => presentation !== null && presentation !== first));
        verify(menu.opened);
        menu.close();
        const expected = ["opened true"];
        for (let i = 0; i <= data.popups; ++i) {
            expected.push("opened false", "closed");
            if (i < data.popups) {
                expected.push("opened true");
            }
        }
        compare(recorder.log, expected);
        verify(!menu.opened);
        compare(presentationOf(menu, data.mode), null);
        for (const presentation of made) {
            tryVerify(() => presentation.opened === undefined, 5000, "the later presentations are destroyed");
        }
        compare(settledPresentation(window, data.mode), null);
        compare(recorder.log.length, expected.length);
    }
}
