import QtQuick
import QtTest
import org.noven.vantile.dateandtime

// Runs under the C locale (24 hours), US English (AM/PM) and Egyptian Arabic (AM/PM, Arabic digits).
TestCase {
    id: testCase

    name: "TimePicker"
    width: 500
    height: 400
    visible: true
    when: windowShown

    readonly property var locale: Qt.locale()
    readonly property bool amPm: locale.timeFormat(Locale.LongFormat).toLowerCase().indexOf("ap") >= 0

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: pickerComponent
        TimePicker {
            width: 400
        }
    }

    function findChild(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findChild(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    function number(value) {
        return Number(value).toLocaleString(locale, "f", 0);
    }

    function test_display() {
        const picker = createTemporaryObject(pickerComponent, testCase, {hours: 0, minutes: 5});
        const hoursInput = findChild(picker, "hoursInput");
        const minutesInput = findChild(picker, "minutesInput");
        compare(picker._isAmPm, amPm);
        compare(findChild(picker, "amButton").visible, amPm);
        const padded = locale.zeroDigit === "0";
        compare(minutesInput.text, padded ? "05" : number(5));
        compare(picker.formatNumber(5), padded ? "05" : number(5));
        if (amPm) {
            compare(hoursInput.from, 1);
            compare(hoursInput.to, 12);
            compare(hoursInput.text, number(12));
            verify(findChild(picker, "amButton").checked);
            picker.hours = 12;
            compare(hoursInput.text, number(12));
            verify(findChild(picker, "pmButton").checked);
            picker.hours = 13;
            compare(hoursInput.text, padded ? "01" : number(1));
        } else {
            compare(hoursInput.from, 0);
            compare(hoursInput.to, 23);
            compare(hoursInput.text, "00");
            picker.hours = 13;
            compare(hoursInput.text, "13");
        }
    }

    function test_typing() {
        const picker = createTemporaryObject(pickerComponent, testCase, {hours: 15, minutes: 20});
        const hoursInput = findChild(picker, "hoursInput");
        const minutesInput = findChild(picker, "minutesInput");
        hoursInput.forceActiveFocus();
        verify(hoursInput.activeFocus);
        tryCompare(hoursInput, "selectedText", hoursInput.text);
        // Typing 7 in the afternoon gives 19 (or 7 in a 24-hour locale).
        keyClick(Qt.Key_7);
        compare(picker.hours, amPm ? 19 : 7);
        if (amPm) {
            mouseClick(findChild(picker, "amButton"));
            compare(picker.hours, 7);
            mouseClick(findChild(picker, "pmButton"));
            compare(picker.hours, 19);
        }
        // Out of range: nothing while typing, the clamped value on leaving.
        minutesInput.forceActiveFocus();
        minutesInput.text = "75";
        minutesInput.textEdited();
        compare(picker.minutes, 20);
        keyClick(Qt.Key_Return);
        compare(picker.minutes, 59);
        compare(minutesInput.text, number(59));
        // Clearing and leaving shows the current value again.
        minutesInput.forceActiveFocus();
        minutesInput.text = "";
        minutesInput.textEdited();
        hoursInput.forceActiveFocus();
        compare(picker.minutes, 59);
        compare(minutesInput.text, number(59));
    }

    // A typed value is committed when the field loses the focus: clamped into the range, shown
    // formatted, and the field follows the value again.
    function test_commitOnLeaving() {
        const picker = createTemporaryObject(pickerComponent, testCase, {hours: 15, minutes: 20});
        const hoursInput = findChild(picker, "hoursInput");
        const minutesInput = findChild(picker, "minutesInput");
        minutesInput.forceActiveFocus();
        tryCompare(minutesInput, "selectedText", minutesInput.text);
        keyClick(Qt.Key_7);
        compare(picker.minutes, 7);
        compare(minutesInput.text, "7");
        keyClick(Qt.Key_Tab);
        verify(!minutesInput.activeFocus);
        compare(minutesInput.text, picker.formatNumber(7));
        picker.minutes = 42;
        compare(minutesInput.text, number(42));

        // Below the range while typing: nothing until the field is left.
        hoursInput.forceActiveFocus();
        tryCompare(hoursInput, "selectedText", hoursInput.text);
        keyClick(Qt.Key_0);
        if (amPm) {
            compare(picker.hours, 15);
            minutesInput.forceActiveFocus();
            compare(picker.hours, 13);
            compare(hoursInput.text, picker.formatNumber(1));
        } else {
            compare(picker.hours, 0);
            minutesInput.forceActiveFocus();
            compare(picker.hours, 0);
            compare(hoursInput.text, picker.formatNumber(0));
        }
    }

    function test_tabOrder() {
        const picker = createTemporaryObject(pickerComponent, testCase);
        const hoursInput = findChild(picker, "hoursInput");
        hoursInput.forceActiveFocus();
        keyClick(Qt.Key_Tab);
        verify(findChild(picker, "minutesInput").activeFocus);
        if (amPm) {
            keyClick(Qt.Key_Tab);
            verify(findChild(picker, "amButton").activeFocus);
            keyClick(Qt.Key_Tab);
            verify(findChild(picker, "pmButton").activeFocus);
        }
    }
}
