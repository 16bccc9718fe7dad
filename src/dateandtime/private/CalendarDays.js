// Dates made and moved by the calendar day: year, month (0 = January) and day of month, as
// Date counts them. Where summer time starts at midnight (Cuba, Chile, Lebanon, Paraguay...)
// that day has no 00:00, and the JavaScript engine of Qt 6.4 resolves a missing local time
// backwards, into the day before: new Date(2026, 2, 8) in Havana is 7 March, 23:00 (newer
// engines resolve it forwards). Every date made here lands on the day asked for, at the nearest
// time of it that exists, whichever way the engine resolves.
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
// when it has none (also the first of two midnights where the clocks go back over it).
function _firstInstant(day) {
    const midnight = _resolved(day, 0, 0, 0, 0);
    if (_isOn(midnight, day.year, day.month, day.day)
            && !_isOn(new Date(midnight.getTime() - 1), day.year, day.month, day.day))
        return midnight;
    // Between a moment before the day and one on it.
    let on = _resolved(day, 12, 0, 0, 0).getTime();
    if (_compareDay(new Date(on), day.year, day.month, day.day) !== 0)
        return new Date(on); // a day the zone skips whole
    let before = on - 36 * 3600000;
    while (on - before > 1) {
        const middle = Math.floor((before + on) / 2);
        if (_compareDay(new Date(middle), day.year, day.month, day.day) < 0)
            before = middle;
        else
            on = middle;
    }
    return new Date(on);
}

// The given local time on a normalized day; when the day does not have it, the nearest
// instant that the day has.
function _onNormalizedDay(day, hours, minutes, seconds, milliseconds) {
    const date = _resolved(day, hours, minutes, seconds, milliseconds);
    const comparison = _compareDay(date, day.year, day.month, day.day);
    if (comparison < 0)
        return _firstInstant(day);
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

// The start of a day: local midnight, or the first instant of the day where it has no midnight.
function startOfDay(year, month, day) {
    return _firstInstant(_normalized(year, month, day));
}

// date moved to another day, at its time of day. A date at the start of its day gives the
// start of the other; a time the other day does not have gives the nearest one it has.
function onDay(date, year, month, day) {
    const target = _normalized(year, month, day);
    if (isStartOfDay(date))
        return _firstInstant(target);
    return _onNormalizedDay(target, date.getHours(), date.getMinutes(), date.getSeconds(), date.getMilliseconds());
}

// date moved to a month of a year, keeping its day where the month has it and otherwise
// taking the month's last day (31 January becomes 28 or 29 February).
function inMonth(date, year, month) {
    const first = _normalized(year, month, 1);
    const day = Math.min(date.getDate(), daysInMonth(first.year, first.month));
    return onDay(date, first.year, first.month, day);
}

// date at other hours and minutes of its own day; seconds and milliseconds stay.
function withTime(date, hours, minutes) {
    const day = {year: date.getFullYear(), month: date.getMonth(), day: date.getDate()};
    return _onNormalizedDay(day, hours, minutes, date.getSeconds(), date.getMilliseconds());
}
