pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.noven.tessera as Tessera
import org.noven.vantile.delegates as Delegates
import org.noven.vantile.private
import org.noven.vantile.settings as Settings
import "PageCache.js" as PageCache

// The settings window: the searchable module list in a side drawer, the chosen module's page
// beside it. Pages are made on first use and kept.
Tessera.ApplicationWindow {
    id: root

    // The moduleId shown first; the first module when it names none.
    required property string defaultModule
    required property list<QtObject> modules
    // Created pages by moduleId.
    property var pageCache: Object.create(null)
    // The module whose page is shown.
    property QtObject currentModule: null

    readonly property ConfigurationSearch search: ConfigurationSearch {
        // Given here at creation, then by __giveModulesToSearch().
        modules: root.modules
        pageCache: root.pageCache
        pageParent: root.contentItem
        currentPage: root.pageStack.currentItem
        filterText: searchField.text

        onResultAccepted: module => {
            const hadFocus = searchField.activeFocus;
            root.openModule(module);
            if (hadFocus) {
                searchField.forceActiveFocus();
            }
        }
    }

    property bool __firstPageShown: false

    // The page of module, made on first use and kept; null when it cannot be made.
    function pageForModule(module, parent = root.contentItem) {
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
            console.error("Unable to create component for moduleId: \"" + module.moduleId + "\". Error: " + component.errorString());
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

    // Shows the page of module in place of the shown one. A page that cannot be made leaves
    // the shown page and the current module as they are. The current module shows again once
    // its page is no longer the stack's first, as when it was destroyed (a search may have
    // made a new one since).
    function openModule(module) {
        if (!module) {
            return;
        }
        if (module === root.currentModule) {
            const page = PageCache.cachedPage(root.pageCache, module.moduleId);
            if (page && page === root.pageStack.get(0)) {
                return;
            }
        }
        const page = root.pageForModule(module);
        if (!page) {
            return;
        }
        while (root.pageStack.depth > 1) {
            root.pageStack.pop();
        }
        if (root.pageStack.depth === 0) {
            root.pageStack.push(page);
        } else {
            root.pageStack.replace(page);
        }
        root.currentModule = module;
        root.__giveTitle(module);
    }

    // Focuses row index of the module list; above the first row, the search field.
    function focusRow(index) {
        if (index < 0) {
            searchField.forceActiveFocus(Qt.BacktabFocusReason);
        } else if (index < moduleList.count) {
            moduleList.positionViewAtIndex(index, ListView.Contain);
            const row = moduleList.itemAtIndex(index);
            if (row) {
                row.forceActiveFocus(Qt.TabFocusReason);
            }
        }
    }

    function __giveTitle(module) {
        const shown = root.pageStack.currentItem as QQC2.Page;
        if (shown && !shown.title) {
            shown.title = module.text;
        }
    }

    function __showFirstPage() {
        if (root.__firstPageShown) {
            return;
        }
        root.__firstPageShown = true;
        const module = root.getModuleByName(root.defaultModule) ?? (root.modules.length > 0 ? root.modules[0] : null);
        if (!module) {
            return;
        }
        const page = root.pageForModule(module);
        if (!page) {
            return;
        }
        root.pageStack.push(page);
        root.currentModule = module;
        root.__giveTitle(module);
    }

    onModulesChanged: Qt.callLater(root.__giveModulesToSearch)
    // Ends the binding of the search's modules.
    Component.onCompleted: root.__giveModulesToSearch()
    // Each page goes with the window: with its content item or, if the search made it, with the
    // search's loading item. None may be torn down while the page stack holds it, whichever of
    // these goes first: the stack lets them go before anything is torn down.
    Component.onDestruction: root.pageStack.clear()

    // Shown as a sheet without title bar or close button on macOS when window-modal.
    modality: Qt.platform.os === "osx" ? Qt.ApplicationModal : Qt.WindowModal
    visible: true

    pageStack.columnView.columnWidth: Tessera.Units.gridUnit * 13
    pageStack.popHiddenPages: true
    pageStack.globalToolBar.style: Tessera.ApplicationHeaderStyle.ToolBar
    pageStack.globalToolBar.showNavigationButtons: root.pageStack.depth > 1 ? Tessera.ApplicationHeaderStyle.ShowBackButton : Tessera.ApplicationHeaderStyle.NoNavigationButtons

    contentItem.Keys.onEscapePressed: root.close()

    globalDrawer: Tessera.OverlayDrawer {
        modal: false
        drawerOpen: true
        width: Tessera.Units.gridUnit * 13
        edge: Qt.application.layoutDirection === Qt.RightToLeft ? Qt.RightEdge : Qt.LeftEdge
        padding: 0
        leftPadding: 0
        rightPadding: 0
        topPadding: 0
        bottomPadding: 0

        Tessera.OverlayZStacking.layer: Tessera.OverlayZStacking.Drawer
        Tessera.Theme.colorSet: Tessera.Theme.View
        Tessera.Theme.inherit: false

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            QQC2.ToolBar {
                Layout.fillWidth: true
                Layout.preferredHeight: root.pageStack.globalToolBar.preferredHeight
                visible: !Tessera.Settings.isMobile
                // The field's margins are the only spacing: some looks pad a tool bar's content
                // (Fusion, unevenly), which would move the field off the window's edges.
                leftPadding: 0
                rightPadding: 0
                topPadding: 0
                bottomPadding: 0

                Tessera.SearchField {
                    id: searchField

                    // Spans the bar, clear of the window's edges.
                    anchors.fill: parent
                    anchors.margins: Tessera.Units.smallSpacing
                    // A look's own paddings above and below the text may need more height than the
                    // bar leaves, and need not be even (Material's keep room for a line below the
                    // text): the text is centred with the look's spacing above and below.
                    topPadding: Tessera.Units.smallSpacing
                    bottomPadding: Tessera.Units.smallSpacing
                    autoAccept: false
                    onAccepted: root.search.acceptFirstResult()
                    Keys.onDownPressed: root.focusRow(0)
                }
            }

            QQC2.ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ListView {
                    id: moduleList

                    model: root.search.filteredModules
                    currentIndex: root.search.filteredModules.indexOf(root.currentModule)
                    onWidthChanged: root.__showFirstPage()

                    delegate: Delegates.RoundedItemDelegate {
                        id: row

                        required property Settings.ConfigurationModule modelData
                        required property int index

                        text: modelData ? modelData.text : ""
                        icon.name: modelData ? modelData.icon.name : ""
                        icon.source: modelData ? modelData.icon.source : ""
                        // The window is gone while its rows are torn down at shutdown.
                        checked: !!root && modelData === root.currentModule

                        Keys.onUpPressed: root.focusRow(index - 1)
                        Keys.onDownPressed: root.focusRow(index + 1)
                        Keys.onReturnPressed: row.clicked()
                        Keys.onEnterPressed: row.clicked()
                        onClicked: root.openModule(modelData)
                    }

                    Tessera.PlaceholderMessage {
                        anchors.centerIn: parent
                        width: parent.width - Tessera.Units.gridUnit * 2
                        visible: root.search.noResults
                        text: root.search.indexing ? I18n.i18nc("@info:placeholder", "Searching…")
                                                   : I18n.i18nc("@info:placeholder", "No matching settings")
                    }
                }
            }
        }
    }
}
