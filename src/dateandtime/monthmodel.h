#pragma once

#include <QAbstractListModel>
#include <QDate>
#include <QLocale>
#include <QtQml/qqmlregistration.h>

#include <memory>

class MonthModelPrivate;

// The 42 day cells (six weeks) of one month's calendar grid, starting on the first day of the
// week of the locale that was the default when the model was made.
class MonthModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int year READ year WRITE setYear NOTIFY yearChanged)
    Q_PROPERTY(int month READ month WRITE setMonth NOTIFY monthChanged)
    Q_PROPERTY(QStringList weekDays READ weekDays CONSTANT)
    Q_PROPERTY(QDate selected READ selected WRITE setSelected NOTIFY selectedChanged)

public:
    enum Roles {
        DayNumber = Qt::UserRole,
        SameMonth,
        Date,
        IsSelected,
        IsToday,
    };

    explicit MonthModel(QObject *parent = nullptr);
    ~MonthModel() override;

    int year() const;
    void setYear(int year);
    int month() const;
    void setMonth(int month);
    QDate selected() const;
    void setSelected(const QDate &selected);

    // The narrow names of the days of the week, from the first day of the current locale's week.
    QStringList weekDays() const;

    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    Q_INVOKABLE void goToday();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void yearChanged();
    void monthChanged();
    void selectedChanged();

private:
    void moveSelected(int year, int month);
    void cellsChanged(const QList<int> &roles = {});

    std::unique_ptr<MonthModelPrivate> d;
    const QLocale m_locale;
};
