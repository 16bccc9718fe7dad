import QtQuick
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.delegates as Delegates
import org.noven.vantile.settings

TestCase {
    id: testCase

    name: "CategorizedSettings"
    width: 800
    height: 600
    visible: true
    when: windowShown

    function init() {
        failOnWarning(/.?/);
    }

    Component {
        id: untitledPage

        Tessera.ScrollablePage {}
    }

    Component {
        id: networkPage

        Tessera.ScrollablePage {
            title: "Network page"
        }
    }

    Component {
        id: settingsComponent

        CategorizedSettings {
            id: settings

            property int generalTriggers: 0

            width: Tessera.Units.gridUnit * 20
            height: 400

            actions: [
                SettingAction {
                    actionName: "general"
                    text: "General"
                    page: untitledPage
                    onTriggered: settings.generalTriggers++
                },
                SettingAction {
                    actionName: "secret"
                    text: "Secret Network"
                    visible: false
                    page: untitledPage
                },
                SettingAction {
                    actionName: "network"
                    text: "Network"
                    page: networkPage
                }
            ]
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

    function makeSettings(properties) {
        const settings = createTemporaryObject(settingsComponent, testCase, properties || {});
        verify(settings);
        tryCompare(settings, "completed", true);
        return settings;
    }

    function actionList(settings) {
        return findItem(settings.initialPage, item => item instanceof ListView);
    }

    function test_defaults() {
        const settings = makeSettings();
        compare(settings.defaultPage, "");
        compare(settings._stack, settings);
        verify(settings._pool instanceof Tessera.PagePool);
        compare(settings.leftPadding, 0);
        compare(settings.rightPadding, 0);
        compare(settings.topPadding, 0);
        compare(settings.bottomPadding, 0);
        compare(settings.columnView.columnWidth, Tessera.Units.gridUnit * 13);
        compare(settings.title, "Settings");
        compare(settings.globalToolBar.style, Tessera.ApplicationHeaderStyle.ToolBar);
        compare(settings.globalToolBar.showNavigationButtons, Tessera.ApplicationHeaderStyle.NoNavigationButtons);

        const action = settings.actions[0];
        compare(action.pageStack, settings);
        compare(action.pagePool, settings._pool);
        compare(action.basePage, settings.initialPage);
        compare(action.checkable, false);

        const window = settings.applicationWindow();
        compare(window.pageStack, settings);
        compare(window.controlsVisible, true);
        compare(window.globalDrawer, null);
        compare(window.contextDrawer, null);
        compare(window.width, settings.width);
        compare(window.height, settings.height);
        compare(window.overlay, settings);
    }

    function test_firstSelection_data() {
        return [
            { tag: "no default page", defaultPage: "", index: 0, title: "General" },
            { tag: "named", defaultPage: "network", index: 2, title: "Network page" },
            { tag: "unknown", defaultPage: "nothing", index: 0, title: "General" }
        ];
    }

    function test_firstSelection(data) {
        const settings = makeSettings({ defaultPage: data.defaultPage });
        const list = actionList(settings);
        compare(settings.depth, 1);
        compare(settings.generalTriggers, 0);

        settings.width = Tessera.Units.gridUnit * 31;
        tryCompare(settings, "depth", 2);
        compare(list.currentIndex, data.index);
        compare(settings.currentItem.title, data.title);
        compare(settings.title, "Settings — " + data.title);
        compare(settings.globalToolBar.showNavigationButtons, Tessera.ApplicationHeaderStyle.ShowBackButton);

        // Only once.
        const triggers = settings.generalTriggers;
        settings.width = Tessera.Units.gridUnit * 40;
        settings.width = Tessera.Units.gridUnit * 35;
        compare(settings.generalTriggers, triggers);
        compare(settings.depth, 2);
    }

    function test_list() {
        const settings = makeSettings();
        const list = actionList(settings);
        compare(list.currentIndex, -1);
        compare(list.topMargin, Math.round(Tessera.Units.smallSpacing / 2));
        compare(list.count, 2);
        tryVerify(() => list.itemAtIndex(1) !== null);
        compare(list.itemAtIndex(0).text, "General");
        compare(list.itemAtIndex(1).text, "Network");

        const field = findItem(settings.initialPage.header, item => item instanceof Tessera.SearchField);
        field.text = "NETW";
        compare(list.count, 1);
        compare(list.itemAtIndex(0).text, "Network");
        field.text = "secret";
        compare(list.count, 0);
        field.text = "";
        compare(list.count, 2);

        // A click makes the row current and shows its page.
        mouseClick(list.itemAtIndex(0));
        compare(list.currentIndex, 0);
        verify(list.itemAtIndex(0).checked);
        verify(!list.itemAtIndex(1).checked);
        compare(settings.depth, 2);
        compare(settings.currentItem.title, "General");
        // Narrow: the page covers the list until the user goes back.
        settings.pop();
        mouseClick(list.itemAtIndex(1));
        compare(settings.depth, 2);
        compare(settings.currentItem.title, "Network page");
        verify(list.itemAtIndex(1).checked);
    }

    function test_lookups() {
        const settings = makeSettings();
        compare(settings.getActionByName("network"), settings.actions[2]);
        compare(settings.getActionByName("nothing"), undefined);
        compare(settings.indexOfAction(settings.actions[1]), 1);
        compare(settings.indexOfAction(settings), undefined);
    }

    function test_backRequested() {
        const settings = makeSettings();
        settings.width = Tessera.Units.gridUnit * 31;
        tryCompare(settings, "depth", 2);

        // Wide: both columns show, the row stays.
        verify(settings.wideMode);
        let event = { accepted: false };
        settings.backRequested(event);
        compare(event.accepted, false);
        compare(settings.depth, 2);

        settings.width = Tessera.Units.gridUnit * 20;
        verify(!settings.wideMode);
        event = { accepted: false };
        settings.backRequested(event);
        compare(event.accepted, true);
        compare(settings.depth, 1);

        event = { accepted: false };
        settings.backRequested(event);
        compare(event.accepted, false);
    }
}
