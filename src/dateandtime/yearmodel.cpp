/*
 * Gives the short month names of one year of the default calendar, one row per month, and only in
 * the display role. Only a change in the number of months resets the model.
 */
#include "yearmodel.h"

#include <QCalendar>
#include <QDate>
#include <QLocale>

YearModel::YearModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // Starts at the current year; this first call changes m_year from its initial 0.
    setYear(QDate::currentDate().year());
}

int YearModel::year() const
{
    return m_year;
}

void YearModel::setYear(int year)
{
    if (m_year == year)
        return;
    const QCalendar calendar;
    // The names depend only on the row, so when the month count stays the same the rows stay valid
    // and no reset is needed.
    if (calendar.monthsInYear(m_year) == calendar.monthsInYear(year)) {
        m_year = year;
    } else {
        beginResetModel();
        m_year = year;
        endResetModel();
    }
    Q_EMIT yearChanged();
}

int YearModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // A child index gets no rows, so the list stays flat.
    return QCalendar().monthsInYear(m_year);
}

QVariant YearModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || role != Qt::DisplayRole)
        return {};
    // Row 0 is month 1, so the rows run from the locale's first month name to its last.
    return QLocale().monthName(index.row() + 1, QLocale::ShortFormat);
}
