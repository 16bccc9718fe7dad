#pragma once

#include <QAbstractListModel>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QQmlEngine>
#include <QSet>

// Presents a tree model as a flat list in pre-order, showing the children of the rows
// that are expanded. Every row tells its depth, its branch lines, whether it has
// children and whether they are shown.
class NDescendantsProxyModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *model READ model WRITE setModel NOTIFY modelChanged)

public:
    enum Roles {
        // Depth, 1 for a top-level row.
        LevelRole = Qt::UserRole + 0x7F00,
        // One bool per level 1..depth: whether the ancestor on that level, the row itself
        // last, has a later sibling.
        HasSiblingsRole,
        ExpandableRole,
        ExpandedRole,
    };
    Q_ENUM(Roles)

    explicit NDescendantsProxyModel(QObject *parent = nullptr);

    QAbstractItemModel *model() const;
    void setModel(QAbstractItemModel *model);

    // Expands a collapsed row, collapses an expanded one.
    Q_INVOKABLE void toggleChildren(int row);

    // The source index of a row (column 0), or an invalid index.
    Q_INVOKABLE QModelIndex mapToSource(const QModelIndex &index) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void modelChanged();

private:
    void appendVisibleChildren(const QModelIndex &parent, QList<QPersistentModelIndex> *rows);
    void rebuild();
    void beginSourceChange();
    void endSourceChange();
    int depth(const QModelIndex &index) const;
    int visibleDescendantCount(int row) const;

    QPointer<QAbstractItemModel> m_model;
    QList<QPersistentModelIndex> m_rows;
    QSet<QPersistentModelIndex> m_expanded;
    bool m_resetting = false;
};
