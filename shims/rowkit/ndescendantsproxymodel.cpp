/*
 * Flattens a source tree into a one-level list model. m_rows holds, in pre-order, persistent
 * indexes of the visible column-0 rows: top-level rows plus the children of rows in m_expanded.
 * setModel() and every structural change of the source rebuild m_rows from scratch inside one
 * beginResetModel/endResetModel pair, guarded by m_resetting. m_expanded survives these rebuilds,
 * minus indexes that became invalid. toggleChildren() is the only change that inserts or removes
 * rows without a reset.
 */
#include "ndescendantsproxymodel.h"

NDescendantsProxyModel::NDescendantsProxyModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

QAbstractItemModel *NDescendantsProxyModel::model() const
{
    return m_model;
}

void NDescendantsProxyModel::setModel(QAbstractItemModel *model)
{
    if (m_model == model)
        return;
    beginResetModel();
    // Drops every connection from the old model to this proxy, the lambdas included, so its
    // signals no longer reach a list built for another model.
    if (m_model)
        m_model->disconnect(this);
    m_model = model;
    // Expanded state refers to the old model's indexes, so it starts empty for the new one.
    m_expanded.clear();
    if (m_model) {
        // Any change of the tree's shape rebuilds the list; the expanded rows stay expanded.
        for (auto aboutTo : {&QAbstractItemModel::rowsAboutToBeInserted, &QAbstractItemModel::rowsAboutToBeRemoved})
            connect(m_model, aboutTo, this, &NDescendantsProxyModel::beginSourceChange);
        for (auto done : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(m_model, done, this, &NDescendantsProxyModel::endSourceChange);
        connect(m_model, &QAbstractItemModel::rowsAboutToBeMoved, this, &NDescendantsProxyModel::beginSourceChange);
        connect(m_model, &QAbstractItemModel::rowsMoved, this, &NDescendantsProxyModel::endSourceChange);
        connect(m_model, &QAbstractItemModel::layoutAboutToBeChanged, this, &NDescendantsProxyModel::beginSourceChange);
        connect(m_model, &QAbstractItemModel::layoutChanged, this, &NDescendantsProxyModel::endSourceChange);
        connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, &NDescendantsProxyModel::beginSourceChange);
        connect(m_model, &QAbstractItemModel::modelReset, this, &NDescendantsProxyModel::endSourceChange);
        // This runs from the source's QObject destructor, so it clears the lists without calling
        // into the source. Afterwards rowCount() is 0 and data() returns nothing.
        connect(m_model, &QObject::destroyed, this, [this] {
            beginResetModel();
            m_rows.clear();
            m_expanded.clear();
            endResetModel();
            Q_EMIT modelChanged();
        });
        connect(m_model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                    // Skipped while a reset is pending, because m_rows still holds the old layout.
                    // A range starting past column 0 touches no row this proxy lists.
                    if (m_resetting || topLeft.column() > 0)
                        return;
                    int first = -1;
                    int last = -1;
                    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                        // A linear search of the flat list for each changed row; rows under a
                        // collapsed parent are not listed and are skipped.
                        const int flat = m_rows.indexOf(QPersistentModelIndex(m_model->index(row, 0, topLeft.parent())));
                        if (flat < 0)
                            continue;
                        // The emitted range runs from the lowest to the highest flat row and can
                        // cover unchanged rows in between. Example: top-level rows 0 and 1, with
                        // row 0 expanded to three children, sit at flat rows 0 and 4, so rows 0 to
                        // 4 are reported.
                        first = first < 0 ? flat : std::min(first, flat);
                        last = std::max(last, flat);
                    }
                    if (first >= 0)
                        Q_EMIT dataChanged(index(first), index(last), roles);
                });
    }
    // The first build shows only top-level rows, since m_expanded was just cleared.
    rebuild();
    endResetModel();
    Q_EMIT modelChanged();
}

void NDescendantsProxyModel::beginSourceChange()
{
    // Each about-to signal is followed by a done signal. A begin that arrives while a reset is
    // open is ignored, so beginResetModel is never nested.
    if (m_resetting)
        return;
    m_resetting = true;
    beginResetModel();
}

void NDescendantsProxyModel::endSourceChange()
{
    // A done signal with no open reset does nothing.
    if (!m_resetting)
        return;
    // Rebuilt before endResetModel, so views reading the model after the reset see the new list.
    rebuild();
    m_resetting = false;
    endResetModel();
}

void NDescendantsProxyModel::rebuild()
{
    // Persistent indexes of removed source rows turn invalid; dropping them keeps the set from
    // holding entries that can never match.
    for (auto it = m_expanded.begin(); it != m_expanded.end();) {
        if (it->isValid())
            ++it;
        else
            it = m_expanded.erase(it);
    }
    m_rows.clear();
    if (m_model)
        appendVisibleChildren(QModelIndex(), &m_rows);
}

