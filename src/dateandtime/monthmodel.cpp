#include "monthmodel.h"

#include <QCalendar>
#include <QDateTime>

namespace
{
constexpr int cellCount = 42;
constexpr int daysPerWeek = 7;

// The year after (step 1) or before (step -1); 0, which no calendar day has, past the ends of int.
int steppedYear(int year, int step)
{
    int result = 0;
    return __builtin_add_overflow(year, step, &result) ? 0 : result;
}
}

class MonthModelPrivate
{
public:
    int year = 0;
    int month = 0;
    QCalendar calendar;
    QDate selected;
};

MonthModel::MonthModel(QObject *parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<MonthModelPrivate>())
{
    goToday();
    d->selected = QDate::currentDate();
}

MonthModel::~MonthModel() = default;

int MonthModel::year() const
{
    return d->year;
}

void MonthModel::setYear(int year)
{
    if (d->year == year)
        return;
    d->year = year;
    Q_EMIT yearChanged();
    cellsChanged();

    // The selected day follows into the new year; 29 February becomes the 28th.
    moveSelected(year, d->selected.month());
}

int MonthModel::month() const
{
    return d->month;
}

void MonthModel::setMonth(int month)
{
    if (d->month == month)
        return;
    // Any other month number would fill the grid with invalid dates. The year is not asked:
    // it is still 0 when the constructor sets today's month.
    if (month < 1 || month > 12) {
        qWarning("MonthModel: month %d is not between 1 and 12, ignored", month);
        return;
    }
    d->month = month;
    Q_EMIT monthChanged();
    cellsChanged();

    // The selected day follows into the new month of its own year, clamped to its length.
    moveSelected(d->selected.year(), month);
}

QDate MonthModel::selected() const
{
    return d->selected;
}

void MonthModel::setSelected(const QDate &selected)
{
    if (d->selected == selected)
        return;
    d->selected = selected;
    Q_EMIT selectedChanged();
    cellsChanged({IsSelected});
}

QStringList MonthModel::weekDays() const
{
    const QLocale locale;
    const int firstDay = locale.firstDayOfWeek();
    QStringList names;
    names.reserve(daysPerWeek);
    for (int i = 0; i < daysPerWeek; ++i) {
        const int day = (firstDay - 1 + i) % daysPerWeek + 1;
        names.append(locale.standaloneDayName(day, QLocale::NarrowFormat));
    }
    return names;
}

void MonthModel::next()
{
    if (d->month == d->calendar.monthsInYear(d->year)) {
        // The last month of the last year there is stays shown.
        const int year = steppedYear(d->year, 1);
        if (year == 0 && d->year > 0)
            return;
        setMonth(1);
        setYear(year);
    } else {
        setMonth(d->month + 1);
    }
}

void MonthModel::previous()
{
    if (d->month == 1) {
        const int year = steppedYear(d->year, -1);
        if (year == 0 && d->year < 0)
            return;
        setYear(year);
        setMonth(d->calendar.monthsInYear(d->year));
    } else {
        setMonth(d->month - 1);
    }
}

void MonthModel::goToday()
{
    const QDate today = QDate::currentDate();
    setMonth(today.month());
    setYear(today.year());
}

int MonthModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return cellCount;
}

QVariant MonthModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid())
        return {};

    // Cells before the 1st: 1 to 8, so that a month starting on the first day of the week
    // still shows a full week of the month before.
    const QDate first(d->year, d->month, 1, d->calendar);
    const int lead = first.dayOfWeek(d->calendar) - m_locale.firstDayOfWeek();
    const int offset = lead < 2 ? lead + daysPerWeek : lead;
    const int k = index.row() - offset;
    const int daysInMonth = d->calendar.daysInMonth(d->month, d->year);

    if (role == SameMonth)
        return k >= 0 && k < daysInMonth;

    QDate date;
    if (k < 0) {
        int month = d->month - 1;
        int year = d->year;
        if (d->month < 2) {
            year = steppedYear(d->year, -1);
            month = d->calendar.monthsInYear(year);
        }
        date = QDate(year, month, k + 1 + d->calendar.daysInMonth(month, year), d->calendar);
    } else if (k >= daysInMonth) {
        if (d->month == d->calendar.monthsInYear(d->year))
            date = QDate(steppedYear(d->year, 1), 1, k - daysInMonth + 1, d->calendar);
        else
            date = QDate(d->year, d->month + 1, k - daysInMonth + 1, d->calendar);
    } else {
        date = QDate(d->year, d->month, k + 1, d->calendar);
    }

    switch (role) {
    case Qt::DisplayRole:
    case DayNumber:
        return date.day(d->calendar);
    case Date:
        return date.startOfDay();
    case IsSelected:
        return date == d->selected;
    case IsToday:
        return date == QDate::currentDate();
    default:
        return {};
    }
}

QHash<int, QByteArray> MonthModel::roleNames() const
{
    return {
        {Qt::DisplayRole, QByteArrayLiteral("display")}, {DayNumber, QByteArrayLiteral("dayNumber")},
        {SameMonth, QByteArrayLiteral("sameMonth")},     {Date, QByteArrayLiteral("date")},
        {IsSelected, QByteArrayLiteral("isSelected")},   {IsToday, QByteArrayLiteral("isToday")},
    };
}

void MonthModel::moveSelected(int year, int month)
{
    // Without a selection, or towards the invalid year 0, the selection stays as it is.
    if (!d->selected.isValid())
        return;
    const int day = std::min(d->selected.day(), d->calendar.daysInMonth(month, year));
    const QDate moved(year, month, day, d->calendar);
    if (moved.isValid())
        setSelected(moved);
}

void MonthModel::cellsChanged(const QList<int> &roles)
{
    Q_EMIT dataChanged(index(0), index(cellCount - 1), roles);
}
