/*
 * Holds one row per page of a scrolling calendar, keyed by the date each page starts on.
 * populate() builds the first datesToAdd rows around currentDate once QML has completed the
 * declaration, and again inside each setScale() reset. addDates() then extends the strip by
 * stepping from the first or last row. Week, year and decade pages use m_startDates alone. Month
 * pages also keep m_firstDayOfMonthDates, one entry per row in the same order, because a month's
 * grid starts on a day of the month before.
 */
#include "infinitecalendarviewmodel.h"

#include <QMetaEnum>

namespace
{
// The date moved back to the given first day of the week (Monday = 1 … Sunday = 7); a week
// starting on Sunday moves a Monday forward, to the Sunday after it.
QDateTime alignedToWeek(const QDateTime &date, int firstDayOfWeek)
{
    // Example: a Wednesday (3) with weeks starting on Monday (1) moves by -2 days, to the Monday
    // before.
    return date.addDays(firstDayOfWeek - date.date().dayOfWeek());
}

QDateTime firstOfMonth(const QDateTime &date)
{
    const QDate day = date.date();
    return QDate(day.year(), day.month(), 1).startOfDay();
}

void warnUnknownRole(const char *text, int role)
{
    // valueToKey() returns null for a role outside the enum, and then an empty name is printed.
    const char *key = QMetaEnum::fromType<InfiniteCalendarViewModel::Roles>().valueToKey(role);
    qWarning("%s %s", text, key ? key : "");
}
}

InfiniteCalendarViewModel::InfiniteCalendarViewModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void InfiniteCalendarViewModel::classBegin()
{
}

void InfiniteCalendarViewModel::componentComplete()
{
    // Setters called before this only store their values; the rows are built once every property
    // from the declaration has been set.
    m_completed = true;
    populate();
}

void InfiniteCalendarViewModel::populate()
{
    // Changing currentDate later does not rebuild the rows; a call to setScale() does.
    if (!m_completed || !m_currentDate.isValid())
        return;

    const int n = m_datesToAdd;
    QDateTime start;
    switch (m_scale) {
    case WeekScale:
        // With datesToAdd 10, (-70) / 2 is -35 days, five weeks back, so the current week becomes
        // row 5 of 10.
        start = alignedToWeek(m_currentDate, m_locale.firstDayOfWeek()).addDays((-7 * n) / 2);
        break;
    case MonthScale:
        // With datesToAdd 10 the strip starts five months back; with 7 it starts three months
        // back, since n / 2 rounds down.
        start = firstOfMonth(m_currentDate).addMonths(-(n / 2));
        break;
    case YearScale:
        start = firstOfMonth(m_currentDate).addYears(-(n / 2));
        break;
    case DecadeScale: {
        // The decade pages show twelve years: the one before the decade, its ten, the one after.
        const QDate current = m_currentDate.date();
        // Example with datesToAdd 10 and a current year of 2024: the start is 2019 moved back 50
        // years, 1969, and stepping ten years per row puts 2019 at row 5.
        start = QDate((current.year() / 10) * 10 - 1, current.month(), 1).startOfDay().addYears(-6 * n + 10);
        break;
    }
    default:
        return;
    }
    // The rows are empty here, so the first page has to come from start.
    addDates(true, start);
}

int InfiniteCalendarViewModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return m_startDates.size();
}

