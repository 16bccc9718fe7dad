import QtQuick
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard as FormCard
import org.noven.vantile.settings.private as Private

TestCase {
    id: testCase

    name: "ConfigMobilePage"
    when: windowShown

    // Becomes null once the object it holds is destroyed.
    property QtObject watched: null

    function init() {
        failOnWarning(/.?/);
    }

    function cleanup() {
        watched = null;
    }

    Component {
        id: plainItemComponent

        Item {}
    }

    Component {
        id: fixtureComponent

        SettingsFixture {}
    }

    Component {
        id: appComponent

        Tessera.ApplicationWindow {
            width: 400
            height: 700
            visible: true
        }
    }

    Component {
        id: mobilePageComponent

        Private.ConfigMobilePage {}
    }

    function findItems(item, predicate, found) {
        found = found || [];
        if (!item) {
            return found;
        }
        if (predicate(item)) {
            found.push(item);
        }
        const kids = item.children || [];
        for (let i = 0; i < kids.length; ++i) {
            findItems(kids[i], predicate, found);
        }
        return found;
    }

    // The settings page pushed on a fresh window, as the configuration view pushes it.
    function makePage(defaultModule) {
        const fixture = createTemporaryObject(fixtureComponent, testCase);
        const app = createTemporaryObject(appComponent, testCase);
        app.requestActivate();
        tryCompare(app, "active", true);
        const page = app.pageStack.layers.push(mobilePageComponent, {
            defaultModule: defaultModule,
            modules: fixture.modules,
            title: "Settings",
            window: app
        });
        verify(page);
        tryCompare(page, "initDone", true);
        return { app: app, page: page, fixture: fixture, layers: app.pageStack.layers };
    }

    function moduleRows(page) {
        return findItems(page, item => item instanceof FormCard.AbstractFormDelegate && item.modelData !== undefined && item.visible);
    }

    function headers(page) {
        return findItems(page, item => item instanceof FormCard.FormHeader && item.visible).map(header => header.title);
    }

    function test_categories() {
        const made = makePage("");
        compare(headers(made.page), ["Settings", "Display", "Network"]);
        compare(moduleRows(made.page).map(row => row.text), ["General", "Looks", "Sound", "Broken"]);
        compare(made.layers.depth, 2);
    }

    function test_defaultModule_data() {
        return [
            { tag: "named", defaultModule: "sound", pushed: true },
            { tag: "unknown", defaultModule: "nothing", pushed: false },
            { tag: "empty", defaultModule: "", pushed: false }
        ];
    }

    function test_defaultModule(data) {
        const made = makePage(data.defaultModule);
        compare(made.layers.depth, data.pushed ? 3 : 2);
        if (data.pushed) {
            compare(made.layers.currentItem, made.page.pageCache.sound);
            compare(made.layers.currentItem.marker, "from initial properties");
            compare(made.layers.currentItem.title, "Sound");
        }
        // Only once.
        made.page.__pushDefaultModule();
        compare(made.layers.depth, data.pushed ? 3 : 2);
    }

    function test_rowOpensModule() {
        const made = makePage("");
        const soundRow = moduleRows(made.page).filter(row => row.text === "Sound")[0];
        mouseClick(soundRow);
        compare(made.layers.depth, 3);
        const soundPage = made.layers.currentItem;
        compare(soundPage, made.page.pageCache.sound);
        compare(soundPage.title, "Sound");

        made.app.pageStack.goBack();
        compare(made.layers.depth, 2);
        mouseClick(moduleRows(made.page).filter(row => row.text === "Sound")[0]);
        compare(made.layers.currentItem, soundPage);
        compare(made.fixture.calls("sound"), 1);

        // A page with its own title keeps it.
        made.app.pageStack.goBack();
        made.page.openModule(made.fixture.module("looks"));
        compare(made.layers.currentItem.title, "Own title");
    }

    // Any item will do as a page: one without a title property is pushed as it is.
    function test_pageWithoutTitle() {
        const made = makePage("");
        const looks = made.fixture.module("looks");
        looks.page = () => made.fixture.count("looks", plainItemComponent);
        made.page.openModule(looks);
        compare(made.layers.depth, 3);
        const page = made.layers.currentItem;
        verify(!(page instanceof FormCard.FormCardPage));
        compare(made.page.pageCache.looks, page);
    }

    // A cached page the application destroys leaves the cache: opening its module again
    // makes a new page.
    function test_destroyedPage() {
        const made = makePage("sound");
        compare(made.layers.depth, 3);
        made.app.pageStack.goBack();
        compare(made.layers.depth, 2);
        watched = made.page.pageCache.sound;
        watched.destroy();
        tryCompare(testCase, "watched", null);

        made.page.openModule(made.fixture.module("sound"));
        compare(made.layers.depth, 3);
        compare(made.fixture.calls("sound"), 2);
        const page = made.layers.currentItem;
        compare(made.page.pageCache.sound, page);
        compare(page.marker, "from initial properties");
        compare(page.title, "Sound");
    }

    function test_failingModule() {
        const made = makePage("");
        made.fixture.failing = true;
        made.page.openModule(made.fixture.module("broken"));
        compare(made.layers.depth, 2);
        compare(made.layers.currentItem, made.page);

        made.fixture.failing = false;
        made.page.openModule(made.fixture.module("broken"));
        compare(made.layers.depth, 3);
        compare(made.fixture.calls("broken"), 2);
    }

    // What a module's factory may give instead of a component: each tap on the module is
    // refused with a report, asks the factory again, and leaves the page as it was.
    function test_noComponent_data() {
        return [
            { tag: "a text", page: () => "NoSuchPage.qml" },
            { tag: "an item", page: () => createTemporaryObject(plainItemComponent, testCase) },
            { tag: "nothing", page: () => undefined },
            { tag: "page() throws", page: () => { throw new Error("No page here"); } },
            { tag: "initialProperties() throws", page: () => plainItemComponent, initialProperties: () => { throw new Error("No properties here"); } }
        ];
    }

    function test_noComponent(data) {
        const made = makePage("");
        const fixture = made.fixture;
        const broken = fixture.module("broken");
        broken.page = () => {
            fixture.count("broken", null);
            return data.page();
        };
        if (data.initialProperties) {
            broken.initialProperties = data.initialProperties;
        }
        for (let attempt = 1; attempt <= 2; ++attempt) {
            mouseClick(moduleRows(made.page).filter(row => row.text === "Broken")[0]);
            compare(fixture.calls("broken"), attempt);
            compare(made.layers.depth, 2);
            compare(made.layers.currentItem, made.page);
            verify(!("broken" in made.page.pageCache));
        }

        // The page goes on working.
        mouseClick(moduleRows(made.page).filter(row => row.text === "Sound")[0]);
        compare(made.layers.depth, 3);
        compare(made.layers.currentItem, made.page.pageCache.sound);
    }

    // Nor does a default module without a component stop the page.
    function test_noComponentDefaultModule_data() {
        return test_noComponent_data();
    }

    function test_noComponentDefaultModule(data) {
        const fixture = createTemporaryObject(fixtureComponent, testCase);
        const broken = fixture.module("broken");
        broken.page = data.page;
        if (data.initialProperties) {
            broken.initialProperties = data.initialProperties;
        }
        const app = createTemporaryObject(appComponent, testCase);
        const page = app.pageStack.layers.push(mobilePageComponent, {
            defaultModule: "broken",
            modules: fixture.modules,
            window: app
        });
        tryCompare(page, "initDone", true);
        compare(app.pageStack.layers.depth, 2);
        page.openModule(fixture.module("sound"));
        compare(app.pageStack.layers.depth, 3);
    }

    // A list of modules given to the page reaches the search once, not once per element.
    function test_modulesGiven() {
        const made = makePage("");
        const spy = createTemporaryObject(searchSpyComponent, testCase, { target: made.page.search });
        const given = [made.fixture.module("sound"), made.fixture.module("general"), made.fixture.module("looks")];
        made.page.modules = given;
        tryVerify(() => made.page.search.filteredModules.length === 3);
        compare(made.page.search.filteredModules[0], given[0]);
        verify(spy.count <= given.length + 1, spy.count);
        // Grouped by category, each where it first appears.
        compare(moduleRows(made.page).map(row => row.text), ["Sound", "Looks", "General"]);
    }

    Component {
        id: searchSpyComponent

        SignalSpy {
            signalName: "modulesChanged"
        }
    }

    function test_keyboard() {
        const made = makePage("");
        const field = findItems(made.page, item => item instanceof Tessera.SearchField)[0];
        const rows = moduleRows(made.page);
        compare(field.autoAccept, false);
        field.forceActiveFocus();
        keyClick(Qt.Key_Down);
        verify(rows[0].activeFocus);
        keyClick(Qt.Key_Down);
        verify(rows[1].activeFocus);
        keyClick(Qt.Key_Up);
        verify(rows[0].activeFocus);
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Return);
        compare(made.layers.depth, 3);
        compare(made.layers.currentItem.title, "Own title");
    }

    function test_search() {
        const made = makePage("");
        const page = made.page;
        const field = findItems(page, item => item instanceof Tessera.SearchField)[0];
        const placeholder = findItems(page, item => item instanceof FormCard.FormPlaceholderMessageDelegate)[0];
        verify(!placeholder.parent.visible || !placeholder.visible);

        field.text = "THEME";
        tryCompare(page.search, "searchText", "THEME");
        compare(moduleRows(page).map(row => row.text), ["Looks"]);
        compare(headers(page), ["Display"]);

        field.text = "nothing like it";
        tryCompare(page.search, "noResults", true);
        tryVerify(() => placeholder.visible);
        // "Searching…" until the pages are indexed.
        tryCompare(page.search, "indexing", false);
        compare(placeholder.text, "No matching settings");
        compare(moduleRows(page).length, 0);

        // Return opens the first result.
        field.text = "appearance";
        field.forceActiveFocus();
        keyClick(Qt.Key_Return);
        compare(made.layers.depth, 3);
        compare(made.layers.currentItem, page.pageCache.looks);
    }
}
