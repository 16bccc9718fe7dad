import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.components.templates as Templates
import "qrc:/qt/qml/org/noven/vantile/components/templates/private" as TemplatesPrivate

TestCase {
    id: testCase

    name: "RadioSelectorTemplate"
    width: 600
    height: 200
    visible: true
    when: windowShown

    property bool touchInputBefore

    function initTestCase() {
        touchInputBefore = Tessera.Settings.hasTransientTouchInput;
    }

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        Tessera.Settings.hasTransientTouchInput = touchInputBefore;
    }

    QQC2.Action { id: day; text: "Day" }
    QQC2.Action { id: week; text: "Week, a long one" }
    QQC2.Action { id: month; text: "Month" }
    Tessera.Action { id: hidden; text: "Hidden"; visible: false }
    Tessera.Action { id: shown; text: "Shown" }

    Component {
        id: selectorComponent

        Templates.RadioSelector {
            id: radioSelector
            spacing: 4
            _delegate: TemplatesPrivate.RadioSelectorButton {
                selector: radioSelector
                padding: 2
                // Whole pixels, so that layout rounding does not blur the sizes.
                contentItem: Item {
                    implicitWidth: 10 * (parent as T.AbstractButton).text.length
                    implicitHeight: 20
                }
            }
        }
    }

    Component {
        id: layoutComponent

        RowLayout {
            property alias selector: radioSelector
            width: 600
            Templates.RadioSelector {
                id: radioSelector
                _delegate: TemplatesPrivate.RadioSelectorButton {
                    selector: radioSelector
                    contentItem: Item {
                        implicitWidth: 10 * (parent as T.AbstractButton).text.length
                        implicitHeight: 20
                    }
                }
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // Qt 6.4 mangles a list handed over as an initial property, so the list is assigned after.
    function createSelector(actions) {
        const selector = createTemporaryObject(selectorComponent, testCase);
        verify(selector);
        if (actions) {
            selector.actions = actions;
        }
        return selector;
    }

    function buttons(selector) {
        return Array.prototype.filter.call(selector.contentItem.children, child => child instanceof T.AbstractButton);
    }

    function checkedStates(selector) {
        return buttons(selector).map(button => button.checked);
    }

    function test_withoutActions() {
        const selector = createSelector();
        compare(selector.selectedIndex, -1);
        compare(buttons(selector).length, 0);
        compare(selector._checkedButton, null);
    }

    function test_firstSelectedByDefault() {
        const selector = createSelector([day, week, month]);
        compare(selector.selectedIndex, 0);
        const options = buttons(selector);
        compare(options.length, 3);
        compare(checkedStates(selector), [true, false, false]);
        compare(selector._checkedButton, options[0]);
        for (let i = 0; i < 3; ++i) {
            compare(options[i].index, i);
            compare(options[i].selector, selector);
            verify(options[i].checkable);
            compare(options[i].Accessible.role, Accessible.RadioButton);
        }
        compare(options[1].modelData, week);
        compare(options[1].action, week);
        compare(options[1].text, week.text);
    }

    function test_assignedIndex_data() {
        return [
            { tag: "third", index: 2, checked: [false, false, true] },
            { tag: "first", index: 0, checked: [true, false, false] },
            { tag: "past the end", index: 5, checked: [false, false, false] },
            { tag: "none", index: -1, checked: [false, false, false] },
        ];
    }

    function test_assignedIndex(data) {
        const selector = createSelector([day, week, month]);
        selector.selectedIndex = 1;
        selector.selectedIndex = data.index;
        compare(selector.selectedIndex, data.index);
        compare(checkedStates(selector), data.checked);
        const expected = data.checked.indexOf(true);
        compare(selector._checkedButton, expected >= 0 ? buttons(selector)[expected] : null);
    }

    function test_click() {
        const selector = createSelector([day, week, month]);
        const triggered = createTemporaryObject(spyComponent, testCase, { target: month, signalName: "triggered" });
        const options = buttons(selector);
        tryVerify(() => options[2].x > 0 && options[2].width > 0);

        mouseClick(options[2]);
        compare(selector.selectedIndex, 2);
        compare(checkedStates(selector), [false, false, true]);
        compare(selector._checkedButton, options[2]);
        compare(triggered.count, 1);

        // Clicking the selected option again keeps it.
        mouseClick(options[2]);
        compare(selector.selectedIndex, 2);
        compare(checkedStates(selector), [false, false, true]);

        mouseClick(options[0]);
        compare(selector.selectedIndex, 0);
        compare(checkedStates(selector), [true, false, false]);
    }

    function test_hiddenAction() {
        const selector = createSelector([shown, hidden, day]);
        const options = buttons(selector);
        compare(options.length, 3);
        verify(options[0].visible);
        verify(!options[1].visible);
        verify(options[2].visible);
        compare(options[1].index, 1);

        selector.selectedIndex = 1;
        verify(options[1].checked);
        compare(selector._checkedButton, options[1]);

        hidden.visible = true;
        verify(options[1].visible);
        hidden.visible = false;
    }

    function test_indexFollowsActionsUntilAssigned() {
        const selector = createSelector();
        compare(selector.selectedIndex, -1);
        selector.actions = [day, week];
        compare(selector.selectedIndex, 0);
        compare(checkedStates(selector), [true, false]);

        selector.selectedIndex = 1;
        selector.actions = [month, day, week];
        compare(selector.selectedIndex, 1);
        // New buttons take their state from the index as they are created.
        compare(checkedStates(selector), [false, true, false]);
        compare(selector._checkedButton, buttons(selector)[1]);
        selector.actions = [];
        compare(selector.selectedIndex, 1);
        tryCompare(selector, "_checkedButton", null);
    }

    function test_noHoverUnderTouchInput() {
        const selector = createSelector([day]);
        const option = buttons(selector)[0];
        Tessera.Settings.hasTransientTouchInput = true;
        verify(!option.hoverEnabled);
        Tessera.Settings.hasTransientTouchInput = false;
        verify(option.hoverEnabled);
    }

    function test_implicitSize() {
        const selector = createSelector([day, week, month]);
        selector.padding = 5;
        const options = buttons(selector);
        tryVerify(() => selector.contentItem.implicitWidth > 0);
        let sum = 0;
        for (const option of options) {
            // Each option follows the same rule: content 2 px padded on each side.
            compare(option.implicitWidth, option.contentItem.implicitWidth + 4);
            compare(option.Layout.minimumWidth, option.implicitWidth);
            sum += option.implicitWidth;
        }
        tryCompare(selector.contentItem, "implicitWidth", sum + 2 * 4);
        compare(selector.implicitWidth, sum + 2 * 4 + 10);
        compare(selector.Layout.minimumWidth, selector.implicitWidth);

        // A background larger than the content wins.
        selector.background = createTemporaryObject(spacerComponent, testCase, { implicitWidth: 2000, implicitHeight: 300 });
        compare(selector.implicitWidth, 2000);
        compare(selector.implicitHeight, 300);
        selector.topInset = 10;
        compare(selector.implicitHeight, 310);
    }

    Component {
        id: spacerComponent
        Item {}
    }

    function test_consistentWidth() {
        const layout = createTemporaryObject(layoutComponent, testCase);
        const selector = layout.selector;
        selector.actions = [day, week, month];
        const options = buttons(selector);
        tryVerify(() => options[2].width > 0);
        verify(options[0].implicitWidth < options[1].implicitWidth);
        // Unequal options share nothing and the selector takes only what it needs.
        compare(selector.Layout.fillWidth, false);
        tryVerify(() => selector.width < 600);
        compare(options[0].width, options[0].implicitWidth);

        selector.consistentWidth = true;
        compare(selector.Layout.fillWidth, true);
        tryCompare(selector, "width", 600);
        tryVerify(() => Math.abs(options[0].width - options[1].width) < 1 && Math.abs(options[1].width - options[2].width) < 1);
        verify(options[0].width >= options[1].implicitWidth);

        selector.consistentWidth = false;
        tryVerify(() => selector.width < 600);
        tryCompare(options[0], "width", options[0].implicitWidth);
    }

    function test_consistentWidthImplicit() {
        const selector = createSelector([day, week, month]);
        selector.consistentWidth = true;
        const widest = buttons(selector)[1].implicitWidth;
        // The row asks for as many widest cells as there are options.
        tryCompare(selector.contentItem, "implicitWidth", 3 * widest + 2 * 4);
    }
}
