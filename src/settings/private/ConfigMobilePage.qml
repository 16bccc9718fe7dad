pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.formcard as FormCard
import org.noven.vantile.private
import org.noven.vantile.settings as Settings
import "PageCache.js" as PageCache

// The settings on a phone: a search field and the modules grouped by category. A module's
// page goes onto the window's layers; pages are made on first use and kept.
FormCard.FormCardPage {
    id: root

    // The moduleId pushed first; none when it names no module.
    required property string defaultModule
    required property list<QtObject> modules
    // The window whose layers receive the module pages.
    required property Tessera.ApplicationWindow window
    // Created pages by moduleId.
    property var pageCache: Object.create(null)
    // Whether the default module was handled.
    property bool initDone: false

    readonly property ConfigurationSearch search: ConfigurationSearch {
        // Given here at creation, then by __giveModulesToSearch().
        modules: root.modules
        pageCache: root.pageCache
        pageParent: root
        currentPage: {
            const layer = root.window ? root.window.pageStack.layers.currentItem : null;
            return layer === root ? null : layer;
        }

        onResultAccepted: module => root.openModule(module)
    }

    // The filtered modules by category, each category where it first appears.
    readonly property var __categories: {
        const order = [];
        const byName = Object.create(null);
        const shown = root.search.filteredModules;
        for (let i = 0; i < shown.length; ++i) {
            const module = shown[i];
            if (!byName[module.category]) {
                byName[module.category] = [];
                order.push(module.category);
            }
            byName[module.category].push(module);
        }
        return order.map(category => ({ category: category, modules: byName[category] }));
    }

    // The page of module, made on first use and kept; null when it cannot be made.
    function pageForModule(module, parent = root) {
        const cached = PageCache.cachedPage(root.pageCache, module.moduleId);
        if (cached) {
            return cached;
        }
        let component = null;
        try {
            component = module.page();
        } catch (error) {
            console.error("Unable to load settings module", module.moduleId, String(error));
            return null;
        }
        if (!(component instanceof Component)) {
            console.error("Unable to create component for moduleId", module.moduleId);
            return null;
        }
        if (component.status !== Component.Ready) {
            console.error(component.errorString());
            return null;
        }
        let properties = null;
        try {
            properties = module.initialProperties();
        } catch (error) {
            console.error("Unable to load settings module", module.moduleId, String(error));
            return null;
        }
        const page = component.createObject(parent, properties);
        if (!page) {
            return null;
        }
        PageCache.cachePage(root.pageCache, module, page);
        return page;
    }

    // Gives the search the modules. Giving a list to a list property changes it once per
    // element, and a binding of the search's list to this one would give it the whole list
    // again at each of those changes, which grows with the square of the modules: the search
    // takes a new list once, on the next turn of the event loop.
    function __giveModulesToSearch() {
        // Gone meanwhile.
        if (!root) {
            return;
        }
        root.search.modules = root.modules;
    }

    // The first module whose moduleId equals moduleId, else null.
    function getModuleByName(moduleId) {
        for (let i = 0; i < root.modules.length; ++i) {
            if (root.modules[i].moduleId == moduleId) {
                return root.modules[i];
            }
        }
        return null;
    }

    // Pushes the page of module onto the window's layers; nothing when it cannot be made.
    function openModule(module) {
        const page = root.pageForModule(module);
        if (page) {
            root.window.pageStack.layers.push(page);
        }
    }

    function __pushDefaultModule() {
        if (root.initDone || !root.window || root.window.pageStack.layers.busy) {
            return;
        }
        root.initDone = true;
        const module = root.getModuleByName(root.defaultModule);
        if (module) {
            root.openModule(module);
        }
    }

    title: I18n.i18nc("@title", "Settings")

    onModulesChanged: Qt.callLater(root.__giveModulesToSearch)
    Component.onCompleted: {
        // Ends the binding of the search's modules.
        root.__giveModulesToSearch();
        Qt.callLater(root.__pushDefaultModule);
    }

    // Takes this page off the window's layers at once, with the module pages above it; nothing
    // when it is not on them.
    function __leaveLayers() {
        const layers = root.window ? root.window.pageStack.layers : null;
        for (let i = layers ? layers.depth - 1 : 0; i > 0; --i) {
            if (layers.get(i) === root) {
                layers.pop(layers.get(i - 1), QQC2.StackView.Immediate);
                return;
            }
        }
    }

    // The module pages go with this page. Taken down while still on the window's layers, the
    // page leaves them first, so that none is torn down in the stack. A window that is going
    // reads as null here: a view going with it has taken the page off already.
    Component.onDestruction: root.__leaveLayers()

    readonly property Connections __layerWatcher: Connections {
        target: root.window ? root.window.pageStack.layers : null

        function onBusyChanged() {
            root.__pushDefaultModule();
        }
    }

    FormCard.FormCard {
        Layout.topMargin: Tessera.Units.gridUnit

        FormCard.AbstractFormDelegate {
            topPadding: Tessera.Units.smallSpacing
            bottomPadding: Tessera.Units.smallSpacing
            background: null

            contentItem: Tessera.SearchField {
                autoAccept: false
                background: null
                onTextChanged: root.search.filterText = text
                onAccepted: root.search.acceptFirstResult()
                Keys.onDownPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            }
        }
    }

    Repeater {
        model: root.__categories

        delegate: ColumnLayout {
            id: categoryColumn

            required property var modelData

            Layout.fillWidth: true
            spacing: 0

            FormCard.FormHeader {
                title: categoryColumn.modelData.category === "_main_category" ? root.title : categoryColumn.modelData.category
            }

            FormCard.FormCard {
                autoSeparators: true

                Repeater {
                    model: categoryColumn.modelData.modules

                    delegate: FormCard.AbstractFormDelegate {
                        id: moduleRow

                        required property Settings.ConfigurationModule modelData

                        text: modelData ? modelData.text : ""
                        Keys.onUpPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                        Keys.onDownPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                        Keys.onReturnPressed: moduleRow.clicked()
                        Keys.onEnterPressed: moduleRow.clicked()
                        onClicked: root.openModule(modelData)

                        contentItem: RowLayout {
                            spacing: 0

                            Tessera.Icon {
                                Layout.rightMargin: Tessera.Units.largeSpacing
                                implicitWidth: Tessera.Units.iconSizes.medium
                                implicitHeight: Tessera.Units.iconSizes.medium
                                source: moduleRow.modelData ? moduleRow.modelData.icon.name : ""
                            }
                            QQC2.Label {
                                Layout.fillWidth: true
                                text: moduleRow.modelData ? moduleRow.modelData.text : ""
                                elide: Text.ElideRight
                            }
                            Tessera.Icon {
                                readonly property int size: Math.round(Tessera.Units.iconSizes.small * 0.75)

                                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                                implicitWidth: size
                                implicitHeight: size
                                source: "arrow-right"
                            }
                        }
                    }
                }
            }
        }
    }

    FormCard.FormCard {
        Layout.topMargin: Tessera.Units.gridUnit
        visible: root.search.noResults

        FormCard.FormPlaceholderMessageDelegate {
            text: root.search.indexing ? I18n.i18nc("@info:placeholder", "Searching…")
                                       : I18n.i18nc("@info:placeholder", "No matching settings")
        }
    }
}
