import QtQuick
import QtTest

// The pickers and popups in a time zone that skips a whole day, set by the run (TZ): Samoa went
// from 29 to 31 December 2011 (Pacific/Apia). That day has no instant at all: a step onto it
// lands on the next day at the same time, and its cell cannot be picked.
ZoneTestCase {
    id: testCase

    name: "SkippedDay"

    readonly property var skipped: ({year: 2011, month: 11, day: 30})

    SignalSpy {
        id: pickedSpy
        signalName: "datePicked"
    }

    SignalSpy {
        id: acceptedSpy
        signalName: "accepted"
    }

    function cleanup() {
        pickedSpy.clear();
        pickedSpy.target = null;
        acceptedSpy.clear();
        acceptedSpy.target = null;
    }

    function exists(day) {
        for (let hours = 0; hours < 24; ++hours) {
            if (isOn(new Date(day.year, day.month, day.day, hours), day))
                return true;
        }
        return false;
    }

    // The day a step onto the skipped one lands on: that day where the zone has it.
    function landing() {
        return exists(skipped) ? skipped : {year: 2011, month: 11, day: 31};
    }

    function dayCell(picker, number) {
        return cells(findChild(picker, "monthPathView")).find(cell => cell.sameMonth && cell.dayNumber === number);
    }

    // A run in a zone that skips the day; otherwise the suite shows nothing.
    function test_zoneSkipsTheDay() {
        verify(!exists(skipped), new Date(2011, 11, 30, 12).toString());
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
            for (const [hours, minutes] of [[0, 0], [0, 30], [10, 15], [23, 30]]) {
                const time = String(hours).padStart(2, "0") + ":" + String(minutes).padStart(2, "0");
                rows.push({tag: tag + ", from " + time, page: page, months: months, action: actionName,
                           hours: hours, minutes: minutes});
            }
        }
        return rows;
    }

    // A step onto the skipped day lands on the next day, at the same time of day.
    function test_step(data) {
        const from = moved(skipped, data.months);
        const start = new Date(from.year, from.month, from.day, data.hours, data.minutes);
        verify(isOn(start, from), dayText(start));
        const picker = createPicker({selectedDate: start});
        findChild(picker, "pickerView").currentIndex = data.page;
        settle(picker);
        action(picker, data.action).trigger();
        verify(isOn(picker.selectedDate, landing()), dayText(picker.selectedDate));
        compare(picker.selectedDate.getHours(), data.hours, dayText(picker.selectedDate));
        compare(picker.selectedDate.getMinutes(), data.minutes);
        findChild(picker, "pickerView").currentIndex = 0;
        settle(picker);
        verifyPagesShow(picker, landing());
    }

    // The skipped day's cell shows its number but is out of scope: a click picks nothing.
    function test_cell() {
        const start = new Date(2011, 11, 29, 14, 25);
        const picker = createPicker({selectedDate: start});
        pickedSpy.target = picker;
        const cell = dayCell(picker, 30);
        verify(cell);
        compare(cell.text, (30).toLocaleString(Qt.locale(), "f", 0));
        verify(!cell.inScope);
        verify(!cell.enabled);
        mouseClick(cell);
        compare(pickedSpy.count, 0);
        compare(picker.selectedDate.getTime(), start.getTime(), dayText(picker.selectedDate));

        // Its neighbours are days like any other.
        const next = dayCell(picker, 31);
        verify(next.enabled);
        mouseClick(next);
        compare(pickedSpy.count, 1);
        verify(isOn(picker.selectedDate, {year: 2011, month: 11, day: 31}), dayText(picker.selectedDate));
    }

    // A date popup that accepts a click at once hands nothing out for that cell.
    function test_datePopupClick() {
        const start = new Date(2011, 11, 29, 14, 25);
        const popup = openPopup(datePopupComponent, {value: start, autoAccept: true});
        acceptedSpy.target = popup;
        const picker = popup.contentItem;
        settle(picker);
        mouseClick(dayCell(picker, 30));
        compare(acceptedSpy.count, 0);
        compare(popup.value.getTime(), start.getTime(), dayText(popup.value));
        mouseClick(dayCell(picker, 31));
        compare(acceptedSpy.count, 1);
        verify(isOn(popup.value, {year: 2011, month: 11, day: 31}), dayText(popup.value));
    }

    // The day dial, as assistive tools write it, goes to the next day that exists.
    function test_dayDial() {
        const picker = createPicker({selectedDate: new Date(2011, 11, 28, 10, 15)});
        const dial = dayDial(picker);
        dial.value = 30;
        verify(isOn(picker.selectedDate, landing()), dayText(picker.selectedDate));
        compare(picker.selectedDate.getHours(), 10);
        compare(picker.selectedDate.getMinutes(), 15);
    }
}
