import QtQuick
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard as FormCard
import org.noven.vantile.settings
import org.noven.vantile.settings.private as Private

TestCase {
    id: testCase

    name: "ConfigurationView"
    when: windowShown

    // Becomes null once the object it holds is destroyed.
    property QtObject watched: null

    function init() {
        failOnWarning(/.?/);
    }

    function cleanup() {
        Tessera.Settings.isMobile = false;
        watched = null;
    }

    Component {
        id: pageComponent

        FormCard.FormCardPage {}
    }

    Component {
        id: moduleComponent

        ConfigurationModule {
            moduleId: "general"
            text: "General"
            page: () => pageComponent
        }
    }

    Component {
        id: viewComponent

        ConfigurationView {}
    }

    Component {
        id: appComponent

        Tessera.ApplicationWindow {
            id: app

            readonly property alias view: view

            width: 640
            height: 480
            visible: true

            ConfigurationView {
                id: view

                window: app
                modules: [
                    ConfigurationModule {
                        moduleId: "general"
                        text: "General"
                        page: () => pageComponent
                    },
                    ConfigurationModule {
                        moduleId: "network"
                        text: "Network"
                        page: () => pageComponent
                    }
                ]
            }
        }
    }

    function test_moduleDefaults() {
        const module = createTemporaryObject(moduleComponent, testCase);
        verify(module);
        compare(module.visible, true);
        compare(module.searchable, true);
        compare(module.keywords.length, 0);
        compare(module.category, "_main_category");
        compare(JSON.stringify(module.initialProperties()), "{}");

        verify(module.icon instanceof Private.ActionIconGroup);
        compare(module.icon.name, "");
        compare(module.icon.source, "");
        compare(module.icon.color, Qt.rgba(0, 0, 0, 0));
        const other = createTemporaryObject(moduleComponent, testCase);
        verify(other.icon !== module.icon);
        let refused = false;
        try {
            module.icon = other.icon;
        } catch (error) {
            refused = true;
        }
        verify(refused);
        compare(module.icon.name, "");
    }

    function test_moduleRequiredProperties_data() {
        return [
            { tag: "moduleId", properties: "text: 'General'; page: () => null" },
            { tag: "text", properties: "moduleId: 'general'; page: () => null" },
            { tag: "page", properties: "moduleId: 'general'; text: 'General'" }
        ];
    }

    function test_moduleRequiredProperties(data) {
        let created = null;
        try {
            created = Qt.createQmlObject("import org.noven.vantile.settings\nConfigurationModule { " + data.properties + " }", testCase);
        } catch (error) {
            verify(String(error.qmlErrors[0].message).includes(data.tag), JSON.stringify(error.qmlErrors));
        }
        compare(created, null);
    }

    function test_viewDefaults() {
        const view = createTemporaryObject(viewComponent, testCase);
        compare(view.title, "Settings");
        compare(view.modules.length, 0);
        compare(view.window, null);
        compare(view.configViewItem, null);
    }

    function test_matches_data() {
        return [
            { tag: "empty pattern", pattern: "", text: "anything", result: true },
            { tag: "empty pattern and text", pattern: "", text: "", result: true },
            { tag: "contained, other case", pattern: "ABC", text: "xabcx", result: true },
            { tag: "not contained", pattern: "abd", text: "xabcx", result: false },
            { tag: "longer than the text", pattern: "abcx", text: "abc", result: false },
            { tag: "pattern in empty text", pattern: "a", text: "", result: false },
            { tag: "non-ASCII letters", pattern: "ÄRGER", text: "kein ärger", result: true },
            { tag: "non-ASCII, other letters", pattern: "ß", text: "strasse", result: false }
        ];
    }

    function test_matches(data) {
        compare(Private.Helper.matches(data.pattern, data.text), data.result);
    }

    function test_styleName() {
        compare(Private.Helper.styleName, vantileStyle);
    }

    function test_openWindow() {
        const app = createTemporaryObject(appComponent, testCase);
        const view = app.view;
        view.open("network");
        const settingsWindow = view.configViewItem;
        verify(settingsWindow instanceof Private.ConfigWindow);
        tryCompare(settingsWindow, "visible", true);
        compare(settingsWindow.title, "Settings");
        compare(settingsWindow.defaultModule, "network");
        compare(settingsWindow.modules.length, 2);
        compare(settingsWindow.width, Tessera.Units.gridUnit * 50);
        compare(settingsWindow.minimumWidth, Tessera.Units.gridUnit * 50);
        compare(settingsWindow.height, Tessera.Units.gridUnit * 30);
        compare(settingsWindow.minimumHeight, Tessera.Units.gridUnit * 30);
        compare(settingsWindow.transientParent, app);

        // A second open() only brings the window forward.
        view.open("general");
        compare(view.configViewItem, settingsWindow);
        compare(settingsWindow.defaultModule, "network");

        // Closing destroys it; the next open() makes a new window.
        watched = settingsWindow;
        settingsWindow.close();
        compare(view.configViewItem, null);
        tryCompare(testCase, "watched", null);

        // The application invokes open() with an empty variant.
        view.open(undefined);
        verify(view.configViewItem instanceof Private.ConfigWindow);
        compare(view.configViewItem.defaultModule, "");
        view.configViewItem.close();
        compare(view.configViewItem, null);
    }

    function test_openMobile() {
        Tessera.Settings.isMobile = true;
        const app = createTemporaryObject(appComponent, testCase);
        const view = app.view;
        const layers = app.pageStack.layers;
        view.open();
        const page = view.configViewItem;
        verify(page instanceof Private.ConfigMobilePage);
        compare(layers.depth, 2);
        compare(layers.currentItem, page);
        compare(page.title, "Settings");
        compare(page.window, app);
        compare(page.defaultModule, "");
        compare(page.modules.length, 2);

        view.open();
        compare(layers.depth, 2);
        compare(view.configViewItem, page);

        // Going back closes the layer and destroys the page.
        watched = page;
        app.pageStack.goBack();
        compare(view.configViewItem, null);
        compare(layers.depth, 1);
        tryCompare(testCase, "watched", null);

        view.open("network");
        verify(view.configViewItem instanceof Private.ConfigMobilePage);
        compare(view.configViewItem.defaultModule, "network");
        tryCompare(layers, "depth", 3);
    }
}
