import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.components as Components
import org.noven.vantile.formcard

TestCase {
    id: testCase

    name: "FormRadioSelectorDelegate"
    width: 600
    height: 300
    visible: true
    when: windowShown

    function init() {
        failOnWarning(/.?/);
    }

    QQC2.Action { id: day; text: "Day" }
    QQC2.Action { id: week; text: "Week" }
    QQC2.Action { id: month; text: "Month"; icon.name: "view-calendar-month" }

    Component {
        id: rowComponent
        FormRadioSelectorDelegate {
            width: 500
            actions: [day, week, month]
        }
    }

    Component {
        id: emptyRowComponent
        FormRadioSelectorDelegate {
            width: 500
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // A row between two buttons, for the Tab order.
    Component {
        id: tabOrderComponent
        Column {
            property alias before: before
            property alias row: row
            property alias after: after
            width: 500

            QQC2.Button { id: before; text: "Before" }
            FormRadioSelectorDelegate {
                id: row
                width: 500
                actions: [day, week, month]
            }
            QQC2.Button { id: after; text: "After" }
        }
    }

    function options(row) {
        return Array.prototype.filter.call(row.contentItem.contentItem.children, child => child instanceof T.AbstractButton);
    }

    function test_structure() {
        const row = createTemporaryObject(rowComponent, testCase);
        verify(row instanceof AbstractFormDelegate);
        verify(row.contentItem instanceof Components.RadioSelector);
        compare(row.topPadding, Tessera.Units.largeSpacing);
        compare(row.bottomPadding, Tessera.Units.largeSpacing);
        compare(row.leftPadding, FormCardUnits.horizontalPadding);
        compare(row.rightPadding, FormCardUnits.horizontalPadding);
        compare(row.background, null);
        compare(row.contentItem.width, row.availableWidth);
        compare(row.implicitHeight, row.contentItem.implicitHeight + 2 * Tessera.Units.largeSpacing);
    }

    function test_aliases() {
        const row = createTemporaryObject(rowComponent, testCase);
        const selector = row.contentItem;
        compare(selector.actions.length, 3);
        compare(row.selectedIndex, 0);
        row.selectedIndex = 2;
        compare(selector.selectedIndex, 2);
        verify(!selector.consistentWidth);
        row.consistentWidth = true;
        verify(selector.consistentWidth);
        row.actions = [day];
        compare(selector.actions.length, 1);
        compare(options(row).length, 1);
    }

    function test_optionPress() {
        const row = createTemporaryObject(rowComponent, testCase);
        const triggered = createTemporaryObject(spyComponent, testCase, { target: week, signalName: "triggered" });
        const buttons = options(row);
        compare(buttons.length, 3);
        mouseClick(buttons[1]);
        compare(row.selectedIndex, 1);
        compare(triggered.count, 1);
        verify(buttons[1].checked);
    }

    function test_noActions() {
        const row = createTemporaryObject(emptyRowComponent, testCase);
        compare(row.selectedIndex, -1);
        compare(options(row).length, 0);
        compare(row.implicitHeight, row.contentItem.implicitHeight + 2 * Tessera.Units.largeSpacing);
        mouseMove(row, row.width / 2, row.height / 2);
        compare(row.background, null);
    }

    // Every Tab stop is an option: the row itself takes no focus.
    function test_tabStops() {
        const holder = createTemporaryObject(tabOrderComponent, testCase);
        const buttons = options(holder.row);
        holder.before.forceActiveFocus(Qt.TabFocusReason);
        const expected = buttons.concat([holder.after]);
        for (const stop of expected) {
            keyClick(Qt.Key_Tab);
            compare(testCase.Window.activeFocusItem, stop);
        }
        compare(holder.row.focusPolicy, Qt.NoFocus);
    }
}
