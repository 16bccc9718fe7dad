import QtQuick
import org.noven.vantile.formcard as FormCard
import org.noven.vantile.settings

// A configuration view of a number of modules whose pages hold 25 rows each. The benchmark
// makes the modules with prepare(), then times either view.open() with them until the
// settings window has shown its first frame, or, with the window open on no modules, the
// assignment of the list to the window (as a view whose modules arrive or change while it is
// open) until its next frame.
QtObject {
    id: root

    readonly property ConfigurationView view: ConfigurationView {}

    readonly property Component moduleComponent: Component {
        ConfigurationModule {
            page: () => root.pageComponent
        }
    }

    readonly property Component pageComponent: Component {
        FormCard.FormCardPage {
            id: page

            property int module

            FormCard.FormCard {
                Repeater {
                    model: 25

                    FormCard.FormTextDelegate {
                        required property int index

                        text: "Option " + index + " of page " + page.module
                        description: "Row " + index
                    }
                }
            }
        }
    }

    property list<QtObject> prepared

    function prepare(count) {
        const modules = [];
        for (let i = 0; i < count; ++i) {
            const number = i;
            modules.push(moduleComponent.createObject(root, {
                moduleId: "module" + i,
                text: "Module " + i,
                initialProperties: () => ({ module: number })
            }));
        }
        prepared = modules;
    }

    function openWithModules() {
        view.modules = prepared;
        view.open();
    }

    function openEmpty() {
        view.open();
    }

    function assignModules() {
        view.configViewItem.modules = prepared;
    }
}
