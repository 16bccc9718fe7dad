// The month and year models and the endless calendar strip, driven by arbitrary dates, years,
// months, scales and page moves: every row stays readable and the strip keeps one page per row.
#include "fuzztext.h"
#include "infinitecalendarviewmodel.h"
#include "monthmodel.h"
#include "yearmodel.h"

#include <QCoreApplication>

namespace
{
// Each call reads one selector byte and then the reads of its branch. Case 0 lets the month reach
// 0 and 13 and the day reach 0 and 32, so QDate's constructor also yields invalid dates, and case
// 2 gives the null QDate.
QDate anyDate(FuzzReader &input)
{
    // Mostly dates people use; sometimes any day the type can hold, or none.
    switch (input.byte() % 4) {
    case 0:
        return QDate(input.inRange(-5000, 5000), input.inRange(0, 13), input.inRange(0, 32));
    case 1:
        // Any 64-bit Julian day, including ones outside QDate's range, for which fromJulianDay()
        // returns an invalid date.
        return QDate::fromJulianDay(input.int64());
    case 2:
        return QDate();
    default:
        // Any 32-bit year with an ordinary month and day; year 0 has no QDate, so this branch can
        // also give an invalid date.
        return QDate(input.int32(), input.inRange(1, 12), input.inRange(1, 31));
    }
}

// An invalid or null date gives an invalid QDateTime from startOfDay(), so the strip's setters
// also receive invalid date-times.
QDateTime anyDateTime(FuzzReader &input)
{
    return anyDate(input).startOfDay();
}

// The values are thrown away: data() is only run over every cell and role, so a failure shows up
// as a crash or sanitizer report rather than as a check.
void readMonth(const MonthModel &model)
{
    // The grid keeps a fixed row count whatever year, month or selection was set, invalid ones
    // included.
    FUZZ_CHECK(model.rowCount() == 42);
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        for (int role : {int(Qt::DisplayRole), int(MonthModel::SameMonth), int(MonthModel::Date), int(MonthModel::IsSelected),
                         int(MonthModel::IsToday)})
            (void)model.data(index, role);
    }
}

// The strip's row count changes with addDates() and the date limits, so only readability is
// checked, not a size.
void readStrip(const InfiniteCalendarViewModel &model)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        for (int role : {int(InfiniteCalendarViewModel::StartDateRole), int(InfiniteCalendarViewModel::FirstDayOfMonthRole),
                         int(InfiniteCalendarViewModel::SelectedMonthRole), int(InfiniteCalendarViewModel::SelectedYearRole)})
            (void)model.data(index, role);
    }
}
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startApplication<QCoreApplication>(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzReader input(data, size);
    MonthModel month;
    YearModel year;
    InfiniteCalendarViewModel strip;
    // classBegin() is called up front as QML would. componentComplete() is left to the input, so
    // the strip is driven both before completion and after repeated completions.
    strip.classBegin();
    // The loop runs at most 64 operations, each chosen by a byte modulo 16, and stops early when
    // the bytes run out.
    for (int step = 0; step < 64 && !input.atEnd(); ++step) {
        switch (input.byte() % 16) {
        case 0:
            // Half the time any 32-bit year is used, otherwise a range around everyday years, so
            // extreme years reach next() and previous() as well.
            month.setYear(input.byte() % 2 ? input.int32() : input.inRange(-5000, 5000));
            break;
        case 1:
            month.setMonth(input.byte() % 2 ? input.int32() : input.inRange(0, 13));
            break;
        case 2:
            month.setSelected(anyDate(input));
            break;
        case 3:
            month.next();
            break;
        case 4:
            month.previous();
            break;
        case 5:
            readMonth(month);
            break;
        case 6: {
            year.setYear(input.byte() % 2 ? input.int32() : input.inRange(-5000, 5000));
            // rowCount() is read again on each pass, and index(row) uses the default column.
            for (int row = 0; row < year.rowCount(); ++row)
                (void)year.data(year.index(row));
            break;
        }
        case 7:
            strip.setCurrentDate(anyDateTime(input));
            break;
        case 8:
            // Scale and dates-to-add both include negative values, so the strip also gets sizes
            // below zero.
            strip.setScale(input.inRange(-1, 4));
            break;
        case 9:
            strip.setDatesToAdd(input.inRange(-2, 40));
            break;
        case 10:
            strip.setMaximumDate(anyDateTime(input));
            break;
        case 11:
            strip.setMinimumDate(anyDateTime(input));
            break;
        case 12:
            // This may run several times, or never, depending on the input.
            strip.componentComplete();
            break;
        case 13:
            strip.addDates(input.boolean());
            break;
        case 14:
            strip.addDates(input.boolean(), anyDateTime(input));
            break;
        default:
            readStrip(strip);
            break;
        }
        // The strip grows by at most 40 pages a step.
        if (strip.rowCount() > 64 * 40)
            break;
    }
    // A final full read runs even when the loop stopped early on the row limit or at the end of
    // input.
    readMonth(month);
    readStrip(strip);
    return 0;
}
