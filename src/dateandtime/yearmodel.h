#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The short names of the months of one year, in the current locale.
class YearModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int year READ year WRITE setYear NOTIFY yearChanged)

public:
    explicit YearModel(QObject *parent = nullptr);

    int year() const;
    void setYear(int year);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    void yearChanged();

private:
    int m_year = 0;
};
