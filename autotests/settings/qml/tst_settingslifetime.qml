import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard as FormCard
import org.noven.vantile.settings

// The module pages of the settings window and of the mobile settings page, whoever made them
// (opening a module, or the search in the background), in any order of searching, opening and
// closing: a page is never destroyed while a stack shows it, none outlives the settings, and
// nothing is printed on the way, closing included.
TestCase {
    id: testCase

    name: "SettingsLifetime"
    when: windowShown

    // Module pages made, and those not destroyed yet.
    property int madePages: 0
    property int livePages: 0
    // Becomes null once the object it holds is destroyed.
    property QtObject watched: null

    function pageMade() {
        ++madePages;
        ++livePages;
    }

    function pageGone() {
        --livePages;
    }

    function init() {
        failOnWarning(/.?/);
    }

    function cleanup() {
        Tessera.Settings.isMobile = false;
        watched = null;
    }

    // A form page whose rows the search finds.
    Component {
        id: formPageComponent

        FormCard.FormCardPage {
            id: countedPage

            // Told of the page's making and end.
            required property var counter

            Component.onCompleted: countedPage.counter.pageMade()
            Component.onDestruction: countedPage.counter.pageGone()

            FormCard.FormHeader {
                title: "Common header"
            }
            FormCard.FormCard {
                FormCard.FormTextDelegate {
                    text: "Common row"
                }
                FormCard.FormSwitchDelegate {
                    text: "Switch row"
                }
                FormCard.FormButtonDelegate {
                    text: "Button row"
                }
            }
        }
    }

    // A page with buttons in a tool bar below the form, as the shortcuts editor has.
    Component {
        id: footerPageComponent

        FormCard.FormCardPage {
            id: countedPage

            // Told of the page's making and end.
            required property var counter

            Component.onCompleted: countedPage.counter.pageMade()
            Component.onDestruction: countedPage.counter.pageGone()

            footer: QQC2.ToolBar {
                padding: 0

                contentItem: QQC2.DialogButtonBox {
                    standardButtons: QQC2.Dialog.Save | QQC2.Dialog.Reset
                }
            }

            FormCard.FormCard {
                FormCard.FormTextDelegate {
                    text: "Common row"
                }
                FormCard.FormCheckDelegate {
                    text: "Check row"
                }
            }
        }
    }

    Component {
        id: appComponent

        Tessera.ApplicationWindow {
            id: app

            readonly property alias view: view
            // Told of each module page's making and end.
            required property var counter

            width: 480
            height: 720
            visible: true

            ConfigurationView {
                id: view

                window: app
                modules: [
                    ConfigurationModule {
                        moduleId: "general"
                        text: "General"
                        page: () => formPageComponent
                        initialProperties: () => ({ counter: app.counter })
                    },
                    ConfigurationModule {
                        moduleId: "editor"
                        text: "Editor"
                        keywords: ["keys"]
                        page: () => footerPageComponent
                        initialProperties: () => ({ counter: app.counter })
                    },
                    ConfigurationModule {
                        moduleId: "network"
                        text: "Network"
                        page: () => formPageComponent
                        initialProperties: () => ({ counter: app.counter })
                    },
                    ConfigurationModule {
                        moduleId: "sound"
                        text: "Sound"
                        category: "Media"
                        page: () => footerPageComponent
                        initialProperties: () => ({ counter: app.counter })
                    }
                ]
            }
        }
    }

    function findItem(item, predicate) {
        if (!item) {
            return null;
        }
        if (predicate(item)) {
            return item;
        }
        const kids = item.children || [];
        for (let i = 0; i < kids.length; ++i) {
            const found = findItem(kids[i], predicate);
            if (found) {
                return found;
            }
        }
        return null;
    }

    function module(app, moduleId) {
        const modules = app.view.modules;
        for (let i = 0; i < modules.length; ++i) {
            if (modules[i].moduleId === moduleId) {
                return modules[i];
            }
        }
        return null;
    }

    // An application window whose settings are not open yet.
    function makeApp() {
        madePages = 0;
        livePages = 0;
        const app = createTemporaryObject(appComponent, testCase, { counter: testCase });
        verify(app);
        app.requestActivate();
        tryCompare(app, "active", true);
        return app;
    }

    // Opens the settings as the application does and waits until they show.
    function openSettings(app) {
        app.view.open();
        const item = app.view.configViewItem;
        verify(item);
        if (Tessera.Settings.isMobile) {
            tryCompare(item, "initDone", true);
            compare(app.pageStack.layers.currentItem, item);
        } else {
            tryCompare(item, "visible", true);
            tryCompare(item, "__firstPageShown", true);
            verify(item.pageStack.currentItem);
        }
        return item;
    }

    function searchField(item) {
        const scope = Tessera.Settings.isMobile ? item : item.globalDrawer.contentItem;
        return findItem(scope, found => found instanceof Tessera.SearchField);
    }

    // The page the settings show now: the window's page, or the module page on the layers.
    function shownPage(app, item) {
        if (Tessera.Settings.isMobile) {
            const layer = app.pageStack.layers.currentItem;
            return layer === item ? null : layer;
        }
        return item.pageStack.currentItem;
    }

    // Types text into the search field and, unless told not to, waits until every page is
    // indexed.
    function search(item, text, wait) {
        const field = searchField(item);
        field.text = text;
        item.search.applyFilterText();
        compare(item.search.searchText, text);
        if (wait) {
            tryCompare(item.search, "indexing", false);
        }
    }

    // Opens module as a user does: a click on its row, which the search may have filtered.
    function openModule(app, item, moduleId) {
        const target = module(app, moduleId);
        if (Tessera.Settings.isMobile) {
            // Back on the settings page first.
            while (app.pageStack.layers.currentItem !== item) {
                app.pageStack.goBack();
            }
            const row = findItem(item, found => found instanceof FormCard.AbstractFormDelegate && found.modelData === target);
            verify(row, "no row for " + moduleId);
            // The rows change place with the results; layouts of a page out of sight wait
            // until it shows again.
            tryVerify(() => laidOut(row, item), 5000, "the rows are not laid out");
            mouseClick(row);
        } else {
            const list = findItem(item.globalDrawer.contentItem, found => found instanceof ListView);
            const index = item.search.filteredModules.indexOf(target);
            verify(index >= 0, moduleId + " is not listed");
            list.positionViewAtIndex(index, ListView.Contain);
            tryVerify(() => laidOut(list.itemAtIndex(index), list), 5000, "the rows are not laid out");
            mouseClick(list.itemAtIndex(index));
        }
        verifyShown(app, item, moduleId);
    }

    // Whether item and its parents up to top have their places.
    function laidOut(item, top) {
        for (let target = item; target; target = target === top ? null : target.parent) {
            if (!target.visible || isPolishScheduled(target)) {
                return false;
            }
        }
        return true;
    }

    // The page of moduleId shows, whole.
    function verifyShown(app, item, moduleId) {
        const page = shownPage(app, item);
        verify(page, "no page shows");
        verify(page === item.pageCache[moduleId], "shows " + page.title + " in place of " + moduleId);
        if (!Tessera.Settings.isMobile) {
            compare(item.currentModule, module(app, moduleId));
        }
        tryCompare(page, "visible", true);
        verify(page.width > 0 && page.height > 0);
    }

    // Asks the settings to close, as the user does.
    function requestClose(app, item) {
        watched = item;
        if (Tessera.Settings.isMobile) {
            while (app.view.configViewItem) {
                app.pageStack.goBack();
            }
        } else {
            item.close();
        }
    }

    // Waits until the settings and all their pages are gone.
    function verifyClosed(app) {
        compare(app.view.configViewItem, null);
        compare(app.pageStack.layers.depth, 1);
        tryCompare(testCase, "watched", null);
        tryCompare(testCase, "livePages", 0);
    }

    // Searches for text and runs action as soon as the search begins to make a page in the
    // background, before that page is done.
    function whenMaking(item, text, action) {
        let done = false;
        const search = item.search;
        const hook = () => {
            if (search.incubator && !done) {
                done = true;
                search.incubatorChanged.disconnect(hook);
                action();
            }
        };
        search.incubatorChanged.connect(hook);
        searchField(item).text = text;
        search.applyFilterText();
        tryVerify(() => done, 5000, "no page was made in the background");
    }

    // The orders of use. Steps: "search <text>" (and wait for the index), "type <text>"
    // (search without waiting), "open <moduleId>", "clear", "accept" (Return in the search
    // field), "results <moduleIds>" (those listed, comma-separated), "wait" (for the index),
    // "close", "reopen", and "making <text> close" or
    // "making <text> open <moduleId>": search, and close or open a module as soon as a page is
    // being made in the background.
    function orders() {
        return [
            { tag: "search, open, close", steps: ["search common", "open editor", "close"] },
            { tag: "open, search, close", steps: ["open editor", "search common", "close"] },
            { tag: "search, open, clear, close", steps: ["search common", "open editor", "clear", "close"] },
            { tag: "search, open, open another, close", steps: ["search common", "open editor", "open network", "close"] },
            { tag: "search, open, open the first, close", steps: ["search common", "open sound", "open general", "close"] },
            { tag: "search, open, clear, search again, open, close", steps: ["search common", "open sound", "clear", "search switch", "open network", "close"] },
            { tag: "search, accept, close", steps: ["search keys", "accept", "close"] },
            { tag: "close before indexing", steps: ["type common", "close"] },
            { tag: "close while a page is made", steps: ["making common close"] },
            { tag: "open while a page is made, close", steps: ["making common open editor", "close"] },
            { tag: "open while a page is made, wait, close", steps: ["making common open sound", "wait", "close"] },
            { tag: "search, open, close, reopen, search, open, close", steps: ["search common", "open editor", "close", "reopen", "search common", "results general,editor,network,sound", "open sound", "open editor", "close"] },
            { tag: "close while a page is made, reopen, search, open, close", steps: ["making common close", "reopen", "search check", "results editor,sound", "open editor", "close"] }
        ];
    }

    function runSteps(steps) {
        const app = makeApp();
        let item = openSettings(app);
        for (const step of steps) {
            const words = step.split(" ");
            const what = words[0];
            if (what === "search" || what === "type") {
                search(item, words[1], what === "search");
            } else if (what === "open") {
                openModule(app, item, words[1]);
            } else if (what === "clear") {
                const shown = shownPage(app, item);
                searchField(item).text = "";
                compare(item.search.searchText, "");
                compare(shownPage(app, item), shown);
            } else if (what === "accept") {
                searchField(item).forceActiveFocus();
                keyClick(Qt.Key_Return);
                tryVerify(() => !!shownPage(app, item) && shownPage(app, item) === item.pageCache.editor, 5000, "the first result did not open");
                verifyShown(app, item, "editor");
            } else if (what === "results") {
                compare(item.search.filteredModules.map(found => found.moduleId).join(","), words[1]);
            } else if (what === "wait") {
                tryCompare(item.search, "indexing", false);
            } else if (what === "close") {
                requestClose(app, item);
                verifyClosed(app);
                item = null;
            } else if (what === "reopen") {
                const made = madePages;
                item = openSettings(app);
                // The new settings make their own pages.
                verify(madePages > made || Tessera.Settings.isMobile);
            } else if (what === "making" && words[2] === "close") {
                const closed = item;
                whenMaking(item, words[1], () => requestClose(app, closed));
                verifyClosed(app);
                item = null;
            } else if (what === "making" && words[2] === "open") {
                const target = module(app, words[3]);
                const settings = item;
                whenMaking(item, words[1], () => settings.openModule(target));
                verifyShown(app, item, words[3]);
            } else {
                fail("unknown step " + step);
            }
        }
        compare(item, null, "each order ends closed");
    }

    function test_window_data() {
        return orders();
    }

    function test_window(data) {
        runSteps(data.steps);
    }

    function test_mobile_data() {
        return orders();
    }

    function test_mobile(data) {
        Tessera.Settings.isMobile = true;
        runSteps(data.steps);
    }

    // What goes, whether the settings are a window or a page, and whether the page shown was
    // made by the search or by opening its module.
    function test_teardown_data() {
        const rows = [];
        for (const gone of ["application window", "view", "settings"]) {
            for (const mobile of [false, true]) {
                for (const searchedFirst of [true, false]) {
                    rows.push({
                        tag: gone + " goes, " + (mobile ? "mobile" : "window") + (searchedFirst ? ", searched page" : ", page opened before searching"),
                        gone: gone,
                        mobile: mobile,
                        searchedFirst: searchedFirst
                    });
                }
            }
        }
        return rows;
    }

    // Destroyed while the settings show a module page: the settings and all their pages go
    // with what was destroyed, without a word.
    function test_teardown(data) {
        Tessera.Settings.isMobile = data.mobile;
        const app = makeApp();
        const item = openSettings(app);
        if (data.searchedFirst) {
            search(item, "common", true);
            openModule(app, item, "editor");
        } else {
            openModule(app, item, "editor");
            search(item, "common", true);
        }
        compare(shownPage(app, item), item.pageCache.editor);
        watched = item;
        if (data.gone === "application window") {
            app.destroy();
        } else if (data.gone === "view") {
            app.view.destroy();
        } else {
            item.destroy();
        }
        tryCompare(testCase, "watched", null);
        tryCompare(testCase, "livePages", 0);
        if (data.gone !== "application window") {
            // The application goes on.
            compare(app.pageStack.layers.depth, 1);
            verify(app.visible);
        }
    }
}
