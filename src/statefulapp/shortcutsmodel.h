#pragma once

#include "statefulapp_export.h"

#include <QAbstractListModel>
#include <QAction>
#include <QKeySequence>
#include <QPointer>

class TesseraActionCollection;

// One row per configurable action of the application's collections, with operations that
// change, reset and save the actions' shortcuts.
class STATEFULAPP_EXPORT ShortcutsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        ActionNameRole = Qt::DisplayRole,
        IconNameRole = Qt::UserRole + 1,
        ShortcutRole,
        ShortcutDisplayRole,
        DefaultShortcutRole,
        AlternateShortcutsRole,
        CollectionNameRole,
    };

    explicit ShortcutsModel(QObject *parent = nullptr);

    void refresh(const QList<TesseraActionCollection *> &collections);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // shortcutIndex 0 is the primary shortcut; the list's length appends. Returns the
    // action's shortcuts after the first.
    Q_INVOKABLE QList<QKeySequence> updateShortcut(int index, int shortcutIndex, QKeySequence keySequence);
    Q_INVOKABLE QList<QKeySequence> reset(int index);
    Q_INVOKABLE void save();
    Q_INVOKABLE void resetAll();
    Q_INVOKABLE QKeySequence emptyKeySequence() const;

private:
    struct Row {
        QPointer<TesseraActionCollection> collection;
        QPointer<QAction> action;
    };

    QAction *actionAt(int index) const;
    static QList<QKeySequence> alternates(const QAction *action);

    QList<Row> m_rows;
    QList<QPointer<TesseraActionCollection>> m_collections;
};
