import QtQuick
import QtTest
import org.noven.vantile.dateandtime 1.0

TestCase {
    id: testCase

    name: "CalendarModels"

    function init() {
        failOnWarning(/.?/)
    }

    Component {
        id: monthGrid

        Repeater {
            model: MonthModel {
                year: 2026
                month: 9
            }
            delegate: Item {
                required property int index
                required property int dayNumber
                required property bool sameMonth
                required property date date
                required property bool isSelected
                required property bool isToday
                required property int display
            }
        }
    }

    Component {
        id: pageStrip

        Repeater {
            model: InfiniteCalendarViewModel {
                scale: InfiniteCalendarViewModel.YearScale
                currentDate: new Date(2026, 2, 15)
            }
            delegate: Item {
                required property date startDate
                required property date firstDay
                required property int selectedMonth
                required property int selectedYear
            }
        }
    }

    function test_monthCells() {
        const repeater = createTemporaryObject(monthGrid, testCase);
        compare(repeater.count, 42);
        const grid = repeater.model;
        compare(grid.weekDays.length, 7);
        let first = -1;
        for (let i = 0; i < 42; ++i) {
            const cell = repeater.itemAt(i);
            compare(cell.display, cell.dayNumber);
            compare(cell.date.getDate(), cell.dayNumber);
            compare(cell.date.getHours(), 0);
            if (cell.sameMonth && cell.dayNumber === 1)
                first = i;
            if (i > 0) {
                const before = repeater.itemAt(i - 1).date;
                compare(Math.round((cell.date - before) / 86400000), 1);
            }
        }
        verify(first >= 1 && first <= 8);
        compare(repeater.itemAt(first).date.getMonth(), 8);

        // The selected day crosses as a Date at midnight UTC.
        grid.selected = new Date(Date.UTC(2026, 8, 12));
        compare(grid.selected.getUTCFullYear(), 2026);
        compare(grid.selected.getUTCMonth(), 8);
        compare(grid.selected.getUTCDate(), 12);
        compare(repeater.itemAt(first + 11).isSelected, true);
        compare(repeater.itemAt(first + 10).isSelected, false);
        grid.next();
        compare(grid.month, 10);
        compare(grid.selected.getUTCMonth(), 9);
        grid.goToday();
        compare(grid.month, new Date().getMonth() + 1);
        compare(grid.year, new Date().getFullYear());
    }

    function test_yearNames() {
        const names = createTemporaryQmlObject(`
            import QtQuick
            import org.noven.vantile.dateandtime
            Repeater {
                model: YearModel {}
                delegate: Item { required property string display }
            }`, testCase);
        compare(names.count, 12);
        compare(names.itemAt(0).display, Qt.locale().monthName(0, Locale.ShortFormat));
        compare(names.model.year, new Date().getFullYear());
    }

    function test_pageStrip() {
        const repeater = createTemporaryObject(pageStrip, testCase);
        compare(repeater.count, 10);
        compare(repeater.itemAt(5).selectedYear, 2026);
        compare(repeater.itemAt(5).selectedMonth, 3);
        compare(repeater.itemAt(5).startDate.getFullYear(), 2026);
        compare(repeater.itemAt(5).firstDay.getDate(), 1);
        repeater.model.addDates(true);
        compare(repeater.count, 20);
        repeater.model.addDates(false);
        compare(repeater.count, 30);
        compare(repeater.itemAt(0).selectedYear, 2011);
    }

    function test_bridge() {
        compare(typeof AndroidIntegration.showDatePicker, "function");
        compare(typeof AndroidIntegration.showTimePicker, "function");
        // Nothing to show away from Android; the call returns at once.
        AndroidIntegration.showTimePicker(new Date(2026, 0, 1).getTime(), false, "");
    }
}
