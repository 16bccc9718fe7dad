import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.delegates as Delegates
import org.noven.vantile.settings as Settings
import org.noven.vantile.settings.private as Private

TestCase {
    id: testCase

    name: "ConfigWindow"
    when: windowShown

    // Becomes null once the object it holds is destroyed.
    property QtObject watched: null

    function init() {
        failOnWarning(/.?/);
    }

    function cleanup() {
        Tessera.Settings.isMobile = false;
        watched = null;
    }

    Component {
        id: fixtureComponent

        SettingsFixture {}
    }

    Component {
        id: windowComponent

        Private.ConfigWindow {}
    }

    Component {
        id: plainItemComponent

        Item {}
    }

    Component {
        id: extraPageComponent

        Tessera.ScrollablePage {
            title: "Extra"
        }
    }

    function findItem(item, predicate) {
        if (!item) {
            return null;
        }
        if (predicate(item)) {
            return item;
        }
        const kids = item.children || [];
        for (let i = 0; i < kids.length; ++i) {
            const found = findItem(kids[i], predicate);
            if (found) {
                return found;
            }
        }
        return null;
    }

    // A settings window over a fresh fixture, once its first page shows (or was refused).
    function makeWindow(defaultModule, prepare) {
        const fixture = createTemporaryObject(fixtureComponent, testCase);
        if (prepare) {
            prepare(fixture);
        }
        const settingsWindow = createTemporaryObject(windowComponent, testCase, {
            defaultModule: defaultModule,
            modules: fixture.modules,
            width: 800,
            height: 500
        });
        verify(settingsWindow);
        settingsWindow.requestActivate();
        tryCompare(settingsWindow, "active", true);
        tryCompare(settingsWindow, "__firstPageShown", true);
        return { window: settingsWindow, fixture: fixture };
    }

    function searchField(settingsWindow) {
        return findItem(settingsWindow.globalDrawer.contentItem, item => item instanceof Tessera.SearchField);
    }

    function moduleList(settingsWindow) {
        return findItem(settingsWindow.globalDrawer.contentItem, item => item instanceof ListView);
    }

    function rowTexts(list) {
        const texts = [];
        for (let i = 0; i < list.count; ++i) {
            texts.push(list.itemAtIndex(i).text);
        }
        return texts;
    }

    function test_firstPage_data() {
        return [
            { tag: "named", defaultModule: "looks", current: "looks", title: "Own title" },
            { tag: "unknown", defaultModule: "nothing", current: "general", title: "General" },
            { tag: "empty", defaultModule: "", current: "general", title: "General" },
            { tag: "hidden module named", defaultModule: "hidden", current: "hidden", title: "Hidden" }
        ];
    }

    function test_firstPage(data) {
        const made = makeWindow(data.defaultModule);
        const settingsWindow = made.window;
        compare(settingsWindow.currentModule, made.fixture.module(data.current));
        compare(settingsWindow.pageStack.depth, 1);
        compare(settingsWindow.pageStack.currentItem, settingsWindow.pageCache[data.current]);
        compare(settingsWindow.pageStack.currentItem.title, data.title);
        compare(made.fixture.calls(data.current), 1);
    }

    function test_windowSettings() {
        const settingsWindow = makeWindow("").window;
        compare(settingsWindow.modality, Qt.platform.os === "osx" ? Qt.ApplicationModal : Qt.WindowModal);
        compare(settingsWindow.pageStack.columnView.columnWidth, Tessera.Units.gridUnit * 13);
        compare(settingsWindow.pageStack.popHiddenPages, true);
        compare(settingsWindow.pageStack.globalToolBar.style, Tessera.ApplicationHeaderStyle.ToolBar);
        compare(settingsWindow.pageStack.globalToolBar.showNavigationButtons, Tessera.ApplicationHeaderStyle.NoNavigationButtons);
        settingsWindow.pageStack.push(extraPageComponent);
        compare(settingsWindow.pageStack.globalToolBar.showNavigationButtons, Tessera.ApplicationHeaderStyle.ShowBackButton);

        const drawer = settingsWindow.globalDrawer;
        verify(drawer instanceof Tessera.OverlayDrawer);
        compare(drawer.modal, false);
        compare(drawer.width, Tessera.Units.gridUnit * 13);
        compare(drawer.edge, Qt.LeftEdge);
        compare(drawer.leftPadding, 0);
        compare(drawer.topPadding, 0);
        compare(drawer.Tessera.OverlayZStacking.layer, Tessera.OverlayZStacking.Drawer);
        compare(drawer.Tessera.Theme.colorSet, Tessera.Theme.View);
        compare(drawer.Tessera.Theme.inherit, false);
        tryCompare(drawer, "opened", true);

        const field = searchField(settingsWindow);
        compare(field.autoAccept, false);
        verify(field.parent.visible);
        Tessera.Settings.isMobile = true;
        verify(!field.parent.visible);
    }

    function test_openModule() {
        const made = makeWindow("general");
        const settingsWindow = made.window;
        const fixture = made.fixture;
        const generalPage = settingsWindow.pageStack.currentItem;

        // The current module again changes nothing.
        settingsWindow.pageStack.push(extraPageComponent);
        settingsWindow.openModule(fixture.module("general"));
        compare(settingsWindow.pageStack.depth, 2);

        // Another module: the stack is popped to one page, which is replaced.
        settingsWindow.openModule(fixture.module("sound"));
        compare(settingsWindow.pageStack.depth, 1);
        compare(settingsWindow.currentModule, fixture.module("sound"));
        const soundPage = settingsWindow.pageStack.currentItem;
        compare(soundPage.title, "Sound");
        compare(soundPage.marker, "from initial properties");
        compare(settingsWindow.pageCache.sound, soundPage);

        // Back to a module seen before: its cached page, without the factory.
        settingsWindow.openModule(fixture.module("general"));
        compare(settingsWindow.pageStack.currentItem, generalPage);
        compare(fixture.calls("general"), 1);
        compare(fixture.calls("sound"), 1);
        compare(settingsWindow.getModuleByName("sound"), fixture.module("sound"));
        compare(settingsWindow.getModuleByName("nothing"), null);
    }

    function test_failingModule() {
        const made = makeWindow("general", fixture => fixture.failing = true);
        const settingsWindow = made.window;
        const fixture = made.fixture;
        const shown = settingsWindow.pageStack.currentItem;

        settingsWindow.openModule(fixture.module("broken"));
        compare(settingsWindow.currentModule, fixture.module("general"));
        compare(settingsWindow.pageStack.currentItem, shown);
        compare(settingsWindow.pageStack.depth, 1);

        // The next attempt asks the factory again.
        fixture.failing = false;
        settingsWindow.openModule(fixture.module("broken"));
        compare(fixture.calls("broken"), 2);
        compare(settingsWindow.currentModule, fixture.module("broken"));
        compare(settingsWindow.pageStack.currentItem.title, "Broken");
    }

    function test_failingFirstPage() {
        const made = makeWindow("broken", fixture => fixture.failing = true);
        const settingsWindow = made.window;
        compare(settingsWindow.currentModule, null);
        compare(settingsWindow.pageStack.depth, 0);

        made.fixture.failing = false;
        settingsWindow.openModule(made.fixture.module("broken"));
        compare(settingsWindow.pageStack.depth, 1);
        compare(settingsWindow.currentModule, made.fixture.module("broken"));
    }

    function test_notReadyComponent() {
        const made = makeWindow("general");
        const broken = made.fixture.module("broken");
        broken.page = () => Qt.createComponent("NoSuchPage.qml");
        compare(made.window.pageForModule(broken), null);
        compare(made.window.currentModule, made.fixture.module("general"));
    }

    // What a module's factory may give instead of a component: each attempt to open the
    // module is refused with a report, asks the factory again, and leaves the window as it was.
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
        const made = makeWindow("general");
        const settingsWindow = made.window;
        const fixture = made.fixture;
        const broken = fixture.module("broken");
        broken.page = () => {
            fixture.count("broken", null);
            return data.page();
        };
        if (data.initialProperties) {
            broken.initialProperties = data.initialProperties;
        }
        const shown = settingsWindow.pageStack.currentItem;
        const list = moduleList(settingsWindow);
        tryCompare(list, "count", 4);

        for (let attempt = 1; attempt <= 2; ++attempt) {
            mouseClick(list.itemAtIndex(2));
            compare(fixture.calls("broken"), attempt);
            compare(settingsWindow.currentModule, fixture.module("general"));
            compare(settingsWindow.pageStack.currentItem, shown);
            compare(settingsWindow.pageStack.depth, 1);
            verify(!("broken" in settingsWindow.pageCache));
        }
        compare(list.itemAtIndex(2).checked, false);

        // The window goes on working.
        mouseClick(list.itemAtIndex(3));
        compare(settingsWindow.currentModule, fixture.module("sound"));
        compare(settingsWindow.pageStack.currentItem, settingsWindow.pageCache.sound);
    }

    // Nor does a factory without a component stop the first page.
    function test_noComponentFirstPage_data() {
        return test_noComponent_data();
    }

    function test_noComponentFirstPage(data) {
        const made = makeWindow("broken", fixture => {
            const broken = fixture.module("broken");
            broken.page = data.page;
            if (data.initialProperties) {
                broken.initialProperties = data.initialProperties;
            }
        });
        compare(made.window.currentModule, null);
        compare(made.window.pageStack.depth, 0);
        made.window.openModule(made.fixture.module("sound"));
        compare(made.window.currentModule, made.fixture.module("sound"));
        compare(made.window.pageStack.depth, 1);
    }

    // The shown page destroyed, then made again by a search: opening its module shows the new
    // page.
    function test_destroyedShownPageIndexedAgain() {
        const made = makeWindow("sound");
        const settingsWindow = made.window;
        const fixture = made.fixture;
        const sound = fixture.module("sound");
        watched = settingsWindow.pageStack.currentItem;
        compare(watched, settingsWindow.pageCache.sound);
        watched.destroy();
        tryCompare(testCase, "watched", null);

        const search = settingsWindow.search;
        search.filterText = "sound";
        search.applyFilterText();
        tryCompare(search, "indexing", false);
        compare(fixture.calls("sound"), 2);
        const page = settingsWindow.pageCache.sound;
        verify(page);
        compare(search.indexedPages.sound, page);

        settingsWindow.openModule(sound);
        compare(settingsWindow.currentModule, sound);
        compare(settingsWindow.pageStack.currentItem, page);
        compare(settingsWindow.pageStack.depth, 1);
        verify(page.visible);
        compare(fixture.calls("sound"), 2);

        // Shown now: opening it again keeps it.
        settingsWindow.openModule(sound);
        compare(settingsWindow.pageStack.currentItem, page);
    }

    // A list of modules given to the open window reaches the search once, not once per
    // element of the list (which made the cost grow with the square of the modules).
    function test_modulesGivenToOpenWindow() {
        const made = makeWindow("general");
        const settingsWindow = made.window;
        const list = moduleList(settingsWindow);
        tryCompare(list, "count", 4);
        const spy = createTemporaryObject(searchSpyComponent, testCase, { target: settingsWindow.search });
        const given = [];
        for (let i = 0; i < 20; ++i) {
            given.push(createTemporaryObject(moduleComponent, testCase, { moduleId: "module" + i, text: "Module " + i, page: () => plainItemComponent }));
        }
        settingsWindow.modules = given;
        tryCompare(list, "count", 20);
        compare(settingsWindow.search.filteredModules[19], given[19]);
        compare(settingsWindow.search.modules.length, 20);
        // Once: emptied, then each module added.
        verify(spy.count <= given.length + 1, spy.count);

        // And as before, it is searched.
        settingsWindow.search.filterText = "module 7";
        settingsWindow.search.applyFilterText();
        tryCompare(list, "count", 1);
    }

    Component {
        id: searchSpyComponent

        SignalSpy {
            signalName: "modulesChanged"
        }
    }

    Component {
        id: moduleComponent

        Settings.ConfigurationModule {}
    }

    function test_pageWithoutTitle_data() {
        return [
            { tag: "first page", defaultModule: "looks" },
            { tag: "opened later", defaultModule: "general" }
        ];
    }

    // Any item will do as a page: one without a title property is shown as it is.
    function test_pageWithoutTitle(data) {
        const made = makeWindow(data.defaultModule, fixture => {
            fixture.module("looks").page = () => fixture.count("looks", plainItemComponent);
        });
        const settingsWindow = made.window;
        const looks = made.fixture.module("looks");
        settingsWindow.openModule(looks);
        compare(settingsWindow.currentModule, looks);
        const page = settingsWindow.pageStack.currentItem;
        verify(page);
        verify(!(page instanceof QQC2.Page));
        compare(settingsWindow.pageCache.looks, page);
        compare(made.fixture.calls("looks"), 1);
    }

    function test_destroyedPage_data() {
        return [
            { tag: "page of another module", shown: "general" },
            { tag: "page shown", shown: "sound" }
        ];
    }

    // A cached page the application destroys leaves the cache: opening its module again
    // makes a new page and shows it.
    function test_destroyedPage(data) {
        const made = makeWindow("sound");
        const settingsWindow = made.window;
        const fixture = made.fixture;
        const sound = fixture.module("sound");
        settingsWindow.openModule(fixture.module(data.shown));
        watched = settingsWindow.pageCache.sound;
        watched.destroy();
        tryCompare(testCase, "watched", null);

        settingsWindow.openModule(sound);
        compare(settingsWindow.currentModule, sound);
        compare(fixture.calls("sound"), 2);
        const page = settingsWindow.pageStack.currentItem;
        verify(page);
        compare(settingsWindow.pageCache.sound, page);
        compare(page.marker, "from initial properties");
        compare(page.title, "Sound");
        compare(settingsWindow.pageStack.depth, 1);
    }

    function test_rows() {
        const made = makeWindow("looks");
        const settingsWindow = made.window;
        const list = moduleList(settingsWindow);
        tryCompare(list, "count", 4);
        compare(rowTexts(list), ["General", "Looks", "Broken", "Sound"]);
        compare(list.itemAtIndex(0).icon.name, "configure");
        compare(list.currentIndex, 1);
        compare(list.itemAtIndex(1).checked, true);
        compare(list.itemAtIndex(0).checked, false);

        mouseClick(list.itemAtIndex(3));
        compare(settingsWindow.currentModule, made.fixture.module("sound"));
        compare(list.currentIndex, 3);
        compare(list.itemAtIndex(3).checked, true);
        compare(list.itemAtIndex(1).checked, false);
    }

    function test_keyboard() {
        const made = makeWindow("general");
        const settingsWindow = made.window;
        const list = moduleList(settingsWindow);
        const field = searchField(settingsWindow);
        tryCompare(list, "count", 4);

        field.forceActiveFocus();
        verify(field.activeFocus);
        keyClick(Qt.Key_Down);
        verify(list.itemAtIndex(0).activeFocus);
        keyClick(Qt.Key_Down);
        verify(list.itemAtIndex(1).activeFocus);
        keyClick(Qt.Key_Up);
        verify(list.itemAtIndex(0).activeFocus);
        keyClick(Qt.Key_Up);
        verify(field.activeFocus);

        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Down);
        verify(list.itemAtIndex(3).activeFocus);
        keyClick(Qt.Key_Down);
        verify(list.itemAtIndex(3).activeFocus);
        keyClick(Qt.Key_Up);
        keyClick(Qt.Key_Return);
        compare(settingsWindow.currentModule, made.fixture.module("broken"));
        keyClick(Qt.Key_Down);
        keyClick(Qt.Key_Enter);
        compare(settingsWindow.currentModule, made.fixture.module("sound"));
    }

    function test_search() {
        const made = makeWindow("general");
        const settingsWindow = made.window;
        const list = moduleList(settingsWindow);
        const field = searchField(settingsWindow);
        const placeholder = findItem(list, item => item instanceof Tessera.PlaceholderMessage);
        verify(!placeholder.visible);

        // Return opens the first result and leaves the focus in the field.
        field.forceActiveFocus();
        for (const character of "theme") {
            keyClick(character);
        }
        keyClick(Qt.Key_Return);
        compare(settingsWindow.search.searchText, "theme");
        compare(rowTexts(list), ["Looks"]);
        // Once the pages are indexed.
        tryCompare(settingsWindow, "currentModule", made.fixture.module("looks"));
        verify(field.activeFocus);

        // A text nothing matches.
        field.text = "nothing like it";
        tryCompare(placeholder, "visible", true);
        tryCompare(placeholder, "text", "No matching settings");
        compare(list.count, 0);
        keyClick(Qt.Key_Return);
        compare(settingsWindow.currentModule, made.fixture.module("looks"));

        field.text = "";
        verify(!placeholder.visible);
        compare(list.count, 4);
    }

    // The search field spans its tool bar but keeps the look's spacing from the window's edges.
    function test_searchFieldClearOfEdges() {
        const settingsWindow = makeWindow("general").window;
        const field = searchField(settingsWindow);
        const bar = field.parent;
        // Once the drawer has slid in.
        tryVerify(() => settingsWindow.globalDrawer.position === 1);
        const topLeft = field.mapToItem(null, 0, 0);
        compare(topLeft.x, Tessera.Units.smallSpacing);
        compare(topLeft.y, Tessera.Units.smallSpacing);
        compare(field.width, bar.width - 2 * Tessera.Units.smallSpacing);
        compare(field.height, bar.height - 2 * Tessera.Units.smallSpacing);
    }

    // The line of text in field lies whole inside the field, its middle at the field's middle.
    function verifyLineCentred(field, top, height, what) {
        verify(top >= 0 && top + height <= field.height,
               what + " from " + top + " to " + (top + height) + " in a field " + field.height + " high");
        verify(Math.abs(top + height / 2 - field.height / 2) <= 1,
               what + " centred at " + (top + height / 2) + " in a field " + field.height + " high");
    }

    function test_searchFieldTextCentred_data() {
        return [
            { tag: "placeholder", typed: "" },
            { tag: "typed text", typed: "Sound" }
        ];
    }

    // In every look the placeholder and the typed text show whole and centred in the field,
    // which lies inside its bar, although the bar leaves the field less height than the look
    // gives a field of its own.
    function test_searchFieldTextCentred(data) {
        const settingsWindow = makeWindow("general").window;
        const field = searchField(settingsWindow);
        const bar = findItem(settingsWindow.globalDrawer.contentItem, item => item instanceof QQC2.ToolBar);
        tryVerify(() => settingsWindow.globalDrawer.position === 1);
        const inBar = field.mapToItem(bar, 0, 0);
        verify(inBar.y >= 0 && inBar.y + field.height <= bar.height);

        field.forceActiveFocus();
        for (const key of data.typed) {
            keyClick(key);
        }
        compare(field.text, data.typed);
        if (data.typed === "") {
            const placeholder = findItem(field, item => item !== field && item.text === field.placeholderText);
            verify(placeholder && placeholder.visible);
            compare(placeholder.verticalAlignment, Text.AlignVCenter);
            // Aligned in its box, the text lies where the box does when the box holds it.
            verify(placeholder.height >= placeholder.contentHeight,
                   "placeholder box " + placeholder.height + " high for a text " + placeholder.contentHeight + " high");
            verifyLineCentred(field, placeholder.mapToItem(field, 0, 0).y, placeholder.height, "placeholder");
        }
        verifyLineCentred(field, field.cursorRectangle.y, field.cursorRectangle.height, "text line");
    }

    function test_escapeCloses() {
        const settingsWindow = makeWindow("general").window;
        const closing = createTemporaryObject(spyComponent, testCase, { target: settingsWindow });
        const page = settingsWindow.pageStack.currentItem;
        // Right after activation the window may not take the focus yet.
        tryVerify(() => {
            page.forceActiveFocus();
            return page.activeFocus;
        });
        keyClick(Qt.Key_Escape);
        compare(closing.count, 1);
        tryCompare(settingsWindow, "visible", false);
    }

    Component {
        id: spyComponent

        SignalSpy {
            signalName: "closing"
        }
    }
}