QVariant InfiniteCalendarViewModel::data(const QModelIndex &index, int role) const
{
    if (!hasIndex(index.row(), index.column()))
        return {};

    // Outside month scale every role comes from the row's start date. In month scale only
    // StartDateRole reads it, because that date may lie in the month before the page's month.
    if (role == StartDateRole || m_scale != MonthScale) {
        const QDate date = m_startDates.at(index.row()).date();
        switch (role) {
        case StartDateRole:
            return date.startOfDay();
        case FirstDayOfMonthRole:
            return QDate(date.year(), date.month(), 1).startOfDay();
        case SelectedMonthRole:
            return date.month();
        case SelectedYearRole:
            return date.year();
        default:
            warnUnknownRole("Unknown role for startdate:", role);
            return {};
        }
    }

    // The row is valid here too, since month scale adds rows to both lists together.
    const QDate firstDay = m_firstDayOfMonthDates.at(index.row()).date();
    switch (role) {
    case FirstDayOfMonthRole:
        return firstDay.startOfDay();
    case SelectedMonthRole:
        return firstDay.month();
    case SelectedYearRole:
        return firstDay.year();
    default:
        warnUnknownRole("Unknown role for firstDay:", role);
        return {};
    }
}

QHash<int, QByteArray> InfiniteCalendarViewModel::roleNames() const
{
    return {
        {StartDateRole, QByteArrayLiteral("startDate")},
        {FirstDayOfMonthRole, QByteArrayLiteral("firstDay")},
        {SelectedMonthRole, QByteArrayLiteral("selectedMonth")},
        {SelectedYearRole, QByteArrayLiteral("selectedYear")},
    };
}

void InfiniteCalendarViewModel::addDates(bool atEnd, const QDateTime &startFrom)
{
    // Without rows there is nothing to extend from.
    if (m_startDates.isEmpty() && !startFrom.isValid())
        return;

    switch (m_scale) {
    case WeekScale:
    case YearScale:
    case DecadeScale:
        addSteppedDates(atEnd, startFrom);
        break;
    case MonthScale:
        addMonthDates(atEnd, startFrom);
        break;
    default:
        break;
    }
}

QDateTime InfiniteCalendarViewModel::nextStartDate(bool atEnd) const
{
    // Needs at least one row; addDates() and the startFrom taken for the first page keep this
    // true.
    const QDateTime &from = atEnd ? m_startDates.constLast() : m_startDates.constFirst();
    const int direction = atEnd ? 1 : -1;
    switch (m_scale) {
    case WeekScale:
        return from.addDays(7 * direction);
    case YearScale:
        return from.addYears(direction);
    default:
        // Decade pages step ten years.
        return from.addYears(10 * direction);
    }
}

void InfiniteCalendarViewModel::addSteppedDates(bool atEnd, const QDateTime &startFrom)
{
    const int n = m_datesToAdd;
    if (n <= 0)
        return;
    // Rows are inserted at 0 when prepending. Each later date steps from the current first row, so
    // the list stays in ascending order.
    const int first = atEnd ? m_startDates.size() : 0;
    beginInsert(first, first + n - 1);
    for (int i = 0; i < n; ++i) {
        QDateTime date = (i == 0 && startFrom.isValid()) ? startFrom : nextStartDate(atEnd);
        // A startFrom that is not on the locale's first day of the week is moved onto it.
        if (m_scale == WeekScale && date.date().dayOfWeek() != m_locale.firstDayOfWeek())
            date = alignedToWeek(date, m_locale.firstDayOfWeek());
        if (atEnd)
            m_startDates.append(date);
        else
            m_startDates.prepend(date);
    }
    endInsert();
}

