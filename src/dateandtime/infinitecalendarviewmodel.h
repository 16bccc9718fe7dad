#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QLocale>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// The pages of an endless calendar strip: one row per week, month, year or decade page. The
// first rows are built around currentDate once the declaration is complete; views extend the
// strip at either end with addDates().
class InfiniteCalendarViewModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int datesToAdd READ datesToAdd WRITE setDatesToAdd NOTIFY datesToAddChanged)
    Q_PROPERTY(int scale READ scale WRITE setScale NOTIFY scaleChanged)
    Q_PROPERTY(QDateTime currentDate READ currentDate WRITE setCurrentDate NOTIFY currentDateChanged)
    Q_PROPERTY(QDateTime minimumDate READ minimumDate WRITE setMinimumDate NOTIFY minimumDateChanged)
    Q_PROPERTY(QDateTime maximumDate READ maximumDate WRITE setMaximumDate NOTIFY maximumDateChanged)

public:
    enum Scale {
        WeekScale,
        MonthScale,
        YearScale,
        DecadeScale,
    };
    Q_ENUM(Scale)

    enum Roles {
        StartDateRole = Qt::UserRole + 1,
        FirstDayOfMonthRole,
        SelectedMonthRole,
        SelectedYearRole,
    };
    Q_ENUM(Roles)

    explicit InfiniteCalendarViewModel(QObject *parent = nullptr);

    void classBegin() override;
    void componentComplete() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Adds datesToAdd pages after the last (atEnd) or before the first one; startFrom, when
    // valid, is the first page to add.
    Q_INVOKABLE void addDates(bool atEnd, const QDateTime &startFrom = {});

    int datesToAdd() const;
    void setDatesToAdd(int datesToAdd);
    int scale() const;
    // Rebuilds the rows around currentDate, also for the scale already set.
    void setScale(int scale);
    QDateTime currentDate() const;
    void setCurrentDate(const QDateTime &currentDate);
    QDateTime minimumDate() const;
    void setMinimumDate(const QDateTime &minimumDate);
    QDateTime maximumDate() const;
    void setMaximumDate(const QDateTime &maximumDate);

Q_SIGNALS:
    void datesToAddChanged();
    void scaleChanged();
    void currentDateChanged();
    void minimumDateChanged();
    void maximumDateChanged();

private:
    void populate();
    void addSteppedDates(bool atEnd, const QDateTime &startFrom);
    void addMonthDates(bool atEnd, const QDateTime &startFrom);
    QDateTime nextStartDate(bool atEnd) const;
    void beginInsert(int first, int last);
    void endInsert();

    int m_datesToAdd = 10;
    int m_scale = MonthScale;
    QDateTime m_currentDate;
    QDateTime m_minimumDate;
    QDateTime m_maximumDate;
    QList<QDateTime> m_startDates;
    QList<QDateTime> m_firstDayOfMonthDates;
    const QLocale m_locale;
    bool m_completed = false;
    bool m_resetting = false;
};
