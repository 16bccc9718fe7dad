import QtQuick
import QtTest
import org.noven.vantile.settings.private as Private

TestCase {
    id: testCase

    name: "ConfigurationSearch"
    when: windowShown

    function init() {
        failOnWarning(/.?/);
    }

    Component {
        id: fixtureComponent

        SettingsFixture {}
    }

    Item {
        id: loadingHost
    }

    Component {
        id: searchComponent

        Private.ConfigurationSearch {
            pageParent: loadingHost
            pageCache: Object.create(null)
        }
    }

    Component {
        id: modulesOwnerComponent

        QtObject {
            property list<QtObject> modules
        }
    }

    Component {
        id: boundSearchComponent

        Private.ConfigurationSearch {
            required property QtObject owner

            // The owner may go first when the test ends.
            modules: owner ? owner.modules : []
            pageParent: loadingHost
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

    function test_defaults() {
        const search = makeSearch().search;
        compare(search.filterText, "");
        compare(search.searchText, "");
        compare(search.currentPage, null);
        compare(search.loadingModule, null);
        compare(search.loadingComponent, null);
        compare(search.incubator, null);
        compare(search.acceptPending, false);
        compare(search.indexing, false);
        compare(search.noResults, false);
        compare(ids(search.filteredModules), ["general", "looks", "broken", "sound"]);
    }

    function test_debounce() {
        const search = makeSearch().search;
        search.filterText = "  theme ";
        compare(search.searchText, "");
        compare(ids(search.filteredModules), ["general", "looks", "broken", "sound"]);
        tryCompare(search, "searchText", "theme");
        compare(ids(search.filteredModules), ["looks"]);

        // A blank text clears at once.
        search.filterText = "   ";
        compare(search.searchText, "");
        compare(ids(search.filteredModules), ["general", "looks", "broken", "sound"]);
    }

    function test_matching_data() {
        return [
            { tag: "keyword, other case", text: "APPEAR", result: ["looks"] },
            { tag: "hidden module never", text: "appearance", result: ["looks"] },
            { tag: "label without index", text: "sound", result: [] },
            { tag: "nothing", text: "zzz", result: [] }
        ];
    }

    function test_matching(data) {
        const search = makeSearch().search;
        search.filterText = data.text;
        search.applyFilterText();
        compare(ids(search.filteredModules), data.result);
        compare(search.noResults, data.result.length === 0);
    }

    function test_visibilityFollows() {
        const made = makeSearch();
        const search = made.search;
        made.fixture.module("looks").visible = false;
        compare(ids(search.filteredModules), ["general", "broken", "sound"]);
        made.fixture.module("hidden").visible = true;
        search.filterText = "appearance";
        search.applyFilterText();
        compare(ids(search.filteredModules), ["hidden"]);
    }

    function test_publishing() {
        const search = makeSearch().search;
        const spy = createTemporaryObject(spyComponent, testCase, { target: search, signalName: "filteredModulesChanged" });
        search.filterText = "app";
        search.applyFilterText();
        compare(spy.count, 1);
        const published = search.filteredModules;
        search.filterText = "appear";
        search.applyFilterText();
        compare(search.searchText, "appear");
        compare(spy.count, 1);
        compare(search.filteredModules, published);
    }

    // A list of modules given at once is published once, as a whole, also through a window's
    // own list: a list property changes once per element while it is given.
    function test_newModulesPublishedOnce_data() {
        return [
            { tag: "to the search", window: false },
            { tag: "to the window", window: true }
        ];
    }

    function test_newModulesPublishedOnce(data) {
        const made = makeSearch();
        const owner = createTemporaryObject(modulesOwnerComponent, testCase, { modules: made.fixture.modules });
        const search = data.window ? createTemporaryObject(boundSearchComponent, testCase, { owner: owner }) : made.search;
        const spy = createTemporaryObject(spyComponent, testCase, { target: search, signalName: "filteredModulesChanged" });
        const given = ["sound", "hidden", "broken", "general"].map(moduleId => made.fixture.module(moduleId));
        if (data.window) {
            owner.modules = given;
        } else {
            search.modules = given;
        }
        tryCompare(spy, "count", 1);
        compare(ids(search.filteredModules), ["sound", "broken", "general"]);
        search.filterText = "appearance";
        search.applyFilterText();
        compare(ids(search.filteredModules), []);
        compare(spy.count, 2);
    }

    function test_acceptFirstResult() {
        const search = makeSearch().search;
        const spy = createTemporaryObject(spyComponent, testCase, { target: search, signalName: "resultAccepted" });
        search.filterText = "theme";
        search.acceptFirstResult();
        compare(search.searchText, "theme");
        // Once the pages are indexed.
        tryCompare(spy, "count", 1);
        compare(spy.signalArguments[0][0].moduleId, "looks");
        compare(search.acceptPending, false);

        // No result: nothing.
        search.filterText = "zzz";
        search.acceptFirstResult();
        compare(spy.count, 1);
        compare(search.acceptPending, false);
    }
}
