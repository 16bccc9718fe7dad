/*
 * Builds a QStandardItem tree from nested QVariant maps. setRows stores the list so that rows
 * returns it unchanged, clears the model, rebuilds it from scratch and emits rowsChanged.
 */
#include "nestedlistmodel.h"

namespace
{
// Recurses once per nesting level. A missing key gives an empty text or icon name, and an entry
// that is not a map gives an empty item.
QList<QStandardItem *> itemsFor(const QVariantList &rows)
{
    QList<QStandardItem *> items;
    for (const QVariant &row : rows) {
        const QVariantMap map = row.toMap();
        auto *item = new QStandardItem(map.value(QStringLiteral("text")).toString());
        item->setData(map.value(QStringLiteral("iconName")).toString(), NestedListModel::IconNameRole);
        const QList<QStandardItem *> children = itemsFor(map.value(QStringLiteral("children")).toList());
        for (QStandardItem *child : children) {
            item->appendRow(child);
        }
        items.append(item);
    }
    return items;
}
}

NestedListModel::NestedListModel(QObject *parent)
    : QStandardItemModel(parent)
{
}

QVariantList NestedListModel::rows() const
{
    return m_rows;
}

void NestedListModel::setRows(const QVariantList &rows)
{
    m_rows = rows;
    clear();
    const QList<QStandardItem *> items = itemsFor(rows);
    for (QStandardItem *item : items) {
        appendRow(item);
    }
    Q_EMIT rowsChanged();
}

QHash<int, QByteArray> NestedListModel::roleNames() const
{
    QHash<int, QByteArray> names = QStandardItemModel::roleNames();
    // Exposes IconNameRole to QML delegates as iconName, alongside the standard roles.
    names.insert(IconNameRole, QByteArrayLiteral("iconName"));
    return names;
}
