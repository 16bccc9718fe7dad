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
            if (name === "monthPathView" && !picker.showDays)
                continue;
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

    // Laid out as the application is: a right-to-left run mirrors the picker, its day grid and
    // its navigation icons, and a left-to-right run mirrors nothing.
    function test_layoutDirection() {
        const rightToLeft = Qt.application.layoutDirection === Qt.RightToLeft;
        const picker = createPicker({selectedDate: new Date(2026, 2, 15)});
        compare(picker.mirrored, rightToLeft);
        const days = cells(findChild(picker, "monthPathView"));
        const first = days[0].mapToItem(picker, 0, 0).x;
        const last = days[6].mapToItem(picker, 0, 0).x;
        compare(first > last, rightToLeft, "first cell of the week at " + first + ", last at " + last);
        compare(action(picker, "goPreviousAction").icon.name, rightToLeft ? "go-previous-rtl-symbolic" : "go-previous-view-symbolic");
        compare(action(picker, "goNextAction").icon.name, rightToLeft ? "go-next-rtl-symbolic" : "go-next-view-symbolic");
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

    // The delegate of a strip's row, when the strip has made it.
    function stripPage(strip, row) {
        for (let i = 0; i < strip.children.length; ++i) {
            const child = strip.children[i];
            if (child.index === row && child.item !== undefined)
                return child;
        }
        return null;
    }

    function pageCells(page) {
        const result = [];
        for (let i = 0; i < page.item.children.length; ++i) {
            const child = page.item.children[i];
            if (child.inScope !== undefined)
                result.push(child);
        }
        return result;
    }

    // A drag by most of the strip's height: up shows later pages, down earlier ones.
    function dragStrip(strip, direction) {
        const from = direction > 0 ? strip.height * 0.8 : strip.height * 0.2;
        mouseDrag(strip, strip.width / 2, from, 0, -direction * strip.height * 0.6);
    }

    // The year and month the selection takes on a strip's current page.
    function pageTarget(strip, page, selected) {
        const item = strip.currentItem;
        if (page === 0)
            return {year: item.firstDayOfMonth.getFullYear(), month: item.firstDayOfMonth.getMonth()};
        return {year: item.startDate.getFullYear() + (page === 2 ? 1 : 0), month: selected.getMonth()};
    }

    function test_flick_data() {
        const rows = [];
        for (const direction of [1, -1]) {
            const way = direction > 0 ? "forward" : "back to the front";
            rows.push({tag: "days " + way, strip: "monthPathView", page: 0, start: new Date(2026, 0, 31), direction: direction});
            rows.push({tag: "months " + way, strip: "yearPathView", page: 1, start: new Date(2028, 1, 29), direction: direction});
            rows.push({tag: "years " + way, strip: "decadePathView", page: 2, start: new Date(2026, 2, 15), direction: direction});
        }
        return rows;
    }

    // The user's drags write the selection on every page change: the page's year or month, the
    // day kept or, where the month is shorter, its last day. Back at the front, rows are added
    // there and startIndex grows by as many while the strip stays on its page.
    function test_flick(data) {
        const picker = createPicker({selectedDate: data.start});
        const pickedSpy = signalSpy.createObject(testCase, {target: picker, signalName: "datePicked"});
        findChild(picker, "pickerView").currentIndex = data.page;
        settle(picker);
        const strip = findChild(picker, data.strip);
        const index = strip.currentIndex;
        const count = strip.count;
        const startIndex = strip.startIndex;
        const changes = [];
        strip.currentIndexChanged.connect(() => {
            if (strip.currentItem)
                changes.push({target: pageTarget(strip, data.page, picker.selectedDate), selected: new Date(picker.selectedDate.getTime())});
        });
        if (data.direction > 0) {
            dragStrip(strip, 1);
            settle(picker);
            verify(strip.currentIndex > index, "moved from " + index + " to " + strip.currentIndex);
            compare(strip.count, count);
        } else {
            for (let i = 0; i < 10 && strip.count === count; ++i) {
                dragStrip(strip, -1);
                settle(picker);
            }
            compare(strip.count, count + 10);
            compare(strip.startIndex, startIndex + 10);
        }
        compare(pickedSpy.count, 0);
        verify(changes.length > 0);
        let day = data.start.getDate();
        for (const change of changes) {
            const target = change.target;
            day = Math.min(day, new Date(target.year, target.month + 1, 0).getDate());
            compare(change.selected.getFullYear(), target.year);
            compare(change.selected.getMonth(), target.month);
            compare(change.selected.getDate(), day);
        }
        // Every strip shows the selection.
        const selected = picker.selectedDate;
        compare(pageTarget(strip, data.page, selected).year, selected.getFullYear());
        const months = findChild(picker, "monthPathView");
        compare(months.currentItem.firstDayOfMonth.getFullYear(), selected.getFullYear());
        compare(months.currentItem.firstDayOfMonth.getMonth(), selected.getMonth());
        compare(findChild(picker, "yearPathView").currentItem.startDate.getFullYear(), selected.getFullYear());
        const decade = findChild(picker, "decadePathView").currentItem.startDate.getFullYear();
        verify(selected.getFullYear() >= decade + 1 && selected.getFullYear() <= decade + 10, selected + " on the page of " + decade);
    }

    function test_opacity() {
        const picker = createPicker({selectedDate: new Date(2026, 2, 20), minimumDate: new Date(2026, 2, 15)});
        for (const cell of cells(findChild(picker, "monthPathView"))) {
            const full = cell.sameMonth && cell.date >= new Date(2026, 2, 15);
            compare(cell.opacity, full ? 1 : 0.6, cell.date.toString());
        }
        action(picker, "yearsViewCheck").trigger();
        settle(picker);
        for (const cell of cells(findChild(picker, "decadePathView"))) {
            const year = cell.date.getFullYear();
            compare(cell.opacity, year >= 2020 && year <= 2029 ? 1 : 0.7, year);
        }
    }

    // An arrow key towards a cell before the minimum neither moves the focus nor the page.
    function test_arrowKeyOutOfScope() {
        const picker = createPicker({selectedDate: new Date(2026, 2, 20), minimumDate: new Date(2026, 2, 15)});
        const months = findChild(picker, "monthPathView");
        const first = cells(months).find(cell => cell.inScope);
        verify(sameDay(first.date, new Date(2026, 2, 15)));
        // The first cell in scope holds the page's focus.
        verify(first.focus);
        first.forceActiveFocus();
        keyClick(picker.mirrored ? Qt.Key_Right : Qt.Key_Left);
        verify(first.activeFocus);
        verify(sameDay(picker.selectedDate, new Date(2026, 2, 20)));
        compare(months.currentItem.firstDayOfMonth.getMonth(), 2);
    }

    // Only the cells of the shown page of the shown strip are accessible.
    function test_accessibilityHidden() {
        const picker = createPicker({selectedDate: new Date(2026, 2, 15)});
        const view = findChild(picker, "pickerView");
        const strips = [findChild(picker, "monthPathView"), findChild(picker, "yearPathView"), findChild(picker, "decadePathView")];
        for (let shown = 0; shown < 3; ++shown) {
            view.currentIndex = shown;
            settle(picker);
            for (let s = 0; s < 3; ++s) {
                const strip = strips[s];
                for (const row of [strip.currentIndex - 1, strip.currentIndex, strip.currentIndex + 1]) {
                    const page = stripPage(strip, row);
                    verify(page && page.item, strip.objectName + " row " + row);
                    if (s === 0)
                        tryVerify(() => pageCells(page).length === 42);
                    const hidden = !(s === shown && row === strip.currentIndex);
                    for (const cell of pageCells(page))
                        compare(cell.Accessible.ignored, hidden, strip.objectName + " row " + row + " shown " + shown);
                }
            }
        }
        // The week day names are never read out.
        const labels = Array.from(stripPage(strips[0], strips[0].currentIndex).item.children).filter(child => child.text !== undefined && child.inScope === undefined);
        compare(labels.length, 7);
        for (const label of labels)
            verify(label.Accessible.ignored);
    }

    // Each date segment is read through its dial, not as a button of its own.
    function test_segmentsBehindDials() {
        const picker = createPicker({selectedDate: new Date(2026, 2, 15)});
        const segments = Array.from(findChild(picker, "dateSegmentedButton").children).filter(child => child.action !== undefined);
        compare(segments.length, 3);
        for (const segment of segments) {
            verify(segment.Accessible.ignored, segment.action.objectName);
            const dials = Array.from(segment.children).filter(child => child.stepSize !== undefined);
            compare(dials.length, 1);
            compare(dials[0].Accessible.role, Accessible.Dial);
            verify(!dials[0].Accessible.ignored);
        }
        for (const button of Array.from(findChild(picker, "navigationButtons").children).filter(child => child.action !== undefined))
            verify(!button.Accessible.ignored, button.action.objectName);
    }

    function test_showDays() {
        const picker = createPicker({selectedDate: new Date(2026, 2, 15)});
        const view = findChild(picker, "pickerView");
        compare(view.currentIndex, 0);
        picker.showDays = false;
        compare(view.currentIndex, 1);
        const months = findChild(picker, "monthPathView");
        tryCompare(months.currentItem, "item", null);
        // A month cell selects its 1st and stays on the month page.
        settle(picker);
        mouseClick(cells(findChild(picker, "yearPathView"))[6]);
        verify(sameDay(picker.selectedDate, new Date(2026, 6, 1)));
        compare(view.currentIndex, 1);
        // Created without days, it starts on the month page.
        const other = createTemporaryObject(pickerComponent, testCase, {selectedDate: new Date(2026, 2, 15), showDays: false});
        compare(findChild(other, "pickerView").currentIndex, 1);
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
