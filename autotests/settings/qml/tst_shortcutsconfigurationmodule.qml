import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard as FormCard
import org.noven.vantile.actions as TesseraActions
import org.noven.vantile.settings
import org.noven.vantile.settings.private as Private
import org.noven.vantile.statefulapp

TestCase {
    id: testCase

    name: "ShortcutsConfigurationModule"
    when: windowShown

    function init() {
        failOnWarning(/.?/);
    }

    function cleanup() {
        Tessera.Settings.isMobile = false;
    }

    Item {
        id: host
    }

    Component {
        id: fixtureComponent

        QtObject {
            readonly property Application application: Application {
                id: sampleApplication
            }
            property list<QtObject> modules: [
                ShortcutsConfigurationModule {
                    application: sampleApplication
                }
            ]
        }
    }

    Component {
        id: searchComponent

        Private.ConfigurationSearch {
            pageParent: host
            pageCache: Object.create(null)
        }
    }

    Component {
        id: windowFixtureComponent

        QtObject {
            id: windowFixture

            readonly property Application application: Application {
                id: windowApplication
            }
            readonly property Component generalPage: Component {
                FormCard.FormCardPage {
                    FormCard.FormCard {
                        FormCard.FormTextDelegate {
                            text: "Language"
                        }
                    }
                }
            }
            property list<QtObject> modules: [
                ConfigurationModule {
                    moduleId: "general"
                    text: "General"
                    page: () => windowFixture.generalPage
                },
                ShortcutsConfigurationModule {
                    application: windowApplication
                }
            ]
        }
    }

    Component {
        id: windowComponent

        Private.ConfigWindow {
            width: 800
            height: 500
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

    function test_searchedAndShownInWindow_data() {
        return [
            // By a keyword, before the page is built, and by the module's text once it is.
            { tag: "keyword", typed: "hot" },
            { tag: "module text", typed: "keyboard" }
        ];
    }

    // The search builds the shortcuts editor in the background, outside the window's page row;
    // the result then shows it in the window. Neither prints a warning, and the editor's filter
    // field keeps the look's spacing from its header's edges.
    function test_searchedAndShownInWindow(data) {
        const fixture = createTemporaryObject(windowFixtureComponent, testCase);
        const settingsWindow = createTemporaryObject(windowComponent, testCase, {
            defaultModule: "general",
            modules: fixture.modules
        });
        verify(settingsWindow);
        settingsWindow.requestActivate();
        tryCompare(settingsWindow, "active", true);
        tryCompare(settingsWindow, "__firstPageShown", true);
        const shortcuts = fixture.modules[1];

        const searchField = findItem(settingsWindow.globalDrawer.contentItem, item => item instanceof Tessera.SearchField);
        searchField.forceActiveFocus();
        for (const character of data.typed) {
            keyClick(character);
        }
        keyClick(Qt.Key_Return);
        // Opened once every page is indexed.
        tryCompare(settingsWindow, "currentModule", shortcuts);
        compare(settingsWindow.search.indexing, false);
        compare(settingsWindow.search.filteredModules, [shortcuts]);
        const page = settingsWindow.pageStack.currentItem;
        compare(page, settingsWindow.pageCache.shortcuts);
        compare(page.title, "Shortcuts");
        // Once the drawer has slid in and the page's width is final.
        tryVerify(() => settingsWindow.globalDrawer.position === 1);
        waitForRendering(page);

        const header = page.header;
        compare(header.height, settingsWindow.pageStack.globalToolBar.preferredHeight);
        const filterField = findItem(header, item => item instanceof Tessera.SearchField);
        verify(filterField);
        const inHeader = filterField.mapToItem(header, 0, 0);
        compare(inHeader.y, Tessera.Units.smallSpacing);
        compare(header.height - inHeader.y - filterField.height, Tessera.Units.smallSpacing);
        compare(header.width - inHeader.x - filterField.width, Tessera.Units.smallSpacing);
        // It lists the application's actions.
        verify(page.flickable.count > 0);
    }

    function test_module() {
        const fixture = createTemporaryObject(fixtureComponent, testCase);
        const module = fixture.modules[0];
        compare(module.moduleId, "shortcuts");
        compare(module.text, "Keyboard Shortcuts");
        compare(module.icon.name, "input-keyboard-symbolic");
        compare(module.keywords, ["Hotkey", "Key binding", "Accelerator"]);
        compare(module.searchable, true);
        compare(module.category, "_main_category");
        compare(module.visible, true);
        Tessera.Settings.isMobile = true;
        compare(module.visible, false);
    }

    function test_page() {
        const fixture = createTemporaryObject(fixtureComponent, testCase);
        const module = fixture.modules[0];
        // The application type under the actions module's name, whose shortcuts model is read.
        verify(module.application instanceof TesseraActions.AbstractTesseraApplication);
        compare(module.application, fixture.application);
        const component = module.page();
        compare(component.status, Component.Ready);
        const properties = module.initialProperties();
        compare(properties.model, fixture.application.shortcutsModel);
        const page = createTemporaryObject(component, host, properties);
        verify(page);
        compare(page.model, fixture.application.shortcutsModel);
        // The editor's own title, which the settings views keep over the module's text.
        compare(page.title, "Shortcuts");
    }

    function test_keywordsBeforeIndexing_data() {
        return [
            { tag: "hot", text: "hot" },
            { tag: "binding", text: "binding" },
            { tag: "accel", text: "accel" }
        ];
    }

    function test_keywordsBeforeIndexing(data) {
        const fixture = createTemporaryObject(fixtureComponent, testCase);
        const search = createTemporaryObject(searchComponent, testCase, { modules: fixture.modules });
        search.filterText = data.text;
        search.applyFilterText();
        compare(search.indexedPages.shortcuts, undefined);
        compare(search.filteredModules.length, 1);
        compare(search.filteredModules[0].moduleId, "shortcuts");

        // Hidden on a phone: neither listed nor searched.
        Tessera.Settings.isMobile = true;
        compare(search.filteredModules.length, 0);
        compare(search.pendingModules.length, 0);
    }
}
