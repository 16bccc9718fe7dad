import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.vantile.formcard as FormCard
import org.noven.vantile.settings
import org.noven.vantile.settings.private as Private

TestCase {
    id: testCase

    name: "SettingsSearchIndexing"
    width: 400
    height: 400
    visible: true
    when: windowShown

    // Becomes null once the object it holds is destroyed.
    property QtObject watched: null

    function init() {
        failOnWarning(/.?/);
    }

    function cleanup() {
        watched = null;
    }

    Item {
        id: host

        anchors.fill: parent
    }

    QQC2.TextField {
        id: userField
    }

    Component {
        id: fixtureComponent

        SearchPages {}
    }

    Component {
        id: searchComponent

        Private.ConfigurationSearch {
            pageParent: host
            pageCache: Object.create(null)
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    function makeSearch() {
        const fixture = createTemporaryObject(fixtureComponent, testCase);
        const search = createTemporaryObject(searchComponent, testCase, { modules: fixture.modules });
        verify(search);
        return { search: search, fixture: fixture };
    }

    function ids(modules) {
        return modules.map(module => module.moduleId);
    }

    // Searches for text and waits until every pending page is indexed.
    function searchFor(search, text) {
        search.filterText = text;
        search.applyFilterText();
        tryCompare(search, "indexing", false);
    }

    function test_indexing() {
        const made = makeSearch();
        const search = made.search;
        compare(search.indexing, false);
        compare(ids(search.pendingModules), ["network", "choices", "failing", "last"]);

        // Keywords match before any page is made.
        search.filterText = "internet";
        search.applyFilterText();
        compare(search.indexing, true);
        compare(ids(search.filteredModules), ["network"]);
        compare(made.fixture.madeCount("network"), 0);
        tryCompare(search, "indexing", false);
        compare(search.pendingModules.length, 0);

        // Pages made once each; not searchable and hidden modules never.
        compare(made.fixture.madeCount("network"), 1);
        compare(made.fixture.madeCount("choices"), 1);
        compare(made.fixture.madeCount("last"), 1);
        compare(made.fixture.madeCount("silent"), 0);
        compare(made.fixture.madeCount("hidden"), 0);
        compare(search.indexedPages.failing, null);
        compare(search.pageCache.network, search.indexedPages.network);
        compare(search.pageCache.network.title, "Network");
        verify(!search.pageCache.network.visible);

        // An emptied search keeps the index.
        search.filterText = "";
        compare(search.indexing, false);
        compare(search.pendingModules.length, 0);
        compare(ids(search.filteredModules), ["network", "choices", "silent", "failing", "last"]);
    }

    function test_itemMatches_data() {
        return [
            { tag: "module text", text: "choices", result: ["choices"] },
            { tag: "header title", text: "proxy header", result: ["network"] },
            { tag: "row text", text: "ROW TEXT", result: ["network"] },
            { tag: "row description", text: "row description", result: ["network"] },
            { tag: "label over text", text: "host name", result: ["network"] },
            { tag: "a matching value is no hit", text: "valuematch", result: [] },
            { tag: "explanation", text: "explained", result: ["network"] },
            { tag: "section text", text: "section words", result: ["network"] },
            { tag: "row inside a plain item", text: "nested row", result: ["network"] },
            { tag: "check row", text: "check row", result: ["network"] },
            { tag: "switch row", text: "switch row", result: ["choices"] },
            { tag: "radio row", text: "radio row", result: ["choices"] },
            { tag: "radio selector action", text: "beta choice", result: ["choices"] },
            { tag: "inside of a row", text: "inner secret", result: [] },
            { tag: "not searchable: keywords only", text: "silent", result: [] },
            { tag: "not searchable keyword", text: "quiet", result: ["silent"] },
            { tag: "hidden never", text: "hidden", result: [] },
            { tag: "in several pages", text: "shared word", result: ["choices", "last"] }
        ];
    }

    function test_itemMatches(data) {
        const search = makeSearch().search;
        searchFor(search, data.text);
        compare(ids(search.filteredModules), data.result);
        compare(search.noResults, data.result.length === 0);
    }

    // A new search text publishes its result once, and an unchanged result not at all: the
    // matches of the indexed pages follow the text too, and the views must not see a result
    // made of the old matches on the way. Also for a search text given directly.
    function test_publishedOncePerSearch_data() {
        const all = ["network", "choices", "silent", "failing", "last"];
        return [
            { tag: "rows of another page", first: "row text", second: "switch row", published: [["choices"]] },
            { tag: "label of another module", first: "row text", second: "choices", published: [["choices"]] },
            { tag: "rows of two pages", first: "proxy header", second: "shared word", published: [["choices", "last"]] },
            { tag: "page to keyword", first: "shared word", second: "internet", published: [["network"]] },
            { tag: "nothing to a page", first: "nothing like it", second: "only the last", published: [["last"]] },
            { tag: "a page to nothing", first: "only the last", second: "nothing like it", published: [[]] },
            { tag: "same result", first: "row text", second: "row description", published: [] },
            { tag: "emptied", first: "row text", second: "", published: [all] },
            { tag: "search text given", first: "row text", second: "switch row", published: [["choices"]], direct: true },
            { tag: "search text given, same result", first: "switch row", second: "radio row", published: [], direct: true }
        ];
    }

    function test_publishedOncePerSearch(data) {
        const search = makeSearch().search;
        searchFor(search, data.first);
        const published = [];
        const record = () => published.push(ids(search.filteredModules));
        search.filteredModulesChanged.connect(record);
        if (data.direct) {
            search.searchText = data.second;
        } else {
            search.filterText = data.second;
            search.applyFilterText();
        }
        search.filteredModulesChanged.disconnect(record);
        compare(published, data.published);
        compare(search.noResults, data.second !== "" && ids(search.filteredModules).length === 0);
    }

    // An indexed page matches by what its module and rows say now.
    function test_matchesFollowTexts_data() {
        return [
            { tag: "module label", moduleId: "choices", change: (module, page) => module.text = "Renamed" },
            { tag: "row text", moduleId: "network", change: (module, page) => page.cards[1].delegates[0].text = "Renamed row" },
            { tag: "row description", moduleId: "network", change: (module, page) => page.cards[1].delegates[0].description = "Renamed" }
        ];
    }

    function test_matchesFollowTexts(data) {
        const made = makeSearch();
        const search = made.search;
        searchFor(search, "renamed");
        compare(ids(search.filteredModules), []);
        const module = search.modules[["network", "choices"].indexOf(data.moduleId)];
        compare(module.moduleId, data.moduleId);
        data.change(module, search.indexedPages[data.moduleId]);
        compare(ids(search.filteredModules), [data.moduleId]);
    }

    function test_acceptAfterIndexing() {
        const made = makeSearch();
        const search = made.search;
        const accepted = createTemporaryObject(spyComponent, testCase, { target: search, signalName: "resultAccepted" });
        search.filterText = "only the last";
        search.acceptFirstResult();
        compare(search.indexing, true);
        compare(search.acceptPending, true);
        compare(accepted.count, 0);
        accepted.wait();
        compare(accepted.count, 1);
        compare(accepted.signalArguments[0][0].moduleId, "last");
        compare(search.acceptPending, false);

        // Typing cancels a pending accept.
        const other = makeSearch().search;
        const otherAccepted = createTemporaryObject(spyComponent, testCase, { target: other, signalName: "resultAccepted" });
        other.filterText = "shared word";
        other.acceptFirstResult();
        other.filterText = "shared wor";
        compare(other.acceptPending, false);
        tryCompare(other, "indexing", false);
        tryCompare(other, "searchText", "shared wor");
        compare(otherAccepted.count, 0);

        // Nothing found: nothing emitted.
        other.filterText = "nothing like it";
        other.acceptFirstResult();
        compare(other.acceptPending, false);
        compare(otherAccepted.count, 0);
    }

    function test_userPageWins() {
        const made = makeSearch();
        const search = made.search;
        // The view makes the page while the search makes its own, as when the user opens the
        // module meanwhile.
        let userPage = null;
        const makeUserPage = () => {
            if (!userPage && search.loadingModule && search.loadingModule.moduleId === "network") {
                userPage = made.fixture.networkPage.createObject(host, { counted: "network" });
                search.pageCache.network = userPage;
            }
        };
        search.loadingModuleChanged.connect(makeUserPage);
        search.filterText = "row";
        search.applyFilterText();
        tryVerify(() => userPage !== null);
        search.loadingModuleChanged.disconnect(makeUserPage);
        tryVerify(() => search.indexedPages.network !== undefined);
        compare(search.indexedPages.network, userPage);
        compare(search.pageCache.network, userPage);
        compare(search.pageIndexes.network.page, userPage);
        compare(made.fixture.madeCount("network"), 2);
        tryCompare(search, "indexing", false);
        // The background copy is gone: only the user's page is left in the loading parent.
        const loadingParent = search.__loadingParent;
        // Choices and last, made in the background; the background network page is gone.
        tryCompare(loadingParent.children, "length", 2);
        for (let i = 0; i < loadingParent.children.length; ++i) {
            verify(loadingParent.children[i].counted !== "network");
        }
    }

    function test_newModuleSet() {
        const made = makeSearch();
        const search = made.search;
        searchFor(search, "row");
        const networkPage = search.pageCache.network;
        compare(made.fixture.madeCount("network"), 1);

        // A failing page is made once per set of modules.
        searchFor(search, "something else");
        compare(search.indexedPages.failing, null);

        // A new set drops the indexes and keeps the cache.
        search.modules = [made.fixture.modules[0], made.fixture.modules[1]];
        compare(Object.keys(search.indexedPages).length, 0);
        compare(Object.keys(search.pageIndexes).length, 0);
        compare(search.pageCache.network, networkPage);
        tryCompare(search, "indexing", false);
        compare(search.indexedPages.network, networkPage);
        compare(made.fixture.madeCount("network"), 1);
        compare(ids(search.filteredModules), []);
        searchFor(search, "row text");
        compare(ids(search.filteredModules), ["network"]);
    }

    // A page the application destroys leaves the index with the cache: the module is indexed
    // again with a new page.
    function test_destroyedPage() {
        const made = makeSearch();
        const search = made.search;
        searchFor(search, "row text");
        compare(ids(search.filteredModules), ["network"]);
        watched = search.pageCache.network;
        watched.destroy();
        tryCompare(testCase, "watched", null);

        searchFor(search, "row description");
        compare(ids(search.filteredModules), ["network"]);
        compare(made.fixture.madeCount("network"), 2);
        const page = search.pageCache.network;
        verify(page);
        compare(search.indexedPages.network, page);
        compare(search.pageIndexes.network.page, page);
    }

    function frames(search) {
        return search.highlights.filter(frame => !!frame);
    }

    Component {
        id: moduleComponent

        ConfigurationModule {}
    }

    Component {
        id: plainItemComponent

        Item {}
    }

    // Loads of the asynchronous page, each under an address of its own so that none is cached.
    property int asyncLoads: 0
    property int asyncStatus: Component.Null

    function test_troublesomeModules_data() {
        return [
            { tag: "page is a plain item", page: () => plainItemComponent, indexed: "item" },
            {
                tag: "component still loading",
                page: () => {
                    const url = Qt.resolvedUrl("AsyncSearchPage.qml") + "?load=" + (++testCase.asyncLoads);
                    const component = Qt.createComponent(url, Component.Asynchronous);
                    testCase.asyncStatus = component.status;
                    return component;
                },
                indexed: "form page",
                finds: "loaded later"
            },
            { tag: "page() throws", page: () => { throw new Error("No page here"); }, indexed: null },
            {
                tag: "initialProperties() throws",
                page: () => plainItemComponent,
                initialProperties: () => { throw new Error("No properties here"); },
                indexed: null
            },
            { tag: "page() gives a text", page: () => "NoSuchPage.qml", indexed: null },
            { tag: "page() gives an item", page: () => createTemporaryObject(plainItemComponent, testCase), indexed: null }
        ];
    }

    // A module whose page is odd, late or missing is indexed once, and the modules after it
    // follow: indexing ends, and Return opens the first result.
    function test_troublesomeModules(data) {
        let calls = 0;
        const properties = {
            moduleId: "odd",
            text: "Odd",
            keywords: ["odd keyword"],
            page: () => {
                ++calls;
                return data.page();
            }
        };
        if (data.initialProperties) {
            properties.initialProperties = data.initialProperties;
        }
        const odd = createTemporaryObject(moduleComponent, testCase, properties);
        const fixture = createTemporaryObject(fixtureComponent, testCase);
        const last = fixture.modules[5];
        compare(last.moduleId, "last");
        const search = createTemporaryObject(searchComponent, testCase, { modules: fixture.modules });
        // Given after creation: Qt 6.4 loses the objects of a script array given at creation.
        search.modules = [odd, last];
        const accepted = createTemporaryObject(spyComponent, testCase, { target: search, signalName: "resultAccepted" });

        search.filterText = "only the last";
        search.acceptFirstResult();
        tryCompare(search, "indexing", false);
        compare(search.loadingModule, null);
        compare(search.loadingComponent, null);
        compare(search.incubator, null);
        verify("odd" in search.indexedPages);
        const page = search.indexedPages.odd;
        if (data.indexed === null) {
            compare(page, null);
        } else {
            verify(page);
            compare(search.pageCache.odd, page);
            compare(page instanceof FormCard.FormCardPage, data.indexed === "form page");
        }
        if (data.indexed === "form page") {
            compare(testCase.asyncStatus, Component.Loading);
        }
        compare(ids(search.filteredModules), ["last"]);
        tryCompare(accepted, "count", 1);
        compare(accepted.signalArguments[0][0], last);

        // Found by its keywords, and by its page when it has one; never asked again.
        searchFor(search, "odd keyword");
        compare(ids(search.filteredModules), ["odd"]);
        if (data.finds) {
            searchFor(search, data.finds);
            compare(ids(search.filteredModules), ["odd"]);
        }
        compare(calls, 1);
    }

    function test_highlights() {
        const made = makeSearch();
        const search = made.search;
        searchFor(search, "row");
        const page = search.pageCache.network;
        search.currentPage = page;
        const items = search.matchingItems;
        compare(items.map(item => item.text), ["Row text", "Nested row", "Check row", "Outer row"]);
        compare(frames(search).length, 4);
        const frame = frames(search)[0];
        compare(frame.objectName, "settingsSearchHighlight");
        compare(frame.parent, items[0]);
        compare(frame.width, items[0].width);
        compare(frame.z, 1);
        compare(frame.border.width, 2);
        compare(frame.color, Qt.rgba(0, 0, 0, 0));

        // Unchanged matches keep their frames.
        const spy = createTemporaryObject(spyComponent, testCase, { target: search, signalName: "filteredModulesChanged" });
        searchFor(search, "ow");
        compare(spy.count, 0);
        compare(search.matchingItems.length, 4);
        compare(frames(search)[0], frame);

        // Fewer matches: new frames on the remaining ones.
        watched = frame;
        searchFor(search, "nested");
        compare(frames(search).length, 1);
        compare(frames(search)[0].parent.text, "Nested row");
        tryCompare(testCase, "watched", null);

        // No page shown, or no text: no frames.
        search.currentPage = null;
        compare(search.matchingItems.length, 0);
        tryCompare(search.highlights, "length", 0);
        search.currentPage = page;
        compare(frames(search).length, 1);
        search.filterText = "";
        compare(frames(search).length, 0);
    }

    // Indexing the pages of other modules leaves the shown page's matches and frames as they
    // are: its items are not tested again for each indexed page.
    function test_shownPageKeptWhileIndexing() {
        const made = makeSearch();
        const search = made.search;
        searchFor(search, "row");
        search.currentPage = search.pageCache.network;
        compare(frames(search).length, 4);
        const frame = frames(search)[0];
        const spy = createTemporaryObject(spyComponent, testCase, { target: search, signalName: "matchingItemsChanged" });

        // The choices page is destroyed, so the module is indexed again with a new page.
        watched = search.pageCache.choices;
        watched.destroy();
        tryCompare(testCase, "watched", null);
        tryVerify(() => made.fixture.madeCount("choices") === 2);
        tryCompare(search, "indexing", false);
        compare(spy.count, 0);
        compare(frames(search).length, 4);
        compare(frames(search)[0], frame);
    }

    // A module the application destroys while its page is indexed is no longer listed, and
    // leaves no script error behind.
    function test_destroyedModule() {
        const made = makeSearch();
        const search = made.search;
        const module = createTemporaryObject(moduleComponent, testCase, {
            moduleId: "extra",
            text: "Extra",
            page: () => made.fixture.networkPage
        });
        search.modules = [made.fixture.modules[0], module];
        searchFor(search, "row text");
        compare(ids(search.filteredModules), ["network", "extra"]);
        watched = module;
        module.destroy();
        tryCompare(testCase, "watched", null);
        compare(ids(search.filteredModules), ["network"]);
    }

    // Destroys victim once the search starts making the page of module, before the page is
    // made; returns the running creation.
    function destroyWhileMaking(search, module, victim) {
        let incubator = null;
        const destroyVictim = () => {
            if (!incubator && search.incubator && search.loadingModule === module) {
                incubator = search.incubator;
                search.incubatorChanged.disconnect(destroyVictim);
                compare(incubator.status, Component.Loading);
                victim.destroy();
            }
        };
        search.incubatorChanged.connect(destroyVictim);
        tryVerify(() => incubator !== null);
        return incubator;
    }

    // A settings window closed while its search makes a page: nothing goes on, the page made
    // for the search is destroyed and nothing is reported.
    function test_destroyedWhileMaking() {
        const made = makeSearch();
        const search = made.search;
        search.filterText = "row";
        search.acceptFirstResult();
        watched = search;
        const incubator = destroyWhileMaking(search, made.fixture.modules[0], search);
        tryCompare(testCase, "watched", null);
        tryVerify(() => incubator.status !== Component.Loading);
        watched = incubator.object;
        tryCompare(testCase, "watched", null);
        // Nothing made after the search was gone.
        compare(made.fixture.madeCount("choices"), 0);
    }

    // A module the application destroys while the search makes its page is dropped silently
    // with that page, and the modules after it are indexed once each.
    function test_moduleDestroyedWhileMaking() {
        const made = makeSearch();
        const search = made.search;
        const module = createTemporaryObject(moduleComponent, testCase, {
            moduleId: "extra",
            text: "Extra",
            initialProperties: () => ({ counted: "extra" }),
            page: () => made.fixture.networkPage
        });
        search.modules = [module, made.fixture.modules[0], made.fixture.modules[5]];
        search.filterText = "row text";
        search.applyFilterText();
        const incubator = destroyWhileMaking(search, module, module);
        tryCompare(search, "indexing", false);
        tryVerify(() => incubator.status !== Component.Loading);
        compare(Object.keys(search.indexedPages).sort(), ["last", "network"]);
        compare(ids(search.filteredModules), ["network"]);
        compare(made.fixture.madeCount("network"), 1);
        compare(made.fixture.madeCount("last"), 1);
        verify(!("extra" in search.pageCache));
        watched = incubator.object;
        tryCompare(testCase, "watched", null);
        const loadingParent = search.__loadingParent;
        tryCompare(loadingParent.children, "length", 2);
    }

    // A module given another moduleId is indexed again under that one.
    function test_renamedModule() {
        const made = makeSearch();
        const search = made.search;
        searchFor(search, "row text");
        compare(ids(search.filteredModules), ["network"]);
        made.fixture.modules[0].moduleId = "wired";
        tryCompare(search, "indexing", false);
        verify(search.indexedPages.wired);
        compare(search.pageIndexes.wired.page, search.indexedPages.wired);
        compare(ids(search.filteredModules), ["wired"]);
    }

    Component {
        id: aboutModulesComponent

        QtObject {
            id: aboutFixture

            readonly property Component aboutPage: Component {
                FormCard.AboutPage {}
            }
            readonly property Component aboutNovenPage: Component {
                FormCard.AboutNovenPage {}
            }
            readonly property Component lookAlikePage: Component {
                AboutPage {}
            }
            property list<QtObject> modules: [
                ConfigurationModule {
                    moduleId: "about"
                    text: "Application"
                    page: () => aboutFixture.aboutPage
                },
                ConfigurationModule {
                    moduleId: "aboutNoven"
                    text: "Maker"
                    page: () => aboutFixture.aboutNovenPage
                },
                ConfigurationModule {
                    moduleId: "lookAlike"
                    text: "Links"
                    page: () => aboutFixture.lookAlikePage
                }
            ]
        }
    }

    // Both about pages show a "Homepage" row; only the look-alike page of another module is
    // searched and framed.
    function test_aboutPages_data() {
        return [
            { tag: "about page", moduleId: "about", about: true },
            { tag: "about Noven page", moduleId: "aboutNoven", about: true },
            { tag: "page named AboutPage elsewhere", moduleId: "lookAlike", about: false }
        ];
    }

    function test_aboutPages(data) {
        const fixture = createTemporaryObject(aboutModulesComponent, testCase);
        const search = createTemporaryObject(searchComponent, testCase, { modules: fixture.modules });
        searchFor(search, "homepage");
        compare(ids(search.filteredModules), ["lookAlike"]);
        const page = search.indexedPages[data.moduleId];
        verify(page);
        compare(search.isAboutPage(page), data.about);
        compare(search.pageIndexes[data.moduleId].items.length, data.about ? 0 : 1);
        search.currentPage = page;
        compare(search.matchingItems.length, data.about ? 0 : 1);
        compare(frames(search).length, data.about ? 0 : 1);
    }

    function test_focusKept() {
        const made = makeSearch();
        const search = made.search;
        made.fixture.takeFocus = true;
        userField.forceActiveFocus();
        verify(userField.activeFocus);
        searchFor(search, "last");
        compare(made.fixture.madeCount("last"), 1);
        compare(search.lastFocusItem, userField);
        verify(userField.activeFocus);
    }
}
