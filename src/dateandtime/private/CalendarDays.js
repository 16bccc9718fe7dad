// Dates made and moved by the calendar day: year, month (0 = January) and day of month, as
// Date counts them. Where summer time starts at midnight (Cuba, Chile, Lebanon, Egypt,
// Paraguay...) that day has no 00:00, and the JavaScript engine of Qt 6.4 resolves a missing
// local time backwards in some zones, into the day before (new Date(2026, 2, 8) in Havana is
// 7 March, 23:00), and forwards past the gap in others (00:30 on 1 October 2023 in Asunción is
// 01:30). Every date made here lands on the day asked for, at the nearest time of it that
// exists, whichever way the engine resolves; a day the zone skips whole gives the next day that
// exists.
.pragma library

// Whether date falls on the given day in local time.
function _isOn(date, year, month, day) {
    return date.getFullYear() === year && date.getMonth() === month && date.getDate() === day;
}

// Negative, 0 or positive as date's local day is before, on or after the given one.
function _compareDay(date, year, month, day) {
    return (date.getFullYear() - year) || (date.getMonth() - month) || (date.getDate() - day);
}

// The day a year, month and day stand for, with months and days past their ends carried over
// as Date does (day 0 is the last day of the month before).
function _normalized(year, month, day) {
    const utc = new Date(0);
    utc.setUTCFullYear(year, month, day);
    return {year: utc.getUTCFullYear(), month: utc.getUTCMonth(), day: utc.getUTCDate()};
}

// The local time asked for on that day, as the engine resolves it; years below 100 stay
// themselves (the constructor reads them as 19xx).
function _resolved(day, hours, minutes, seconds, milliseconds) {
    const date = new Date(day.year, day.month, day.day, hours, minutes, seconds, milliseconds);
    if (day.year >= 0 && day.year < 100)
        date.setFullYear(day.year, day.month, day.day);
    return date;
}

// The first instant of a normalized day: its midnight, or the moment the clocks leave the gap
// when it has none (also the first of two midnights where the clocks go back over it). For a day
// the zone skips whole (Samoa went from 29 to 31 December 2011), the first instant after it.
function _firstInstant(day) {
    const midnight = _resolved(day, 0, 0, 0, 0);
    if (_isOn(midnight, day.year, day.month, day.day)
            && !_isOn(new Date(midnight.getTime() - 1), day.year, day.month, day.day))
        return midnight;
    // The first instant not before the day, between one surely before it and one surely after:
    // local time lies within 14 hours of UTC.
    const utcMidnight = new Date(0);
    utcMidnight.setUTCFullYear(day.year, day.month, day.day);
    let before = utcMidnight.getTime() - 26 * 3600000;
    let after = utcMidnight.getTime() + 50 * 3600000;
    while (after - before > 1) {
        const middle = Math.floor((before + after) / 2);
        if (_compareDay(new Date(middle), day.year, day.month, day.day) < 0)
            before = middle;
        else
            after = middle;
    }
    return new Date(after);
}

// A normalized day, or the next day that exists where the zone skips it whole.
function _existing(day) {
    const first = _firstInstant(day);
    return {year: first.getFullYear(), month: first.getMonth(), day: first.getDate()};
}

// Milliseconds since the start of a clock's day.
function _clockTime(hours, minutes, seconds, milliseconds) {
    return ((hours * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
}

// The given local time on a normalized day that exists; when the day does not have it, the
// nearest instant that the day has.
function _onNormalizedDay(day, hours, minutes, seconds, milliseconds) {
    // A time before the first instant of a day that begins late: the engine resolves it into
    // the day before or past the gap, whereas the nearest instant the day has is its start.
    const first = _firstInstant(day);
    if (_clockTime(hours, minutes, seconds, milliseconds)
            < _clockTime(first.getHours(), first.getMinutes(), first.getSeconds(), first.getMilliseconds()))
        return first;
    const date = _resolved(day, hours, minutes, seconds, milliseconds);
    const comparison = _compareDay(date, day.year, day.month, day.day);
    if (comparison < 0)
        return first;
    if (comparison > 0) {
        const next = _normalized(day.year, day.month, day.day + 1);
        return new Date(_firstInstant(next).getTime() - 1);
    }
    return date;
}

// Number of days of a month (0 = January) of a year.
function daysInMonth(year, month) {
    return _normalized(year, month + 1, 0).day;
}

// Whether date is the first instant of its day.
function isStartOfDay(date) {
    return !_isOn(new Date(date.getTime() - 1), date.getFullYear(), date.getMonth(), date.getDate());
}

// The start of a day: local midnight, or the first instant of the day where it has no midnight;
// for a day the zone skips, the start of the next day that exists.
function startOfDay(year, month, day) {
    return _firstInstant(_normalized(year, month, day));
}

// date moved to another day, at its time of day; a time the other day does not have gives the
// nearest one it has, and a day the zone skips the next day that exists. dateOnly is the
// caller's: date stands for a day, not a time (a picker or row that shows no time), so that the
// start of its day gives the start of the other. The instant alone cannot tell: a time the user
// set may fall on the first instant of a day.
function onDay(date, year, month, day, dateOnly) {
    const target = _existing(_normalized(year, month, day));
    if (dateOnly && isStartOfDay(date))
        return _firstInstant(target);
    return _onNormalizedDay(target, date.getHours(), date.getMinutes(), date.getSeconds(), date.getMilliseconds());
}

// date moved to a month of a year, keeping its day where the month has it and otherwise
// taking the month's last day (31 January becomes 28 or 29 February); dateOnly as for onDay.
function inMonth(date, year, month, dateOnly) {
    const first = _normalized(year, month, 1);
    const day = Math.min(date.getDate(), daysInMonth(first.year, first.month));
    return onDay(date, first.year, first.month, day, dateOnly);
}

// date at other hours and minutes of its own day; seconds and milliseconds stay.
function withTime(date, hours, minutes) {
    const day = {year: date.getFullYear(), month: date.getMonth(), day: date.getDate()};
    return _onNormalizedDay(day, hours, minutes, date.getSeconds(), date.getMilliseconds());
}
