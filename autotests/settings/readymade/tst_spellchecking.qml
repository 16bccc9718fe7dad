import QtQuick
import QtTest
import org.noven.vantile.settings
import org.noven.vantile.settings.private as Private

// Runs under the default, the Material and the desktop style.
TestCase {
    id: testCase

    name: "SpellcheckingConfigurationModule"

    function init() {
        failOnWarning(/.?/);
    }

    Component {
        id: moduleComponent

        SpellcheckingConfigurationModule {}
    }

    function test_module() {
        const module = createTemporaryObject(moduleComponent, testCase);
        compare(module.moduleId, "spellchecking");
        compare(module.text, "Spell Checking");
        compare(module.icon.name, "tools-check-spelling");
        compare(module.searchable, true);
        compare(module.keywords.length, 0);
        compare(module.category, "_main_category");
        compare(JSON.stringify(module.initialProperties()), "{}");
        const desktopStyle = Private.Helper.styleName === "org.noven.desktop" || Private.Helper.styleName === "zephyr";
        compare(desktopStyle, vantileStyle === "org.noven.desktop");
        compare(module.visible, desktopStyle);
    }

    function test_pageNeverReady() {
        const module = createTemporaryObject(moduleComponent, testCase);
        const component = module.page();
        compare(component.status, Component.Error);
        verify(/ParleyConfigPage/.test(component.errorString()), component.errorString());
    }
}
