import QtQuick
import QtQuick.Controls
import QtTest
import org.noven.vantile.dateandtime

// The pickers and popups in a time zone whose summer time starts at midnight, set by the run
// (TZ): that day has no 00:00, and a date made or moved at midnight must not slip into the day
// before. Havana skips the midnights of 8 March 2026 and 1 April 2001, Santiago that of
// 6 September 2026, Beirut 29 March 2026 and 28 March 2027, Cairo 24 April 2026, Asunción
// 1 October 2023 and São Paulo 4 November 2018: each of those days begins at 01:00.
ZoneTestCase {
    id: testCase

    name: "SkippedMidnight"

    // The days the suite looks at; those of them that have no midnight here are the ones
    // that show the fault.
    readonly property var days: [
        {year: 2026, month: 2, day: 8},
        {year: 2026, month: 8, day: 6},
        {year: 2001, month: 3, day: 1},
        {year: 2026, month: 2, day: 29},
        {year: 2027, month: 2, day: 28},
        {year: 2026, month: 3, day: 24},
        {year: 2023, month: 9, day: 1},
        {year: 2018, month: 10, day: 4},
    ]

    function hasNoMidnight(day) {
        const midnight = new Date(day.year, day.month, day.day);
        return midnight.getDate() !== day.day || midnight.getHours() !== 0 || midnight.getMinutes() !== 0;
    }

    // The days of the list without a midnight in this run's zone, and the one the steps go to
    // and from: one that every month has, and not a 1st where the zone has another.
    function skippedDays() {
        return days.filter(hasNoMidnight);
    }

    function skippedDay() {
        const skipped = skippedDays().filter(day => day.day <= 28);
        return skipped.find(day => day.day !== 1) ?? skipped[0];
    }

    // A run in a zone that has a day without midnight; otherwise the suite shows nothing.
    function test_zoneSkipsAMidnight() {
        verify(skippedDay(), "no day of the list lacks its midnight here: " + new Date(2026, 2, 8).toString());
    }

    function test_step_data() {
        const rows = [];
        for (const [tag, page, months, actionName] of [
                ["Go Next, day page", 0, -1, "goNextAction"],
                ["Go Previous, day page", 0, 1, "goPreviousAction"],
                ["Go Next, month page", 1, -12, "goNextAction"],
                ["Go Previous, month page", 1, 12, "goPreviousAction"],
                ["Go Next, year page", 2, -120, "goNextAction"],
                ["Go Previous, year page", 2, 120, "goPreviousAction"]]) {
            rows.push({tag: tag + ", from midnight", page: page, months: months, action: actionName, hours: 0, minutes: 0});
            rows.push({tag: tag + ", from 00:30", page: page, months: months, action: actionName, hours: 0, minutes: 30});
            rows.push({tag: tag + ", from 10:15", page: page, months: months, action: actionName, hours: 10, minutes: 15});
        }
        return rows;
    }

    // A step onto the day without midnight lands on it: at its start from a start of day or a
    // time it does not have, at the same time of day otherwise.
    function test_step(data) {
        const day = skippedDay();
        verify(day);
        const from = moved(day, data.months);
        const start = new Date(from.year, from.month, from.day, data.hours, data.minutes);
        verify(isOn(start, from), dayText(start));
        const picker = createPicker({selectedDate: start});
        findChild(picker, "pickerView").currentIndex = data.page;
        settle(picker);
        action(picker, data.action).trigger();
        verify(isOn(picker.selectedDate, day), dayText(picker.selectedDate));
        if (data.hours === 10)
            compare(picker.selectedDate.getHours(), 10);
        else
            verify(isStartOfDay(picker.selectedDate), dayText(picker.selectedDate));
        compare(picker.day, day.day);
        compare(picker.month, day.month);
        findChild(picker, "pickerView").currentIndex = 0;
        settle(picker);
        verifyPagesShow(picker, day);
    }

    function test_stepFromFirstInstant_data() {
        return [
            {tag: "Go Next, day page", page: 0, months: 1, action: "goNextAction"},
            {tag: "Go Previous, day page", page: 0, months: -1, action: "goPreviousAction"},
            {tag: "Go Next, month page", page: 1, months: 12, action: "goNextAction"},
            {tag: "Go Previous, month page", page: 1, months: -12, action: "goPreviousAction"},
            {tag: "Go Next, year page", page: 2, months: 120, action: "goNextAction"},
            {tag: "Go Previous, year page", page: 2, months: -120, action: "goPreviousAction"},
        ];
    }

    // 01:00 given to the picker on the day that begins then is a time, not the start of a day:
    // a step keeps 01:00 on the other day, which has it, and does not make it midnight.
    function test_stepFromFirstInstant(data) {
        const day = skippedDay();
        const start = new Date(day.year, day.month, day.day, 1, 0);
        verify(isOn(start, day) && isStartOfDay(start), dayText(start));
        const picker = createPicker({selectedDate: start});
        findChild(picker, "pickerView").currentIndex = data.page;
        settle(picker);
        action(picker, data.action).trigger();
        const target = moved(day, data.months);
        verify(isOn(picker.selectedDate, target), dayText(picker.selectedDate));
        compare(picker.selectedDate.getHours(), 1, dayText(picker.selectedDate));
        compare(picker.selectedDate.getMinutes(), 0);
    }

    // The same through the date popup: Go Next, then Select, hands 01:00 of the next month.
    function test_datePopupFromFirstInstant() {
        const day = skippedDay();
        const popup = openPopup(datePopupComponent, {value: new Date(day.year, day.month, day.day, 1, 0)});
        const picker = popup.contentItem;
        settle(picker);
        action(picker, "goNextAction").trigger();
        mouseClick(findChild(popup.footer, "selectButton"));
        verify(isOn(popup.value, moved(day, 1)), dayText(popup.value));
        compare(popup.value.getHours(), 1, dayText(popup.value));
        tryCompare(popup, "visible", false);
    }

    // The day's cell holds the start of its day; a click selects it, and steps from there land on
    // the start of the other days, midnight where they have one.
    function test_clickSkippedDay() {
        const day = skippedDay();
        const picker = createPicker({selectedDate: new Date(day.year, day.month, 15)});
        const months = findChild(picker, "monthPathView");
        const cell = cells(months).find(cell => cell.sameMonth && cell.date.getDate() === day.day);
        verify(isOn(cell.date, day), dayText(cell.date));
        verify(isStartOfDay(cell.date), dayText(cell.date));
        compare(cell.text, String(day.day));
        mouseClick(cell);
        verify(isOn(picker.selectedDate, day), dayText(picker.selectedDate));
        verifyPagesShow(picker, day);

        action(picker, "goPreviousAction").trigger();
        const before = moved(day, -1);
        verify(isOn(picker.selectedDate, before), dayText(picker.selectedDate));
        compare(picker.selectedDate.getHours(), 0);
        compare(picker.selectedDate.getMinutes(), 0);
        action(picker, "goNextAction").trigger();
        verify(isOn(picker.selectedDate, day), dayText(picker.selectedDate));
        verify(isStartOfDay(picker.selectedDate), dayText(picker.selectedDate));
    }

    // The reported path: a click on the same day a month before, then Go Next.
    function test_clickThenGoNext() {
        const day = skippedDay();
        const before = moved(day, -1);
        const picker = createPicker({selectedDate: new Date(before.year, before.month, 20)});
        const months = findChild(picker, "monthPathView");
        const cell = cells(months).find(cell => cell.sameMonth && cell.date.getDate() === before.day);
        mouseClick(cell);
        verify(isOn(picker.selectedDate, before), dayText(picker.selectedDate));
        action(picker, "goNextAction").trigger();
        verify(isOn(picker.selectedDate, day), dayText(picker.selectedDate));
        verify(isStartOfDay(picker.selectedDate), dayText(picker.selectedDate));
        verifyPagesShow(picker, day);
    }

    function test_monthPage_data() {
        return days.map(day => ({tag: day.year + "-" + (day.month + 1) + "-" + day.day, day: day}));
    }

    // The months of the day's year: each cell the 1st of its own month at the start of that day;
    // a click selects that 1st and shows its month.
    function test_monthPage(data) {
        const day = data.day;
        const picker = createPicker({selectedDate: new Date(day.year, day.month, 15, 12)});
        const view = findChild(picker, "pickerView");
        action(picker, "monthAction").trigger();
        settle(picker);
        const monthCells = cells(findChild(picker, "yearPathView"));
        compare(monthCells.length, 12);
        for (let i = 0; i < 12; ++i) {
            const cell = monthCells[i];
            verify(isOn(cell.date, {year: day.year, month: i, day: 1}), dayText(cell.date));
            verify(isStartOfDay(cell.date), dayText(cell.date));
            compare(cell.text, Qt.locale().standaloneMonthName(i));
            compare(cell.checked, i === day.month, i);
        }
        mouseClick(monthCells[day.month]);
        const first = {year: day.year, month: day.month, day: 1};
        verify(isOn(picker.selectedDate, first), dayText(picker.selectedDate));
        compare(view.currentIndex, 0);
        settle(picker);
        verifyPagesShow(picker, first);
    }

    // The years of the day's decade, each 1 January of its year.
    function test_yearPage() {
        const day = skippedDay();
        const picker = createPicker({selectedDate: new Date(day.year, day.month, 15, 12)});
        action(picker, "yearsViewCheck").trigger();
        settle(picker);
        const strip = findChild(picker, "decadePathView");
        const first = strip.currentItem.startDate.getFullYear();
        const yearCells = cells(strip);
        compare(yearCells.length, 12);
        for (let i = 0; i < 12; ++i) {
            verify(isOn(yearCells[i].date, {year: first + i, month: 0, day: 1}), dayText(yearCells[i].date));
            compare(yearCells[i].checked, first + i === day.year);
        }
    }

    // A drag of the day or month page writes each page's month or year into the selection,
    // keeping the day.
    function test_flick_data() {
        return [
            {tag: "days", strip: "monthPathView", page: 0, months: -1},
            {tag: "months", strip: "yearPathView", page: 1, months: -12},
        ];
    }

    function test_flick(data) {
        const day = skippedDay();
        const from = moved(day, data.months);
        const picker = createPicker({selectedDate: new Date(from.year, from.month, from.day)});
        findChild(picker, "pickerView").currentIndex = data.page;
        settle(picker);
        const strip = findChild(picker, data.strip);
        const index = strip.currentIndex;
        const changes = [];
        strip.currentIndexChanged.connect(() => {
            if (!strip.currentItem)
                return;
            const page = data.page === 0 ? strip.currentItem.firstDayOfMonth : strip.currentItem.startDate;
            changes.push({year: page.getFullYear(), month: data.page === 0 ? page.getMonth() : from.month,
                          selected: new Date(picker.selectedDate.getTime())});
        });
        mouseDrag(strip, strip.width / 2, strip.height * 0.8, 0, -strip.height * 0.6);
        settle(picker);
        verify(strip.currentIndex > index, "moved from " + index + " to " + strip.currentIndex);
        verify(changes.length > 0);
        for (const change of changes)
            verify(isOn(change.selected, {year: change.year, month: change.month, day: day.day}), dayText(change.selected));
    }

    // The day dial of the heading, as assistive tools write it.
    function test_dayDial() {
        const day = skippedDay();
        const picker = createPicker({selectedDate: new Date(day.year, day.month, day.day + 1)});
        const dial = dayDial(picker);
        dial.value = day.day;
        verify(isOn(picker.selectedDate, day), dayText(picker.selectedDate));
        verify(isStartOfDay(picker.selectedDate), dayText(picker.selectedDate));
    }

    // Go Next in the date popup, then Select, hands the day without midnight to the caller.
    function test_datePopupSelect() {
        const day = skippedDay();
        const before = moved(day, -1);
        const popup = openPopup(datePopupComponent, {value: new Date(before.year, before.month, before.day)});
        const picker = popup.contentItem;
        settle(picker);
        action(picker, "goNextAction").trigger();
        mouseClick(findChild(popup.footer, "selectButton"));
        verify(isOn(popup.value, day), dayText(popup.value));
        verify(isStartOfDay(popup.value), dayText(popup.value));
        tryCompare(popup, "visible", false);
    }

    // With autoAccept a click on the day hands it over at once.
    function test_datePopupClick() {
        const day = skippedDay();
        const popup = openPopup(datePopupComponent, {value: new Date(day.year, day.month, 20), autoAccept: true});
        const picker = popup.contentItem;
        settle(picker);
        const cell = cells(findChild(picker, "monthPathView")).find(cell => cell.sameMonth && cell.date.getDate() === day.day);
        mouseClick(cell);
        verify(isOn(popup.value, day), dayText(popup.value));
        verify(isStartOfDay(popup.value), dayText(popup.value));
    }

    function test_timePopup_data() {
        return [
            {tag: "00:00", hours: 0, minutes: 0},
            {tag: "00:30", hours: 0, minutes: 30},
            {tag: "09:45", hours: 9, minutes: 45},
        ];
    }

    // A time the day does not have becomes the start of the day, not a time the day before.
    function test_timePopup(data) {
        const day = skippedDay();
        const popup = openPopup(timePopupComponent, {value: new Date(day.year, day.month, day.day, 14, 20, 5)});
        popup.contentItem.hours = data.hours;
        popup.contentItem.minutes = data.minutes;
        mouseClick(popup.standardButton(Dialog.Apply));
        verify(isOn(popup.value, day), dayText(popup.value));
        if (data.hours === 0) {
            verify(isStartOfDay(popup.value), dayText(popup.value));
        } else {
            compare(popup.value.getHours(), data.hours);
            compare(popup.value.getMinutes(), data.minutes);
            compare(popup.value.getSeconds(), 5);
        }
        tryCompare(popup, "visible", false);
    }
}
