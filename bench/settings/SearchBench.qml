import QtQuick
import org.noven.vantile.formcard as FormCard
import org.noven.vantile.settings
import org.noven.vantile.settings.private as SettingsPrivate

// Settings modules (200 unless the benchmark says otherwise) whose pages hold 25 rows each, a
// spinning square that keeps the window drawing, and the settings search over the modules.
Window {
    id: root

    property int moduleCount: 200
    readonly property int rowCount: 25
    property list<QtObject> modules
    // The texts of every row, for the plain filter.
    property var texts: []

    readonly property SettingsPrivate.ConfigurationSearch search: SettingsPrivate.ConfigurationSearch {
        modules: root.modules
        pageCache: Object.create(null)
        pageParent: host
    }

    // A case-insensitive substring filter over the same texts, in plain JavaScript.
    function plainFilter(pattern) {
        const lowered = pattern.toLowerCase();
        return root.texts.filter(text => text.toLowerCase().includes(lowered));
    }

    function rowText(module, row) {
        return "Option " + row + " of page " + module;
    }

    width: 640
    height: 480
    visible: true

    Item {
        id: host

        anchors.fill: parent
    }

    Rectangle {
        anchors.centerIn: parent
        width: 120
        height: 120
        color: "steelblue"

        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
        }
    }

    Component {
        id: moduleComponent

        ConfigurationModule {
            page: () => pageComponent
        }
    }

    Component {
        id: pageComponent

        FormCard.FormCardPage {
            id: page

            property int module

            FormCard.FormCard {
                Repeater {
                    model: root.rowCount

                    FormCard.FormTextDelegate {
                        required property int index

                        text: root.rowText(page.module, index)
                        description: "Row " + index
                    }
                }
            }
        }
    }

    Component.onCompleted: {
        const modules = [];
        const texts = [];
        for (let i = 0; i < moduleCount; ++i) {
            const number = i;
            modules.push(moduleComponent.createObject(root, {
                moduleId: "module" + i,
                text: "Module " + i,
                initialProperties: () => ({ module: number })
            }));
            for (let row = 0; row < rowCount; ++row) {
                texts.push(rowText(i, row));
            }
        }
        root.texts = texts;
        root.modules = modules;
    }
}
