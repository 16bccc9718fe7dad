import QtQuick
import QtTest
import org.noven.tessera as Tessera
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
