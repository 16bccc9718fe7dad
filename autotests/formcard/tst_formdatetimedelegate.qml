import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import org.noven.tessera as Tessera
import org.noven.vantile.formcard
import vantiletest.models

// The date and time row: its texts, the values the popups leave, bounds and corners.
TestCase {
    id: testCase
    name: "FormDateTimeDelegate"
    width: 600
    height: 600
    visible: true
    when: windowShown

    readonly property bool britishLocale: Qt.locale().name === "en_GB"

    Component {
        id: rowComponent
        FormDateTimeDelegate {
            width: 400
            popupParent: testCase
        }
    }

    // A card column's corner information around one row.
    Component {
        id: cardComponent
        Item {
            id: card
            property real _cornerRadius: 8
            property Item _firstVisibleItem: row
            property Item _lastVisibleItem: row
            property alias row: row
            property bool mirrored: false
            width: 400
            height: 100
            LayoutMirroring.enabled: mirrored
            LayoutMirroring.childrenInherit: true
            FormDateTimeDelegate {
                id: row
                width: 400
                popupParent: testCase
            }
        }
    }

    Component {
        id: chainComponent
        ColumnLayout {
            width: 400
            property alias before: before
            property alias row: row
            property alias after: after
            Button {
                id: before
                text: "before"
            }
            FormDateTimeDelegate {
                id: row
                popupParent: testCase
            }
            Button {
                id: after
                text: "after"
            }
        }
    }

    // Sized by whatever holds it.
    Component {
        id: bareRowComponent
        FormDateTimeDelegate {
            popupParent: testCase
        }
    }

    Component {
        id: emptyCardComponent
        FormCard {
            width: 400
        }
    }

    Component {
        id: otherWindowComponent
        Window {
            width: 300
            height: 200
        }
    }

    // Stands in for the platform's dialogs: records what was asked and answers when told.
    Component {
        id: fakeIntegrationComponent
        QtObject {
            signal datePickerFinished(bool accepted, date date)
            signal timePickerFinished(bool accepted, date time)
            signal datePickerReset()
            signal timePickerReset()

            property var requests: []

            function showDatePicker(initialDate, resettable, resetLabel) {
                requests = requests.concat([{ kind: "date", start: initialDate, resettable: resettable, label: resetLabel }]);
            }
            function showTimePicker(initialTime, resettable, resetLabel) {
                requests = requests.concat([{ kind: "time", start: initialTime, resettable: resettable, label: resetLabel }]);
            }
        }
    }

    function init() {
        failOnWarning(/.?/);
    }

    // Material pop-ups go away only after their exit transition.
    function cleanup() {
        tryVerify(() => findChild(testCase, "datePopup") === null && findChild(testCase, "timePopup") === null);
    }

    function make(properties) {
        return createTemporaryObject(rowComponent, testCase, properties || {});
    }

    function dateButton(row) {
        return findChild(row, "dateButton");
    }

    function timeButton(row) {
        return findChild(row, "timeButton");
    }

    function thisYear(month, day, hours, minutes) {
        return new Date(new Date().getFullYear(), month, day, hours, minutes, 0);
    }

    // A day of this year that is not today.
    function otherDayThisYear() {
        const today = new Date();
        return today.getMonth() === 0 && today.getDate() === 15 ? thisYear(1, 15, 10, 0) : thisYear(0, 15, 10, 0);
    }

    function openDatePopup(row) {
        mouseClick(dateButton(row));
        const popup = findChild(testCase, "datePopup");
        verify(popup);
        tryVerify(() => popup.opened);
        return popup;
    }

    function openTimePopup(row) {
        mouseClick(timeButton(row));
        const popup = findChild(testCase, "timePopup");
        verify(popup);
        tryVerify(() => popup.opened);
        return popup;
    }

    function sameInstant(actual, expected) {
        compare(actual.getTime(), expected.getTime(), actual + " is " + expected);
    }

    function test_notSet() {
        const row = make({ value: new Date(NaN), resettable: true });
        compare(dateButton(row).text, "Not set");
        compare(timeButton(row).text, "Not set");
    }

    function test_today() {
        const now = new Date();
        const row = make({ value: new Date(now.getFullYear(), now.getMonth(), now.getDate(), 23, 59) });
        compare(dateButton(row).text, "Today");
    }

    // The weekday first; this year's dates without the year where the format spells it out.
    function test_dateTexts() {
        const row = make();
        const locale = Qt.locale();

        const other = new Date(2001, 4, 6, 12, 0);
        row.value = other;
        compare(dateButton(row).text, other.toLocaleDateString(locale, "ddd, ") + other.toLocaleDateString(locale, Locale.ShortFormat));

        const current = otherDayThisYear();
        row.value = current;
        const text = dateButton(row).text;
        verify(text.startsWith(current.toLocaleDateString(locale, "ddd, ")), text);
        if (britishLocale) {
            compare(other.toLocaleDateString(locale, Locale.ShortFormat), "06/05/2001");
            compare(dateButton(row).text.indexOf(String(current.getFullYear())), -1);
            compare(text, current.toLocaleDateString(locale, "ddd, ") + (current.getMonth() === 0 ? "15/01" : "15/02"));
        }
    }

    function test_timeWithoutSeconds() {
        const row = make({ value: new Date(2001, 4, 6, 8, 5, 7) });
        const text = timeButton(row).text;
        verify(text.indexOf("05") >= 0, text);
        verify(text.indexOf("07") < 0, text);
        if (britishLocale)
            compare(text, "08:05");
    }

    // The day changes in one step, so 31 January never overflows into March.
    function test_pickDateKeepsTime() {
        const row = make({ value: new Date(2026, 0, 31, 14, 25, 30) });
        const popup = openDatePopup(row);
        sameInstant(popup.value, new Date(2026, 0, 31, 14, 25, 30));
        popup.value = new Date(2026, 1, 15);
        popup.accept();
        sameInstant(row.value, new Date(2026, 1, 15, 14, 25, 30));
        tryVerify(() => findChild(testCase, "datePopup") === null);
    }

    function test_pickWhenUnsetTakesInitialTime() {
        const row = make({ value: new Date(NaN), initialValue: new Date(2025, 2, 3, 7, 45) });
        let popup = openDatePopup(row);
        sameInstant(popup.value, new Date(2025, 2, 3, 7, 45));
        popup.value = new Date(2026, 4, 9);
        popup.accept();
        sameInstant(row.value, new Date(2026, 4, 9, 7, 45));
        tryVerify(() => findChild(testCase, "datePopup") === null);

        row.value = new Date(NaN);
        popup = openTimePopup(row);
        popup.value = new Date(2020, 0, 1, 18, 30);
        popup.accept();
        sameInstant(row.value, new Date(2025, 2, 3, 18, 30));
    }

    function test_pickTimeKeepsDateAndSeconds() {
        const row = make({ value: new Date(2026, 0, 31, 14, 25, 30, 500) });
        const popup = openTimePopup(row);
        popup.value = new Date(2020, 5, 5, 0, 0);
        popup.accept();
        sameInstant(row.value, new Date(2026, 0, 31, 0, 0, 30, 500));
    }

    function test_cancelKeepsValue() {
        const row = make({ value: new Date(2026, 0, 31, 14, 25) });
        const popup = openDatePopup(row);
        popup.value = new Date(2026, 1, 15);
        popup.reject();
        tryVerify(() => findChild(testCase, "datePopup") === null);
        sameInstant(row.value, new Date(2026, 0, 31, 14, 25));
    }

    function test_reset_data() {
        return [
            { tag: "date", open: openDatePopup },
            { tag: "time", open: openTimePopup },
        ];
    }

    function test_reset(data) {
        const row = make({ value: new Date(2026, 0, 31, 14, 25), resettable: true });
        const popup = data.open(row);
        verify(popup.resettable);
        popup.reset();
        verify(isNaN(row.value.getTime()));
        compare(dateButton(row).text, "Not set");
        compare(timeButton(row).text, "Not set");
    }

    // The popup gets the bounds at midnight; the row's own stay as they are.
    function test_midnightBounds() {
        const minimum = new Date(2026, 0, 10, 15, 30);
        const maximum = new Date(2026, 1, 20, 9, 0);
        const row = make({ value: new Date(2026, 0, 31, 14, 25), minimumDate: minimum, maximumDate: maximum });
        const popup = openDatePopup(row);
        sameInstant(popup.minimumDate, new Date(2026, 0, 10));
        sameInstant(popup.maximumDate, new Date(2026, 1, 20));
        sameInstant(row.minimumDate, minimum);
        sameInstant(row.maximumDate, maximum);
        popup.reject();
        tryVerify(() => findChild(testCase, "datePopup") === null);

        // Unset bounds stay unset.
        row.minimumDate = new Date(NaN);
        const unbounded = openDatePopup(row);
        verify(isNaN(unbounded.minimumDate.getTime()));
        unbounded.reject();
        tryVerify(() => findChild(testCase, "datePopup") === null);
    }

    // The native dialog's answer outside the bounds lands on the nearest one.
    function test_clampDay() {
        const row = make({ minimumDate: new Date(2026, 0, 10, 15, 30), maximumDate: new Date(2026, 1, 20, 9, 0) });
        sameInstant(row._clampDay(new Date(2026, 0, 9, 12, 0)), new Date(2026, 0, 10));
        sameInstant(row._clampDay(new Date(2026, 0, 10, 1, 0)), new Date(2026, 0, 10, 1, 0));
        sameInstant(row._clampDay(new Date(2026, 1, 21, 0, 0)), new Date(2026, 1, 20));
        row.maximumDate = new Date(NaN);
        sameInstant(row._clampDay(new Date(2030, 1, 21)), new Date(2030, 1, 21));
    }

    function lacksMidnight(day) {
        const midnight = new Date(day.year, day.month, day.day);
        return midnight.getDate() !== day.day || midnight.getHours() !== 0;
    }

    // A day whose midnight summer time skips in this run's zone (Havana 8 March 2026, Santiago
    // 6 September 2026, Beirut 29 March 2026, Cairo 24 April 2026, Asunción 1 October 2023,
    // São Paulo 4 November 2018, in the runs with those zones), else 8 March 2026. Each of them
    // begins at 01:00 there.
    function dayWithoutMidnight() {
        const days = [{ year: 2026, month: 2, day: 8 }, { year: 2026, month: 8, day: 6 },
                      { year: 2026, month: 2, day: 29 }, { year: 2026, month: 3, day: 24 },
                      { year: 2023, month: 9, day: 1 }, { year: 2018, month: 10, day: 4 }];
        return days.find(lacksMidnight) ?? days[0];
    }

    function isOn(date, day) {
        return date.getFullYear() === day.year && date.getMonth() === day.month && date.getDate() === day.day;
    }

    function isStartOfDay(date) {
        return new Date(date.getTime() - 1).getDate() !== date.getDate();
    }

    function test_pickDayWithoutMidnight_data() {
        return [
            { tag: "from midnight", hours: 0, minutes: 0, seconds: 0 },
            { tag: "from 00:30", hours: 0, minutes: 30, seconds: 0 },
            { tag: "from 14:25:30", hours: 14, minutes: 25, seconds: 30 },
        ];
    }

    // Picking that day keeps the time of day where the day has it, and else gives its start;
    // never the day before.
    function test_pickDayWithoutMidnight(data) {
        const day = dayWithoutMidnight();
        const row = make({ value: new Date(day.year, day.month - 1, day.day, data.hours, data.minutes, data.seconds) });
        const popup = openDatePopup(row);
        popup.value = new Date(day.year, day.month, day.day, 12);
        popup.accept();
        verify(isOn(row.value, day), row.value.toString());
        if (data.hours === 0 && lacksMidnight(day)) {
            verify(isStartOfDay(row.value), row.value.toString());
        } else {
            compare(row.value.getHours(), data.hours);
            compare(row.value.getMinutes(), data.minutes);
            compare(row.value.getSeconds(), data.seconds);
        }
        tryVerify(() => findChild(testCase, "datePopup") === null);
    }

    function pickerAction(popup, name) {
        const actions = findChild(popup.contentItem, "navigationButtons").actions;
        return Array.from(actions).find(action => action.objectName === name);
    }

    // The day cell of the popup's picker for a day of the month it shows, once its page is made.
    function dayCell(popup, number) {
        const strip = findChild(popup.contentItem, "monthPathView");
        let cell = null;
        tryVerify(() => {
            const page = strip.currentItem?.item;
            cell = page ? Array.from(page.children).find(child => child.sameMonth && child.dayNumber === number) : null;
            return cell && !strip.moving && Math.abs(strip.currentItem.y) < 1;
        });
        waitForItemPolished(strip.currentItem.item);
        return cell;
    }

    // 01:00 set through the time popup on the day that begins then is a time the user chose:
    // another day, picked in the popup or stepped to with Go Next, keeps 01:00. A row that shows
    // no time holds a day, and goes from its start to the start of the other.
    function test_firstInstantOfDay_data() {
        return [
            { tag: "date and time, day set", display: FormDateTimeDelegate.DateTime, goNext: false, keepsTime: true },
            { tag: "date and time, Go Next", display: FormDateTimeDelegate.DateTime, goNext: true, keepsTime: true },
            { tag: "date, day set", display: FormDateTimeDelegate.Date, goNext: false, keepsTime: false },
            { tag: "date, Go Next", display: FormDateTimeDelegate.Date, goNext: true, keepsTime: false },
        ];
    }

    function test_firstInstantOfDay(data) {
        const day = dayWithoutMidnight();
        const row = make({ value: new Date(day.year, day.month, day.day, 14, 25), dateTimeDisplay: data.display });
        if (data.display === FormDateTimeDelegate.Date) {
            // The start of the day.
            row.value = new Date(day.year, day.month, day.day, lacksMidnight(day) ? 1 : 0, 0);
        } else {
            const timePopup = openTimePopup(row);
            timePopup.contentItem.hours = 1;
            timePopup.contentItem.minutes = 0;
            mouseClick(timePopup.standardButton(Dialog.Apply));
            tryVerify(() => findChild(testCase, "timePopup") === null);
        }
        verify(isOn(row.value, day), row.value.toString());
        const timeText = timeButton(row).text;

        const popup = openDatePopup(row);
        const next = { year: day.year, month: day.month + 1, day: day.day };
        if (data.goNext) {
            waitForItemPolished(popup.contentItem);
            pickerAction(popup, "goNextAction").trigger();
            mouseClick(findChild(popup.footer, "selectButton"));
        } else {
            popup.value = new Date(next.year, next.month, next.day, 12);
            popup.accept();
        }
        verify(isOn(row.value, next), row.value.toString());
        if (data.keepsTime) {
            compare(row.value.getHours(), 1, row.value.toString());
            compare(row.value.getMinutes(), 0);
            compare(timeButton(row).text, timeText);
        } else {
            verify(isStartOfDay(row.value), row.value.toString());
            compare(row.value.getHours(), 0, row.value.toString());
        }
        tryVerify(() => findChild(testCase, "datePopup") === null);
    }

    // A day the zone skips whole (Samoa went from 29 to 31 December 2011) cannot be picked: its
    // cell is out of scope, and Select keeps the row's value. Elsewhere that day is picked as any.
    function test_skippedDay() {
        const value = new Date(2011, 11, 29, 14, 25);
        const row = make({ value: value });
        const skipped = new Date(2011, 11, 30, 12).getDate() !== 30;
        const popup = openDatePopup(row);
        const cell = dayCell(popup, 30);
        compare(cell.text, (30).toLocaleString(Qt.locale(), "f", 0));
        compare(cell.enabled, !skipped);
        mouseClick(cell);
        mouseClick(findChild(popup.footer, "selectButton"));
        if (skipped) {
            sameInstant(row.value, value);
        } else {
            sameInstant(row.value, new Date(2011, 11, 30, 14, 25));
        }
        verify(dateButton(row).text !== "Not set");
        tryVerify(() => findChild(testCase, "datePopup") === null);
    }

    // A pick without a date leaves the value alone: only Reset unsets it.
    function test_pickWithoutDateKeepsValue() {
        const row = make({ value: new Date(2026, 0, 31, 14, 25) });
        const popup = openDatePopup(row);
        popup.value = new Date(NaN);
        popup.accept();
        sameInstant(row.value, new Date(2026, 0, 31, 14, 25));
        tryVerify(() => findChild(testCase, "datePopup") === null);
    }

    // Midnight on that day, which it may not have, stays on it.
    function test_timeOnDayWithoutMidnight() {
        const day = dayWithoutMidnight();
        const row = make({ value: new Date(day.year, day.month, day.day, 14, 25, 30, 500) });
        const popup = openTimePopup(row);
        popup.value = new Date(2020, 5, 5, 0, 0);
        popup.accept();
        verify(isOn(row.value, day), row.value.toString());
        if (lacksMidnight(day))
            verify(isStartOfDay(row.value), row.value.toString());
        else
            sameInstant(row.value, new Date(day.year, day.month, day.day, 0, 0, 30, 500));
    }

    // The popup's bounds on that day are its start; the native dialog's answers clamp to it.
    function test_boundsOnDayWithoutMidnight() {
        const day = dayWithoutMidnight();
        const row = make({ value: new Date(day.year, day.month, day.day, 14, 25),
                           minimumDate: new Date(day.year, day.month, day.day, 15, 30),
                           maximumDate: new Date(day.year, day.month, day.day, 16, 0) });
        const popup = openDatePopup(row);
        verify(isOn(popup.minimumDate, day), popup.minimumDate.toString());
        verify(isStartOfDay(popup.minimumDate), popup.minimumDate.toString());
        verify(isOn(popup.maximumDate, day), popup.maximumDate.toString());
        popup.reject();
        tryVerify(() => findChild(testCase, "datePopup") === null);
        verify(isOn(row._clampDay(new Date(day.year, day.month, day.day - 3, 12)), day));
        verify(isOn(row._clampDay(new Date(day.year, day.month, day.day + 3, 12)), day));
    }

    function test_readOnly() {
        const row = make({ value: new Date(2001, 4, 6, 8, 5), readOnly: true });
        verify(!dateButton(row).background.visible);
        verify(!timeButton(row).background.visible);
        verify(dateButton(row).text !== "");
        mouseClick(dateButton(row));
        mouseClick(timeButton(row));
        compare(findChild(testCase, "datePopup"), null);
        compare(findChild(testCase, "timePopup"), null);
        sameInstant(row.value, new Date(2001, 4, 6, 8, 5));
    }

    function test_displays() {
        const row = make({ text: "When" });
        const heading = findChild(row, "headingLabel");
        const dateLabel = findChild(row, "dateLabel");
        verify(heading.visible);
        verify(!dateLabel.visible);
        verify(dateButton(row).visible);
        verify(timeButton(row).visible);

        // The label moves into the one button.
        row.dateTimeDisplay = FormDateTimeDelegate.Date;
        verify(!heading.visible);
        verify(dateLabel.visible);
        compare(dateLabel.text, "When");
        verify(dateButton(row).visible);
        verify(!timeButton(row).visible);

        row.dateTimeDisplay = FormDateTimeDelegate.Time;
        verify(!dateButton(row).visible);
        verify(timeButton(row).visible);
    }

    function corners(button) {
        const c = button.background.corners;
        return [c.topLeftRadius, c.topRightRadius, c.bottomLeftRadius, c.bottomRightRadius];
    }

    // The two buttons make one rounded row: the outer corners follow the card.
    function test_corners_data() {
        return [
            { tag: "both", display: FormDateTimeDelegate.DateTime, mirrored: false, text: "",
              date: [8, 0, 8, 0], time: [0, 8, 0, 8] },
            { tag: "both mirrored", display: FormDateTimeDelegate.DateTime, mirrored: true, text: "",
              date: [0, 8, 0, 8], time: [8, 0, 8, 0] },
            { tag: "heading squares the top", display: FormDateTimeDelegate.DateTime, mirrored: false, text: "When",
              date: [0, 0, 8, 0], time: [0, 0, 0, 8] },
            { tag: "date alone", display: FormDateTimeDelegate.Date, mirrored: false, text: "When",
              date: [8, 8, 8, 8] },
            { tag: "date alone mirrored", display: FormDateTimeDelegate.Date, mirrored: true, text: "",
              date: [8, 8, 8, 8] },
            { tag: "time alone mirrored", display: FormDateTimeDelegate.Time, mirrored: true, text: "",
              time: [8, 8, 8, 8] },
        ];
    }

    function test_corners(data) {
        const card = createTemporaryObject(cardComponent, testCase, { mirrored: data.mirrored });
        card.row.text = data.text;
        card.row.dateTimeDisplay = data.display;
        if (data.date)
            compare(corners(dateButton(card.row)), data.date);
        if (data.time)
            compare(corners(timeButton(card.row)), data.time);
    }

    function test_statusSquaresBottom() {
        const card = createTemporaryObject(cardComponent, testCase);
        card.row.statusMessage = "Too late";
        compare(corners(dateButton(card.row)), [8, 0, 0, 0]);
        card.row.statusMessage = "";
        card.row.description = "Local time";
        compare(corners(timeButton(card.row)), [0, 8, 0, 0]);
    }

    function test_tabStop_data() {
        return [
            { tag: "without text", text: "", reached: false },
            { tag: "with text", text: "When", reached: true },
        ];
    }

    function test_tabStop(data) {
        const chain = createTemporaryObject(chainComponent, testCase);
        chain.row.text = data.text;
        chain.before.forceActiveFocus();
        keyClick(Qt.Key_Tab);
        compare(chain.after.activeFocus, !data.reached);
    }

    // However the row came to be, once it is in a card the two buttons share its width.
    function test_buttonsShareWidth_data() {
        return [
            { tag: "created without parent", parentOf: () => null, text: "" },
            { tag: "created without parent, with a heading", parentOf: () => null, text: "When" },
            { tag: "created in another window", parentOf: () => {
                const window = createTemporaryObject(otherWindowComponent, testCase);
                return window.contentItem;
            }, text: "" },
            { tag: "created on the card", parentOf: card => card, text: "" },
        ];
    }

    function test_buttonsShareWidth(data) {
        const card = createTemporaryObject(emptyCardComponent, testCase);
        const row = bareRowComponent.createObject(data.parentOf(card), { text: data.text });
        card.delegates.push(row);
        // The card's column lays the row out at its own width.
        tryVerify(() => card.height > 0 && row.width > card.width / 2 && row.width === row.parent.width);
        const date = dateButton(row);
        const time = timeButton(row);
        tryVerify(() => date.width > row.width / 3 && time.width > row.width / 3, 5000,
                  "date " + date.width + ", time " + time.width + " of " + row.width);
        fuzzyCompare(date.width, time.width, 1);
        fuzzyCompare(date.width + time.width + 1, row.width, 1);
        row.destroy();
    }

    // A row that takes the Android way with a stand-in for the platform's dialogs.
    function makeAndroid(properties) {
        const integration = createTemporaryObject(fakeIntegrationComponent, testCase);
        const row = make(Object.assign({ _android: true, _androidIntegration: integration }, properties));
        return { row: row, integration: integration };
    }

    function test_androidOpens_data() {
        return [
            { tag: "date", button: dateButton, kind: "date", other: timeButton,
              value: new Date(2026, 0, 31, 14, 25), resettable: false, start: new Date(2026, 0, 31, 14, 25) },
            { tag: "time, resettable", button: timeButton, kind: "time", other: dateButton,
              value: new Date(2026, 0, 31, 14, 25), resettable: true, start: new Date(2026, 0, 31, 14, 25) },
            { tag: "date of an unset value", button: dateButton, kind: "date", other: timeButton,
              value: new Date(NaN), resettable: true, start: new Date(2025, 2, 3, 7, 45) },
            { tag: "time of an unset value", button: timeButton, kind: "time", other: dateButton,
              value: new Date(NaN), resettable: false, start: new Date(2025, 2, 3, 7, 45) },
        ];
    }

    // A click asks the platform for its dialog, starting at the value (or the initial value),
    // and marks only that button as waiting; no popup of the set opens.
    function test_androidOpens(data) {
        const android = makeAndroid({ value: data.value, initialValue: new Date(2025, 2, 3, 7, 45), resettable: data.resettable });
        const button = data.button(android.row);
        mouseClick(button);
        compare(android.integration.requests.length, 1);
        const request = android.integration.requests[0];
        compare(request.kind, data.kind);
        compare(request.start, data.start.getTime());
        compare(request.resettable, data.resettable);
        compare(request.label, "Reset");
        verify(button.androidPickerActive);
        verify(!data.other(android.row).androidPickerActive);
        compare(findChild(testCase, "datePopup"), null);
        compare(findChild(testCase, "timePopup"), null);
    }

    function test_androidReadOnly() {
        const android = makeAndroid({ readOnly: true });
        mouseClick(dateButton(android.row));
        mouseClick(timeButton(android.row));
        compare(android.integration.requests.length, 0);
        verify(!dateButton(android.row).androidPickerActive);
        verify(!timeButton(android.row).androidPickerActive);
    }

    // What the platform's dialog answers, applied to 31 January 2026, 14:25:30.
    function test_androidAnswers_data() {
        const picked = new Date(2020, 1, 15, 18, 5, 59);
        return [
            { tag: "date accepted", button: dateButton, answer: i => i.datePickerFinished(true, picked),
              value: new Date(2020, 1, 15, 14, 25, 30) },
            { tag: "date cancelled", button: dateButton, answer: i => i.datePickerFinished(false, picked),
              value: new Date(2026, 0, 31, 14, 25, 30) },
            { tag: "date reset", button: dateButton, answer: i => i.datePickerReset(), value: new Date(NaN) },
            { tag: "time accepted", button: timeButton, answer: i => i.timePickerFinished(true, picked),
              value: new Date(2026, 0, 31, 18, 5, 30) },
            { tag: "time cancelled", button: timeButton, answer: i => i.timePickerFinished(false, picked),
              value: new Date(2026, 0, 31, 14, 25, 30) },
            { tag: "time reset", button: timeButton, answer: i => i.timePickerReset(), value: new Date(NaN) },
            { tag: "date of an unset value", button: dateButton, unset: true, answer: i => i.datePickerFinished(true, picked),
              value: new Date(2020, 1, 15, 7, 45) },
            { tag: "time of an unset value", button: timeButton, unset: true, answer: i => i.timePickerFinished(true, picked),
              value: new Date(2025, 2, 3, 18, 5) },
        ];
    }

    function test_androidAnswers(data) {
        const android = makeAndroid({
            value: data.unset ? new Date(NaN) : new Date(2026, 0, 31, 14, 25, 30),
            initialValue: new Date(2025, 2, 3, 7, 45),
            resettable: true
        });
        const button = data.button(android.row);
        mouseClick(button);
        verify(button.androidPickerActive);
        data.answer(android.integration);
        verify(!button.androidPickerActive);
        if (isNaN(data.value.getTime())) {
            verify(isNaN(android.row.value.getTime()));
            compare(dateButton(android.row).text, "Not set");
            compare(timeButton(android.row).text, "Not set");
        } else {
            sameInstant(android.row.value, data.value);
        }
    }

    // An answer reaches only the button that opened the dialog, and only while it waits.
    function test_androidAnswerOnlyForTheOpener() {
        const first = makeAndroid({ value: new Date(2026, 0, 31, 14, 25) });
        const second = make({ y: 200, _android: true, _androidIntegration: first.integration, value: new Date(2026, 5, 1, 9, 0) });
        const picked = new Date(2020, 1, 15, 18, 5);

        // Nothing is open: answers change nothing.
        first.integration.datePickerFinished(true, picked);
        first.integration.timePickerReset();
        sameInstant(first.row.value, new Date(2026, 0, 31, 14, 25));

        mouseClick(dateButton(first.row));
        // The time button did not open it: a time answer or reset is not for this row.
        first.integration.timePickerFinished(true, picked);
        first.integration.timePickerReset();
        sameInstant(first.row.value, new Date(2026, 0, 31, 14, 25));
        verify(dateButton(first.row).androidPickerActive);

        first.integration.datePickerFinished(true, picked);
        sameInstant(first.row.value, new Date(2020, 1, 15, 14, 25));
        // The other row asked for nothing.
        sameInstant(second.value, new Date(2026, 5, 1, 9, 0));

        // Answered once: a late second answer is ignored.
        first.integration.datePickerFinished(true, new Date(2021, 3, 3));
        sameInstant(first.row.value, new Date(2020, 1, 15, 14, 25));

        // The other row opens its dialog next: its answer is its own.
        mouseClick(dateButton(second));
        verify(dateButton(second).androidPickerActive);
        first.integration.datePickerFinished(true, new Date(2022, 6, 7));
        sameInstant(second.value, new Date(2022, 6, 7, 9, 0));
        sameInstant(first.row.value, new Date(2020, 1, 15, 14, 25));
        mouseClick(timeButton(second));
        first.integration.timePickerReset();
        verify(isNaN(second.value.getTime()));
        sameInstant(first.row.value, new Date(2020, 1, 15, 14, 25));
    }

    MirroringProbe {
        id: mirroringProbe
    }

    // The scene is laid out mirrored exactly in a right-to-left run.
    function test_sceneMirrored() {
        waitForItemPolished(mirroringProbe)
        compare(mirroringProbe.laidOutMirrored, Qt.application.layoutDirection === Qt.RightToLeft)
    }
}
