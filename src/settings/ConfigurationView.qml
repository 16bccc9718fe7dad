import QtQuick
import org.noven.tessera as Tessera
import org.noven.vantile.private

// The settings of an application as configuration modules, opened with open(): a settings
// window on desktop, a page on the window's layers on mobile.
QtObject {
    id: root

    property string title: I18n.i18nc("@title:window", "Settings")
    property list<ConfigurationModule> modules
    // The application window; the mobile page goes onto its layers.
    property Tessera.ApplicationWindow window: null
    // The open settings window or page, null while none is open.
    property QtObject configViewItem: null

    // The open settings go with the view: nothing would close them any more. A page leaves the
    // window's layers at once, with the module pages above it: the window may be going too,
    // and it takes its layers down before the page is destroyed.
    Component.onDestruction: {
        const item = root.configViewItem;
        if (!item) {
            return;
        }
        if (typeof item.__leaveLayers === "function") {
            item.__leaveLayers();
        }
        item.destroy();
    }

    // Opens the settings showing defaultModule (a moduleId) first, or brings the open window
    // forward.
    function open(defaultModule = "") {
        if (root.configViewItem) {
            if (typeof root.configViewItem.requestActivate === "function") {
                const item = root.configViewItem;
                Qt.callLater(() => item.requestActivate());
            }
            return;
        }

        if (Tessera.Settings.isMobile) {
            const component = ComponentFromModule.create("org.noven.vantile.settings.private", "ConfigMobilePage");
            if (component.status === Component.Error) {
                console.error(component.errorString());
                return;
            }
            // Made here rather than by the layer stack, so that the view can destroy it.
            const page = component.createObject(root.window, {
                defaultModule: defaultModule,
                modules: root.modules,
                title: root.title,
                window: root.window
            });
            if (!page) {
                return;
            }
            root.window.pageStack.layers.push(page);
            root.configViewItem = page;
            page.backRequested.connect(event => {
                if (!event.accepted) {
                    page.destroy();
                    root.configViewItem = null;
                }
            });
            return;
        }

        const component = ComponentFromModule.create("org.noven.vantile.settings.private", "ConfigWindow");
        if (component.status === Component.Error) {
            console.error(component.errorString());
            return;
        }
        const settingsWindow = component.createObject(root.window, {
            defaultModule: defaultModule,
            modules: root.modules,
            width: Tessera.Units.gridUnit * 50,
            minimumWidth: Tessera.Units.gridUnit * 50,
            height: Tessera.Units.gridUnit * 30,
            minimumHeight: Tessera.Units.gridUnit * 30,
            title: root.title
        });
        root.configViewItem = settingsWindow;
        settingsWindow.closing.connect(close => {
            if (close.accepted) {
                settingsWindow.destroy();
                root.configViewItem = null;
            }
        });
    }
}
