import QtQuick
import org.noven.vantile.formcard as FormCard
import org.noven.vantile.settings

// Modules for the settings tests: plain pages, a page with its own title, a hidden module, a
// module whose factory fails while failing is set, and categories out of order. Each factory
// call is counted by moduleId.
QtObject {
    id: fixture

    property bool failing: false
    property var factoryCalls: ({})

    property list<QtObject> modules: [
        ConfigurationModule {
            moduleId: "general"
            text: "General"
            icon.name: "configure"
            page: () => fixture.count("general", plainPage)
        },
        ConfigurationModule {
            moduleId: "looks"
            text: "Looks"
            keywords: ["appearance", "Theme"]
            category: "Display"
            page: () => fixture.count("looks", titledPage)
        },
        ConfigurationModule {
            moduleId: "hidden"
            text: "Hidden"
            visible: false
            keywords: ["appearance"]
            page: () => fixture.count("hidden", plainPage)
        },
        ConfigurationModule {
            moduleId: "broken"
            text: "Broken"
            category: "Network"
            page: () => fixture.count("broken", fixture.failing ? null : plainPage)
        },
        ConfigurationModule {
            moduleId: "sound"
            text: "Sound"
            category: "Display"
            initialProperties: () => ({ marker: "from initial properties" })
            page: () => fixture.count("sound", plainPage)
        }
    ]

    readonly property Component plainPage: Component {
        FormCard.FormCardPage {
            property string marker
        }
    }

    readonly property Component titledPage: Component {
        FormCard.FormCardPage {
            title: "Own title"
        }
    }

    function count(moduleId, component) {
        const calls = Object.assign({}, factoryCalls);
        calls[moduleId] = (calls[moduleId] || 0) + 1;
        factoryCalls = calls;
        return component;
    }

    function calls(moduleId) {
        return factoryCalls[moduleId] || 0;
    }

    function module(moduleId) {
        for (let i = 0; i < modules.length; ++i) {
            if (modules[i].moduleId === moduleId) {
                return modules[i];
            }
        }
        return null;
    }
}
