import QtQuick
import QtTest
import org.noven.vantile.dateandtime

TestCase {
    id: testCase

    name: "DatePicker"
    width: 500
    height: 600
    visible: true
    when: windowShown

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: pickerComponent
        DatePicker {
            width: 400
            height: 500
        }
    }

    function findChild(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        const children = item.children;
        for (let i = 0; i < children.length; ++i) {
            const found = findChild(children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    function cells(strip) {
        const page = strip.currentItem.item;
        const result = [];
        for (let i = 0; i < page.children.length; ++i) {
            const child = page.children[i];
            if (child.inScope !== undefined)
                result.push(child);
        }
        return result;
    }

    // Waits until no strip moves towards its current page any more.
    function settle(picker) {
        const pages = findChild(picker, "pickerView");
        tryVerify(() => Math.abs(pages.contentItem.contentX - pages.currentIndex * pages.contentItem.width) < 1);
        for (const name of ["monthPathView", "yearPathView", "decadePathView"]) {
            const strip = findChild(picker, name);
            tryVerify(() => !strip.moving && strip.currentItem && strip.currentItem.item && Math.abs(strip.currentItem.y) < 1);
            waitForItemPolished(strip.currentItem.item);
        }
    }

    function createPicker(properties) {
        const picker = createTemporaryObject(pickerComponent, testCase, properties);
        verify(picker);
        const strip = findChild(picker, "monthPathView");
        tryVerify(() => strip.currentItem && strip.currentItem.item && cells(strip).length === 42);
        settle(picker);
        return picker;
    }

    function action(picker, name) {
        for (const group of ["dateSegmentedButton", "navigationButtons"]) {
            const actions = findChild(picker, group).actions;
            for (let i = 0; i < actions.length; ++i) {
                if (actions[i].objectName === name)
                    return actions[i];
            }
        }
        return null;
    }

    function sameDay(a, b) {
        return a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth() && a.getDate() === b.getDate();
    }

    function test_pagesOfSelection() {
        const picker = createPicker({selectedDate: new Date(2026, 2, 15)});
        const months = findChild(picker, "monthPathView");
        compare(months.currentItem.firstDayOfMonth.getMonth(), 2);
        compare(months.currentItem.firstDayOfMonth.getFullYear(), 2026);
        compare(findChild(picker, "yearPathView").currentItem.startDate.getFullYear(), 2026);
        compare(findChild(picker, "decadePathView").currentItem.startDate.getFullYear(), 2019);
        const checked = cells(months).filter(cell => cell.checked);
        compare(checked.length, 1);
        verify(sameDay(checked[0].date, new Date(2026, 2, 15)));
    }

    function test_stepping_data() {
        return [
            {tag: "next month clamps", start: new Date(2026, 0, 31), step: "nextMonth", expected: new Date(2026, 1, 28)},
            {tag: "next year from 29 February", start: new Date(2028, 1, 29), step: "nextYear", expected: new Date(2029, 1, 28)},
            {tag: "previous month", start: new Date(2026, 2, 15), step: "prevMonth", expected: new Date(2026, 1, 15)},
            {tag: "previous decade", start: new Date(2026, 2, 15), step: "prevDecade", expected: new Date(2016, 2, 15)},
            {tag: "previous month to the minimum", start: new Date(2026, 2, 15), step: "prevMonth",
                minimum: new Date(2026, 2, 1), expected: new Date(2026, 2, 1)},
            {tag: "next year to the maximum", start: new Date(2026, 2, 15), step: "nextYear",
                maximum: new Date(2026, 11, 1), expected: new Date(2026, 11, 1)},
            {tag: "a bound at the epoch is a bound", start: new Date(1970, 0, 20), step: "prevMonth",
                minimum: new Date(0), expected: new Date(0)},
        ];
    }

    function test_stepping(data) {
        const properties = {selectedDate: data.start};
        if (data.minimum)
            properties.minimumDate = data.minimum;
        if (data.maximum)
            properties.maximumDate = data.maximum;
        const picker = createPicker(properties);
        picker[data.step]();
        verify(sameDay(picker.selectedDate, data.expected), picker.selectedDate.toString());
        const months = findChild(picker, "monthPathView");
        compare(months.currentItem.firstDayOfMonth.getMonth(), data.expected.getMonth());
        compare(months.currentItem.firstDayOfMonth.getFullYear(), data.expected.getFullYear());
    }

    function test_bounds() {
        const picker = createPicker({selectedDate: new Date(2026, 2, 20), minimumDate: new Date(2026, 2, 15)});
        const days = cells(findChild(picker, "monthPathView"));
        for (const cell of days) {
            const before = cell.date < new Date(2026, 2, 15);
            compare(cell.enabled, !before, cell.date.toString());
            compare(cell.focusPolicy, before ? Qt.NoFocus : Qt.TabFocus);
        }
        action(picker, "monthAction").trigger();
        const years = findChild(picker, "yearPathView");
        tryVerify(() => years.currentItem && years.currentItem.item);
        const months = cells(years);
        compare(months[0].enabled, false);
        compare(months[1].enabled, false);
        compare(months[2].enabled, true);
        action(picker, "yearsViewCheck").trigger();
        const decades = findChild(picker, "decadePathView");
        const yearCells = cells(decades);
        const cell2025 = yearCells.find(cell => cell.date.getFullYear() === 2025);
        const cell2026 = yearCells.find(cell => cell.date.getFullYear() === 2026);
        compare(cell2025.enabled, false);
        compare(cell2026.enabled, true);
    }

    function test_clicks() {
        const picker = createPicker({selectedDate: new Date(2026, 2, 15)});
        const pickedSpy = signalSpy.createObject(testCase, {target: picker, signalName: "datePicked"});
        const months = findChild(picker, "monthPathView");
        // A dimmed day of the previous month.
        const dimmed = cells(months)[0];
        verify(!dimmed.sameMonth);
        verify(!dimmed.background.visible);
        const dimmedDate = dimmed.date;
        mouseClick(dimmed);
        verify(sameDay(picker.selectedDate, dimmedDate));
        compare(pickedSpy.count, 1);
        compare(months.currentItem.firstDayOfMonth.getMonth(), dimmedDate.getMonth());

        // A month cell selects its 1st and shows the day page.
        const view = findChild(picker, "pickerView");
        action(picker, "monthAction").trigger();
        compare(view.currentIndex, 1);
        const years = findChild(picker, "yearPathView");
        tryVerify(() => years.currentItem && years.currentItem.item);
        settle(picker);
        mouseClick(cells(years)[6]);
        verify(sameDay(picker.selectedDate, new Date(2026, 6, 1)));
        compare(view.currentIndex, 0);

        // The first year of a decade page selects that year and shows the month page.
        action(picker, "yearsViewCheck").trigger();
        const decades = findChild(picker, "decadePathView");
        settle(picker);
        const first = cells(decades)[0];
        compare(first.date.getFullYear(), 2019);
        mouseClick(first);
        compare(picker.selectedDate.getFullYear(), 2019);
        compare(view.currentIndex, 1);
        compare(pickedSpy.count, 3);
    }

    function test_jumpToToday() {
        const picker = createPicker({selectedDate: new Date(1950, 4, 3)});
        action(picker, "goTodayAction").trigger();
        const today = new Date();
        verify(sameDay(picker.selectedDate, today));
        const months = findChild(picker, "monthPathView");
        compare(months.currentItem.firstDayOfMonth.getMonth(), today.getMonth());
        compare(months.currentItem.firstDayOfMonth.getFullYear(), today.getFullYear());
        compare(findChild(picker, "yearPathView").currentItem.startDate.getFullYear(), today.getFullYear());
        const decade = findChild(picker, "decadePathView").currentItem.startDate.getFullYear();
        verify(today.getFullYear() >= decade + 1 && today.getFullYear() <= decade + 10);
    }

    function test_maximumEndsMonthStrip() {
        const picker = createPicker({selectedDate: new Date(2026, 2, 15), maximumDate: new Date(2026, 4, 20)});
        const months = findChild(picker, "monthPathView");
        verify(sameDay(picker.selectedDate, new Date(2026, 2, 15)));
        compare(months.currentItem.firstDayOfMonth.getMonth(), 2);
        picker.nextMonth();
        picker.nextMonth();
        verify(sameDay(picker.selectedDate, new Date(2026, 4, 15)), picker.selectedDate.toString());
        compare(months.currentItem.firstDayOfMonth.getMonth(), 4);
    }

    function test_stripExtends() {
        const picker = createPicker({selectedDate: new Date(2026, 2, 15)});
        const months = findChild(picker, "monthPathView");
        const count = months.count;
        months.currentIndex = count - 2;
        compare(months.count, count + 10);
        compare(picker.selectedDate.getDate(), 15);
        months.currentIndex = 1;
        compare(months.count, count + 20);
    }

    function test_arrowKeys() {
        const picker = createPicker({selectedDate: new Date(2026, 2, 15)});
        const months = findChild(picker, "monthPathView");
        const days = cells(months);
        const mirrored = picker.mirrored;
        days[10].forceActiveFocus();
        keyClick(mirrored ? Qt.Key_Left : Qt.Key_Right);
        verify(days[11].activeFocus);
        days[41].forceActiveFocus();
        keyClick(mirrored ? Qt.Key_Left : Qt.Key_Right);
        compare(picker.selectedDate.getMonth(), 3);
        const april = cells(months);
        april[0].forceActiveFocus();
        keyClick(mirrored ? Qt.Key_Right : Qt.Key_Left);
        compare(picker.selectedDate.getMonth(), 2);
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