void InfiniteCalendarViewModel::addMonthDates(bool atEnd, const QDateTime &startFrom)
{
    // The arithmetic runs on plain dates: every local date-time costs a time zone look-up,
    // and a view extends the strip while it scrolls.
    const int firstDayOfWeek = m_locale.firstDayOfWeek();
    const QDate maximum = m_maximumDate.isValid() ? m_maximumDate.date() : QDate();
    QList<QDateTime> pages;
    pages.reserve(m_datesToAdd);
    // The loop may stop early at maximumDate, so fewer than datesToAdd rows can be added.
    for (int i = 0; i < m_datesToAdd; ++i) {
        QDateTime firstDay;
        if (i == 0 && startFrom.isValid())
            firstDay = startFrom;
        else if (atEnd)
            firstDay = m_firstDayOfMonthDates.constLast().date().addMonths(1).startOfDay();
        else
            firstDay = m_firstDayOfMonthDates.constFirst().date().addMonths(-1).startOfDay();

        // A page starts 1 to 7 days before the month's first day.
        const QDate first = firstDay.date();
        // Example with weeks starting on Monday: a month that starts on Wednesday gets the Monday
        // two days before. A month that starts on Monday gets pageStart equal to the 1st, and the
        // next line moves it to the Monday before.
        QDate pageStart = first.addDays(firstDayOfWeek - first.dayOfWeek());
        if (pageStart >= first)
            pageStart = pageStart.addDays(-7);

        // The page starts at midnight, which is later than the maximum exactly when its day is.
        if (atEnd && maximum.isValid() && pageStart > maximum)
            break;
        if (atEnd)
            m_firstDayOfMonthDates.append(firstDay);
        else
            m_firstDayOfMonthDates.prepend(firstDay);
        pages.append(pageStart.startOfDay());
    }
    // When maximumDate stopped the very first page, no rows are added and no insert is announced.
    if (pages.isEmpty())
        return;

    // Prepending one at a time keeps the cost per call independent of the rows there are.
    const int first = atEnd ? m_startDates.size() : 0;
    beginInsert(first, first + pages.size() - 1);
    if (atEnd) {
        // m_firstDayOfMonthDates got its entries in the same order, so row i of both lists belongs
        // to the same page.
        m_startDates.append(pages);
    } else {
        for (const QDateTime &page : std::as_const(pages))
            m_startDates.prepend(page);
    }
    endInsert();
}

int InfiniteCalendarViewModel::datesToAdd() const
{
    return m_datesToAdd;
}

void InfiniteCalendarViewModel::setDatesToAdd(int datesToAdd)
{
    // The new count applies only to later populate() and addDates() calls; existing rows are left
    // as they are, and the signal fires even for the same value.
    m_datesToAdd = datesToAdd;
    Q_EMIT datesToAddChanged();
}

int InfiniteCalendarViewModel::scale() const
{
    return m_scale;
}

void InfiniteCalendarViewModel::setScale(int scale)
{
    beginResetModel();
    // The flag is set before populate(), so the rows it adds are not announced as inserts inside
    // the reset.
    m_resetting = true;
    m_startDates.clear();
    m_firstDayOfMonthDates.clear();
    m_scale = scale;
    populate();
    Q_EMIT scaleChanged();
    m_resetting = false;
    endResetModel();
}

// Within a reset the rows are announced by the reset alone.
void InfiniteCalendarViewModel::beginInsert(int first, int last)
{
    if (!m_resetting)
        beginInsertRows({}, first, last);
}

void InfiniteCalendarViewModel::endInsert()
{
    if (!m_resetting)
        endInsertRows();
}

QDateTime InfiniteCalendarViewModel::currentDate() const
{
    return m_currentDate;
}

void InfiniteCalendarViewModel::setCurrentDate(const QDateTime &currentDate)
{
    // Setting the same value emits nothing, and a new value does not move the existing rows.
    if (m_currentDate == currentDate)
        return;
    m_currentDate = currentDate;
    Q_EMIT currentDateChanged();
}

QDateTime InfiniteCalendarViewModel::minimumDate() const
{
    return m_minimumDate;
}

void InfiniteCalendarViewModel::setMinimumDate(const QDateTime &minimumDate)
{
    if (m_minimumDate == minimumDate)
        return;
    m_minimumDate = minimumDate;
    Q_EMIT minimumDateChanged();
}

QDateTime InfiniteCalendarViewModel::maximumDate() const
{
    return m_maximumDate;
}

void InfiniteCalendarViewModel::setMaximumDate(const QDateTime &maximumDate)
{
    if (m_maximumDate == maximumDate)
        return;
    // Only later month pages added at the end are checked against the new maximum; rows already
    // there stay.
    m_maximumDate = maximumDate;
    Q_EMIT maximumDateChanged();
}