void NDescendantsProxyModel::appendVisibleChildren(const QModelIndex &parent, QList<QPersistentModelIndex> *rows)
{
    // Lets lazily filled models load children before they are counted; the root is never asked to
    // fetch more.
    if (parent.isValid() && m_model->canFetchMore(parent))
        m_model->fetchMore(parent);
    const int count = m_model->rowCount(parent);
    for (int row = 0; row < count; ++row) {
        const QModelIndex child = m_model->index(row, 0, parent);
        // Only column 0 of each source row enters the list.
        rows->append(child);
        // The recursion puts each expanded row's visible subtree directly after it, which gives
        // pre-order.
        if (m_expanded.contains(child))
            appendVisibleChildren(child, rows);
    }
}

// Counts the index and its ancestors: a top-level row gives 1, its child 2, and an invalid index
// 0.
int NDescendantsProxyModel::depth(const QModelIndex &index) const
{
    int level = 0;
    for (QModelIndex i = index; i.isValid(); i = i.parent())
        ++level;
    return level;
}

// In pre-order, a row's visible subtree is the run of following rows deeper than it. Depths 1, 2,
// 3, 2, 1 starting at row give 3.
int NDescendantsProxyModel::visibleDescendantCount(int row) const
{
    const int level = depth(m_rows.at(row));
    int end = row + 1;
    while (end < m_rows.size() && depth(m_rows.at(end)) > level)
        ++end;
    return end - row - 1;
}

void NDescendantsProxyModel::toggleChildren(int row)
{
    if (!m_model || row < 0 || row >= m_rows.size())
        return;
    // Copied rather than referenced, because m_rows changes below.
    const QPersistentModelIndex source = m_rows.at(row);
    if (m_expanded.contains(source)) {
        // Counted while the subtree is still in m_rows.
        const int count = visibleDescendantCount(row);
        // Only this row leaves m_expanded. Expanded descendants stay in the set, so expanding
        // again shows them expanded as before.
        m_expanded.remove(source);
        if (count > 0) {
            beginRemoveRows(QModelIndex(), row + 1, row + count);
            m_rows.remove(row + 1, count);
            endRemoveRows();
        }
    } else {
        // A row whose source reports no children is not marked expanded.
        if (!m_model->hasChildren(source))
            return;
        m_expanded.insert(source);
        QList<QPersistentModelIndex> children;
        // Collects the children and, for any of them still in m_expanded, their subtrees in
        // pre-order, so one insert covers every row that appears.
        appendVisibleChildren(source, &children);
        if (!children.isEmpty()) {
            beginInsertRows(QModelIndex(), row + 1, row + children.size());
            for (int i = 0; i < children.size(); ++i)
                m_rows.insert(row + 1 + i, children.at(i));
            endInsertRows();
        }
    }
    const QModelIndex changed = index(row);
    // The toggled row's ExpandedRole changes, so views can redraw its indicator.
    Q_EMIT dataChanged(changed, changed, {ExpandedRole, ExpandableRole});
}

QModelIndex NDescendantsProxyModel::mapToSource(const QModelIndex &index) const
{
    // Rejects indexes of other models and out-of-range rows; the result is the source's column-0
    // index.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return m_rows.at(index.row());
}

int NDescendantsProxyModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant NDescendantsProxyModel::data(const QModelIndex &index, int role) const
{
    if (!m_model || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QModelIndex source = m_rows.at(index.row());
    // A persistent index turns invalid once its source row is removed, even before the rebuild
    // runs.
    if (!source.isValid())
        return {};
    switch (role) {
    case LevelRole:
        return depth(source);
    case HasSiblingsRole: {
        QVariantList siblings;
        // Walks up from the row, prepending, so the first entry is level 1 and the last is the row
        // itself. Each entry is true unless that index is the last child of its parent. Example:
        // the third child of three under the first of five top-level rows gives [true, false].
        for (QModelIndex i = source; i.isValid(); i = i.parent())
            siblings.prepend(i.row() < m_model->rowCount(i.parent()) - 1);
        return siblings;
    }
    case ExpandableRole:
        // Asks the source, so a lazily filled model can report children it has not fetched yet.
        return m_model->hasChildren(source);
    case ExpandedRole:
        return m_expanded.contains(source);
    default:
        // Every other role is read from the column-0 source index.
        return source.data(role);
    }
}

QHash<int, QByteArray> NDescendantsProxyModel::roleNames() const
{
    // Starts from the source's role names so delegates can use them. The four extra names are
    // inserted last and replace any source role with the same number.
    QHash<int, QByteArray> names = m_model ? m_model->roleNames() : QAbstractListModel::roleNames();
    names.insert(LevelRole, QByteArrayLiteral("nDescendantLevel"));
    names.insert(HasSiblingsRole, QByteArrayLiteral("nDescendantHasSiblings"));
    names.insert(ExpandableRole, QByteArrayLiteral("nDescendantExpandable"));
    names.insert(ExpandedRole, QByteArrayLiteral("nDescendantExpanded"));
    return names;
}
