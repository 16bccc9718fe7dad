#pragma once

#include "statefulapp_export.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QPointer>
#include <QSet>
#include <QSortFilterProxyModel>

// The rows of the command bar: every enabled action of the application, once, grouped by
// collection, scored by recent use.
class STATEFULAPP_EXPORT NCommandBarModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        QActionRole = Qt::UserRole,
        ScoreRole,
        DisplayNameRole,
        ShortcutRole,
    };

    struct ActionGroup {
        QString name;
        QList<QAction *> actions;
    };

    explicit NCommandBarModel(QObject *parent = nullptr);

    void refresh(const QList<ActionGroup> &groups);

    // Keeps the first six entries.
    void setLastUsedActions(const QStringList &actionTexts);
    QStringList lastUsedActions() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Stores a score (role 257) without a change signal: the filter writes scores while it
    // filters, and a signal there would re-enter it.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Item {
        QString groupName;
        // Guarded: an action may go between two refreshes.
        QPointer<QAction> action;
        int score = -1;
        // The display text, built once per refresh rather than on every read while filtering.
        QString displayText;
        // The action's address, which still tells its row once the guard has gone null.
        const QObject *address = nullptr;
    };

    // The row of an action that goes leaves at once: a bar showing it must not offer it.
    void removeRowOf(QObject *action);

    QList<Item> m_rows;
    // The actions whose destruction the model listens to: those of the rows.
    QSet<const QObject *> m_watched;
    bool m_hasMultipleGroups = false;
    QStringList m_lastUsedActions;
};

// The command bar's fuzzy filter over NCommandBarModel.
class STATEFULAPP_EXPORT CommandBarFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filterString READ filterString WRITE setFilterString NOTIFY filterStringChanged)

public:
    explicit CommandBarFilterModel(QObject *parent = nullptr);

    QString filterString() const;
    void setFilterString(const QString &filterString);

Q_SIGNALS:
    void filterStringChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QString m_filterString;
};
