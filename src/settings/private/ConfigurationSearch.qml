pragma ComponentBehavior: Bound

import QtQuick
import org.noven.vantile.settings.private
import org.noven.tessera as Tessera
import org.noven.vantile.formcard as FormCard
import org.noven.vantile.formcard.templates as Templates
import "PageCache.js" as PageCache

// Filters the configuration modules of a settings window or page by a search text. A module
// matches by its keywords at once, and by its label and the labels inside its page once the
// page is indexed: the pages of searchable modules are made in the background, one at a time.
// The matching rows of the shown page get a frame.
QtObject {
    id: root

    // All modules of the view (ConfigurationModule objects).
    required property list<QtObject> modules
    // The view's created pages by moduleId, shared with the view.
    required property var pageCache
    // The item under which pages are made while they are indexed.
    required property Item pageParent
    // The page the view shows now.
    property Item currentPage: null
    // The text typed by the user.
    property string filterText
    // The text searched for: filterText trimmed, once typing pauses.
    property string searchText
    // The module whose page is being made for indexing, and its component.
    property QtObject loadingModule: null
    property Component loadingComponent: null
    // The running creation of that page.
    property var incubator: null
    // Opening the first result waits until indexing no longer changes the results.
    property bool acceptPending: false
    readonly property bool indexing: searchText !== "" && (pendingModules.length > 0 || loadingModule !== null)
    // More results may still come while indexing.
    readonly property bool noResults: searchText !== "" && filteredModules.length === 0
    // moduleId to the indexed page, or to null when no page could be made.
    property var indexedPages: Object.create(null)
    // moduleId to the page index object.
    property var pageIndexes: Object.create(null)
    // The modules as last taken from modules. Giving a list to a list property changes it once
    // per element, so the search takes the list once it has settled rather than on each change.
    property var __modules: []
    property bool __modulesChanging: false
    // Each of __modules with its moduleId. The lists below are evaluated again for every indexed
    // page; reading moduleId from each module each time made a new string per module, and the
    // garbage collector, which stops everything, runs after a fixed amount of such strings.
    readonly property var __entries: root.__modules.map(module => ({ module: module, moduleId: module.moduleId }))
    // Visible, searchable modules without an indexed page, in the order of modules.
    readonly property var pendingModules: {
        const indexed = root.indexedPages;
        const pending = [];
        const entries = root.__entries;
        for (let i = 0; i < entries.length; ++i) {
            const module = entries[i].module;
            if (module.visible && module.searchable && !(entries[i].moduleId in indexed)) {
                pending.push(module);
            }
        }
        return pending;
    }
    // The modules that match searchText, in the order of modules.
    readonly property var matchingModules: {
        const pattern = root.searchText;
        const result = [];
        const entries = root.__entries;
        for (let i = 0; i < entries.length; ++i) {
            if (root.__matchesSearchText(entries[i], pattern)) {
                result.push(entries[i].module);
            }
        }
        return result;
    }
    // The last published result; views show filteredModules. An equal result is not
    // published again, so that views keep their rows.
    property var stableFilteredModules: []
    readonly property var filteredModules: stableFilteredModules
    // The page index of the shown page: that of the first visible, searchable module whose
    // indexed page it is. Indexing another page leaves it as it is, so the shown page's items
    // are not tested again for each indexed page.
    readonly property QtObject __shownPageIndex: {
        const page = root.currentPage;
        if (!page) {
            return null;
        }
        const pages = root.indexedPages;
        const entries = root.__entries;
        for (let i = 0; i < entries.length; ++i) {
            const module = entries[i].module;
            if (module.visible && module.searchable && pages[entries[i].moduleId] === page) {
                return root.pageIndexes[entries[i].moduleId] ?? null;
            }
        }
        return null;
    }
    // The matching items of the shown page.
    readonly property var matchingItems: {
        const pattern = root.searchText;
        const pageIndex = root.__shownPageIndex;
        if (pattern === "" || !pageIndex || root.isAboutPage(pageIndex.page)) {
            return [];
        }
        return pageIndex.items.filter(item => root.matchesItem(item, pattern));
    }
    // The frames around the matching items.
    property var highlights: []
    // The last item outside the loading parent that had the active focus.
    property Item lastFocusItem: null
    // The types the search tests pages and rows against load with their documents on the first
    // test, which held up the frame of the first indexed page: they load in the background
    // once the search is made.
    readonly property Component __searchTypes: Qt.createComponent("SearchTypes.qml", Component.Asynchronous)

    signal resultAccepted(QtObject module)

    readonly property Timer __modulesTimer: Timer {
        interval: 0
        onTriggered: root.__takeModules()
    }

    readonly property Timer __queryTimer: Timer {
        interval: 150
        onTriggered: root.applyFilterText()
    }

    readonly property Timer __indexTimer: Timer {
        interval: 1
        repeat: true
        // A page still being made for a module the application destroyed meanwhile is waited
        // for too: one page at a time.
        running: root.searchText !== "" && root.pendingModules.length > 0 && root.loadingModule === null && root.incubator === null
        onTriggered: root.__indexNextModule()
    }

    // Pages being indexed live here, out of sight, until the view shows them.
    readonly property Item __loadingParent: Item {
        parent: root.pageParent
        visible: false
    }

    readonly property Component __pageIndexComponent: Component {
        QtObject {
            id: pageIndex

            required property string moduleId
            required property QtObject module
            required property Item page
            // The page's searchable items, following its cards.
            readonly property var items: page instanceof FormCard.FormCardPage && !root.isAboutPage(page)
                                         ? root.findSearchableItems(page.cards) : []
            // The texts a search looks at: the module's label and the texts of the items,
            // following both. A module the application destroyed has none.
            readonly property var texts: {
                if (!pageIndex.module) {
                    return [];
                }
                const texts = [pageIndex.module.text];
                const items = pageIndex.items;
                for (let i = 0; i < items.length; ++i) {
                    root.__addSearchTexts(items[i], texts);
                }
                return texts;
            }
            // The last match of texts against a search text, kept here by the search so that
            // indexing one more page does not test the others again. Changing it tells nobody:
            // the search reads the texts and the pattern itself.
            readonly property var __lastMatch: ({ pattern: null, texts: null, matches: false })
        }
    }

    readonly property Component __highlightComponent: Component {
        Rectangle {
            objectName: "settingsSearchHighlight"
            anchors.fill: parent
            z: 1
            color: "transparent"
            radius: Tessera.Units.cornerRadius
            border.width: 2
            border.color: Tessera.Theme.highlightColor
            Accessible.ignored: true
        }
    }

    // A page component that was still loading is used once its loading ends.
    readonly property Connections __componentWatcher: Connections {
        target: root.loadingComponent

        function onStatusChanged() {
            root.__incubateLoadingPage();
        }
    }

    // A page made in the background may take the focus: give it back to where the user had it.
    readonly property Connections __focusWatcher: Connections {
        target: root.pageParent ? root.pageParent.Window.window : null

        function onActiveFocusItemChanged() {
            const window = root.pageParent ? root.pageParent.Window.window : null;
            const item = window ? window.activeFocusItem : null;
            if (!item) {
                return;
            }
            if (!root.isLoadingItem(item)) {
                root.lastFocusItem = item;
            } else if (root.lastFocusItem) {
                root.lastFocusItem.forceActiveFocus();
            }
        }
    }

    // Whether the module of entry matches pattern, which is searchText (read once by the caller:
    // each read makes a new string).
    function __matchesSearchText(entry, pattern) {
        const module = entry.module;
        if (!module.visible) {
            return false;
        }
        if (pattern === "") {
            return true;
        }
        if (root.__matchesKeywords(module, pattern)) {
            return true;
        }
        if (!module.searchable) {
            return false;
        }
        const page = root.indexedPages[entry.moduleId];
        if (!PageCache.isLive(page) || root.isAboutPage(page)) {
            return false;
        }
        const pageIndex = root.pageIndexes[entry.moduleId];
        return pageIndex ? root.__matchesPageIndex(pageIndex, pattern) : root.matchesIndexed(module, [], pattern);
    }

    // Whether the label of the module of pageIndex or one of the texts of its page matches
    // pattern. The texts are read here, not through a binding that follows searchText, so that
    // a new search text never meets the matches of the last one; they are tested once per
    // search text and whenever they change.
    function __matchesPageIndex(pageIndex, pattern) {
        const texts = pageIndex.texts;
        const last = pageIndex.__lastMatch;
        if (last.pattern !== pattern || last.texts !== texts) {
            last.pattern = pattern;
            last.texts = texts;
            last.matches = pattern !== "" && root.__matchesAny(texts, pattern);
        }
        return last.matches;
    }

    // Whether the label of an indexed module or one of the items of its page matches pattern.
    function matchesIndexed(module, items, pattern) {
        if (pattern === "") {
            return false;
        }
        if (Helper.matches(pattern, module.text)) {
            return true;
        }
        for (let i = 0; i < items.length; ++i) {
            if (root.matchesItem(items[i], pattern)) {
                return true;
            }
        }
        return false;
    }

    function __matchesKeywords(module, pattern) {
        const keywords = module.keywords || [];
        for (let i = 0; i < keywords.length; ++i) {
            if (Helper.matches(pattern, keywords[i])) {
                return true;
            }
        }
        return false;
    }

    // Whether item matches pattern: a header by its title, anything else by its label (for
    // fields, text is the value), description or explanation, and a radio selector row also by
    // its choices.
    function matchesItem(item, pattern) {
        const texts = [];
        root.__addSearchTexts(item, texts);
        return root.__matchesAny(texts, pattern);
    }

    function __matchesAny(texts, pattern) {
        for (let i = 0; i < texts.length; ++i) {
            if (Helper.matches(pattern, texts[i])) {
                return true;
            }
        }
        return false;
    }

    // Adds the texts by which item matches to texts.
    function __addSearchTexts(item, texts) {
        const add = value => texts.push(String(value ?? ""));
        if (item instanceof Templates.FormHeader) {
            add(item.title);
            return;
        }
        add("label" in item ? item.label : item.text);
        add(item.description);
        add(item.explanation);
        if (item instanceof FormCard.FormRadioSelectorDelegate) {
            const actions = item.actions || [];
            for (let i = 0; i < actions.length; ++i) {
                add(actions[i].text);
            }
        }
    }

    // The searchable items of a form page's cards, in card order.
    function findSearchableItems(cards) {
        const found = [];
        for (let i = 0; i < cards.length; ++i) {
            const card = cards[i];
            if (card instanceof Templates.FormCard) {
                const delegates = card.delegates;
                for (let j = 0; j < delegates.length; ++j) {
                    if (delegates[j] instanceof Item) {
                        root.collectSearchableItems(delegates[j], found);
                    }
                }
            } else if (card instanceof Templates.FormHeader || card instanceof FormCard.FormSectionText) {
                found.push(card);
            }
        }
        return found;
    }

    // Adds item when it is a row, header or section text; otherwise looks through all its
    // children (hidden ones too: pages never shown are hidden). The insides of rows are not
    // searched, so that values and controls do not match.
    function collectSearchableItems(item, matches) {
        if (!item) {
            return;
        }
        if (item instanceof FormCard.AbstractFormDelegate || item instanceof FormCard.FormCheckDelegate
                || item instanceof FormCard.FormRadioDelegate || item instanceof FormCard.FormSwitchDelegate
                || item instanceof Templates.FormHeader || item instanceof FormCard.FormSectionText) {
            matches.push(item);
            return;
        }
        const children = item.children;
        for (let i = 0; i < children.length; ++i) {
            root.collectSearchableItems(children[i], matches);
        }
    }

    // Whether item is one of the form card module's about pages.
    function isAboutPage(item) {
        return item instanceof FormCard.AboutPage || item instanceof FormCard.AboutNovenPage;
    }

    // Whether item lies inside the parent of the pages being indexed.
    function isLoadingItem(item) {
        for (let target = item; target; target = target.parent) {
            if (target === root.__loadingParent) {
                return true;
            }
        }
        return false;
    }

    function applyFilterText() {
        __takeModules();
        __queryTimer.stop();
        searchText = filterText.trim();
    }

    function acceptFirstResult() {
        applyFilterText();
        acceptPending = true;
        emitAcceptedResult();
    }

    function emitAcceptedResult() {
        if (!acceptPending || indexing) {
            return;
        }
        acceptPending = false;
        if (filteredModules.length > 0) {
            resultAccepted(filteredModules[0]);
        }
    }

    // Whether a and b hold the same objects in the same order.
    function sameObjects(a, b) {
        if (a.length !== b.length) {
            return false;
        }
        for (let i = 0; i < a.length; ++i) {
            if (a[i] !== b[i]) {
                return false;
            }
        }
        return true;
    }

    function __takeModules() {
        if (!root.__modulesChanging) {
            return;
        }
        root.__modulesChanging = false;
        root.__modulesTimer.stop();
        const modules = [];
        for (let i = 0; i < root.modules.length; ++i) {
            if (PageCache.isLive(root.modules[i])) {
                modules.push(root.modules[i]);
            }
        }
        root.__modules = modules;
    }

    // Leaves out the modules the application destroyed; nothing tells the lists of the search
    // about them on its own.
    function __dropDestroyedModules() {
        root.__modules = root.__modules.filter(module => PageCache.isLive(module));
    }

    // Drops the indexes; assigns only what holds anything, as this runs on each change of
    // modules.
    function __dropIndexes() {
        let indexed = false;
        for (const moduleId in root.pageIndexes) {
            root.pageIndexes[moduleId].destroy();
            indexed = true;
        }
        if (indexed) {
            root.pageIndexes = Object.create(null);
        }
        for (const moduleId in root.indexedPages) {
            root.indexedPages = Object.create(null);
            break;
        }
    }

    function __copy(map) {
        return Object.assign(Object.create(null), map);
    }

    function __indexNextModule() {
        root.__takeModules();
        if (root.loadingModule || root.incubator || root.pendingModules.length === 0) {
            return;
        }
        const module = root.pendingModules[0];
        if (!PageCache.isLive(module)) {
            root.__dropDestroyedModules();
            return;
        }
        const cached = PageCache.cachedPage(root.pageCache, module.moduleId);
        if (cached) {
            root.__indexModule(module, cached);
            return;
        }
        root.loadingModule = module;
        let component = null;
        try {
            component = module.page();
        } catch (error) {
            root.__failLoading(module, String(error));
            return;
        }
        if (component && !(component instanceof Component)) {
            root.__failLoading(module, "Not a component: " + component);
            return;
        }
        root.loadingComponent = component ?? null;
        root.__incubateLoadingPage();
    }

    function __incubateLoadingPage() {
        const module = root.loadingModule;
        const component = root.loadingComponent;
        if (!module || root.incubator || (component && component.status === Component.Loading)) {
            return;
        }
        if (!component || component.status !== Component.Ready) {
            root.__failLoading(module, component ? component.errorString() : "");
            return;
        }
        let incubator = null;
        try {
            // Hidden itself, not only by its parent: a page whose parent goes before it
            // would otherwise show, and lay itself out, while it is torn down.
            const properties = Object.assign({}, module.initialProperties(), { visible: false });
            incubator = component.incubateObject(root.__loadingParent, properties, Qt.Asynchronous);
        } catch (error) {
            root.__failLoading(module, String(error));
            return;
        }
        if (!incubator) {
            root.__failLoading(module, component.errorString());
            return;
        }
        root.incubator = incubator;
        const finish = () => {
            if (incubator.status === Component.Loading || !root || root.incubator !== incubator) {
                return;
            }
            root.__finishLoading(module, incubator.status === Component.Ready ? incubator.object : null);
        };
        if (incubator.status === Component.Loading) {
            incubator.onStatusChanged = finish;
        } else {
            finish();
        }
    }

    // Reports a module that gives no page; it is indexed without one, and not tried again.
    function __failLoading(module, reason) {
        console.error("Unable to load settings module", module.moduleId, reason);
        root.__finishLoading(module, null);
    }

    // Whatever indexing the page meets, loading ends and the next module follows. A module the
    // application destroyed meanwhile is dropped, with the page made for it.
    function __finishLoading(module, page) {
        try {
            if (!PageCache.isLive(module)) {
                if (page) {
                    page.destroy();
                }
                root.__dropDestroyedModules();
                return;
            }
            root.__indexModule(module, page);
        } catch (error) {
            console.error("Unable to load settings module", module.moduleId, String(error));
            root.__indexModule(module, null);
        } finally {
            root.incubator = null;
            root.loadingModule = null;
            root.loadingComponent = null;
        }
    }

    // Indexes module with page; a page the user opened meanwhile wins over the one made in
    // the background.
    function __indexModule(module, page) {
        let indexed = page;
        if (page) {
            const cached = PageCache.cachedPage(root.pageCache, module.moduleId);
            if (cached && cached !== page) {
                page.destroy();
                indexed = cached;
            } else if (!cached) {
                PageCache.cachePage(root.pageCache, module, page);
            }
            const indexes = root.__copy(root.pageIndexes);
            const pageIndex = __pageIndexComponent.createObject(root, { moduleId: module.moduleId, module: module, page: indexed });
            // A page the application destroys leaves the index: the module is indexed again.
            pageIndex.pageChanged.connect(() => {
                if (!pageIndex.page) {
                    root.__forgetPageIndex(pageIndex);
                }
            });
            indexes[module.moduleId] = pageIndex;
            root.pageIndexes = indexes;
        }
        const pages = root.__copy(root.indexedPages);
        pages[module.moduleId] = indexed;
        root.indexedPages = pages;
    }

    function __forgetPageIndex(pageIndex) {
        const moduleId = pageIndex.moduleId;
        if (root.pageIndexes[moduleId] === pageIndex) {
            const indexes = root.__copy(root.pageIndexes);
            delete indexes[moduleId];
            root.pageIndexes = indexes;
            const pages = root.__copy(root.indexedPages);
            delete pages[moduleId];
            root.indexedPages = pages;
        }
        pageIndex.destroy();
    }

    onFilterTextChanged: {
        acceptPending = false;
        if (filterText.trim() === "") {
            __queryTimer.stop();
            searchText = "";
        } else {
            __queryTimer.restart();
        }
    }
    onMatchingModulesChanged: {
        if (!sameObjects(matchingModules, stableFilteredModules)) {
            stableFilteredModules = matchingModules;
        }
    }
    onMatchingItemsChanged: {
        const framed = highlights.map(frame => frame ? frame.parent : null);
        if (sameObjects(matchingItems, framed)) {
            return;
        }
        for (let i = 0; i < highlights.length; ++i) {
            if (highlights[i]) {
                highlights[i].destroy();
            }
        }
        highlights = matchingItems.map(item => __highlightComponent.createObject(item));
    }
    // A change of modules drops the indexes; the view's page cache is kept, so indexing again
    // takes the made pages at once.
    onModulesChanged: {
        __dropIndexes();
        if (!__modulesChanging) {
            __modulesChanging = true;
            __modulesTimer.start();
        }
    }
    onIndexingChanged: Qt.callLater(emitAcceptedResult)
    // Nothing goes on once the search is gone: the page being made is finished at once and
    // destroyed.
    Component.onDestruction: {
        const incubator = root.incubator;
        if (!incubator) {
            return;
        }
        root.incubator = null;
        incubator.onStatusChanged = () => {};
        if (incubator.status === Component.Loading) {
            incubator.forceCompletion();
        }
        if (incubator.object) {
            incubator.object.destroy();
        }
    }
    Component.onCompleted: {
        __modulesChanging = true;
        __takeModules();
        stableFilteredModules = matchingModules;
    }
}
