import QtQuick
import QtTest
import org.noven.vantile.dateandtime
import vantiletest.models

// What the suites on the days a time zone bends (TZ, set by the run) share: the pickers and
// popups, and ways to wait for them and read them.
TestCase {
    id: zoneCase

    width: 500
    height: 600
    visible: true
    when: windowShown

    readonly property Component pickerComponent: Component {
        DatePicker {
            width: 400
            height: 500
        }
    }

    readonly property Component datePopupComponent: Component {
        DatePopup {}
    }

    readonly property Component timePopupComponent: Component {
        TimePopup {}
    }

    function init() {
        failOnWarning(/.?/)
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

    function settle(picker) {
        const pages = findChild(picker, "pickerView");
        tryVerify(() => Math.abs(pages.contentItem.contentX - pages.currentIndex * pages.contentItem.width) < 1);
        for (const name of ["monthPathView", "yearPathView", "decadePathView"]) {
            const strip = findChild(picker, name);
            tryVerify(() => !strip.moving && strip.currentItem && strip.currentItem.item && Math.abs(strip.currentItem.y) < 1);
            if (name === "monthPathView")
                tryVerify(() => cells(strip).length === 42);
            waitForItemPolished(strip.currentItem.item);
        }
    }

    function createPicker(properties) {
        const picker = createTemporaryObject(pickerComponent, zoneCase, properties);
        verify(picker);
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

    // The heading's day segment as assistive tools see it: a dial.
    function dayDial(picker) {
        const segment = Array.from(findChild(picker, "dateSegmentedButton").children)
            .find(child => child.action && child.action.objectName === "dayAction");
        return Array.from(segment.children).find(child => child.stepSize !== undefined);
    }

    function dayText(date) {
        return date.toString() + " (" + date.getTime() + ")";
    }

    function isOn(date, day) {
        return date.getFullYear() === day.year && date.getMonth() === day.month && date.getDate() === day.day;
    }

    // The first instant of its day: midnight, or where the day has none the moment it begins.
    function isStartOfDay(date) {
        const before = new Date(date.getTime() - 1);
        return before.getDate() !== date.getDate() || before.getMonth() !== date.getMonth();
    }

    function moved(day, months) {
        return {year: day.year + Math.floor((day.month + months) / 12), month: ((day.month + months) % 12 + 12) % 12, day: day.day};
    }

    // Each strip shows the page of the selected day, and the day page checks its cell alone.
    function verifyPagesShow(picker, day) {
        const months = findChild(picker, "monthPathView");
        tryVerify(() => months.currentItem && months.currentItem.item && cells(months).length === 42);
        compare(months.currentItem.firstDayOfMonth.getFullYear(), day.year);
        compare(months.currentItem.firstDayOfMonth.getMonth(), day.month);
        const checked = cells(months).filter(cell => cell.checked);
        compare(checked.length, 1);
        verify(isOn(checked[0].date, day), dayText(checked[0].date));
        compare(findChild(picker, "yearPathView").currentItem.startDate.getFullYear(), day.year);
        const decade = findChild(picker, "decadePathView").currentItem.startDate.getFullYear();
        verify(day.year >= decade + 1 && day.year <= decade + 10, decade);
    }

    function openPopup(component, properties) {
        const popup = createTemporaryObject(component, zoneCase, properties);
        popup.open();
        tryCompare(popup, "opened", true);
        if (popup.footer)
            waitForItemPolished(popup.footer.contentItem);
        return popup;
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
