/*
 * Lists enabled actions for a command bar as rows of a two-column table, label then shortcut, and
 * filters and ranks them by fuzzy match in a proxy. refresh rebuilds the rows from action groups,
 * gives recently used actions a starting score, and watches each listed action so its row goes
 * when the action is destroyed. The filter proxy writes each row's match score back into the
 * source model through setData, and lessThan orders rows by that score.
 */
#include "ncommandbarmodel.h"

#include <nfuzzymatcher.h>
#include <nlocalizedstring.h>

#include <QIcon>
#include <QSet>

namespace
{
// setLastUsedActions keeps at most this many texts, the first ones given.
constexpr int maximumLastUsed = 6;
}

NCommandBarModel::NCommandBarModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void NCommandBarModel::refresh(const QList<ActionGroup> &groups)
{
    QSet<QString> groupNames;
    for (const ActionGroup &group : groups)
        groupNames.insert(group.name);
    // Group prefixes are added only when the groups carry at least two distinct names.
    const bool hasMultipleGroups = groupNames.size() > 1;

    QList<Item> rows;
    QSet<const QObject *> taken;
    for (const ActionGroup &group : groups) {
        // Accelerator markers are removed from group and action text: with groups "File" and
        // "Edit", an action "Open" in File shows as "File: Open".
        const QString prefix = hasMultipleGroups ? NLocalizedString::removeAcceleratorMarker(group.name) + QStringLiteral(": ") : QString();
        for (QAction *action : group.actions) {
            // Null and disabled actions are left out, and an action in several groups appears only
            // under the first.
            if (!action || !action->isEnabled() || taken.contains(action))
                continue;
            taken.insert(action);
            // The action is stored twice; the last field keeps its address for removeRowOf.
            rows.append({group.name, action, -1, prefix + NLocalizedString::removeAcceleratorMarker(action->text()), action});
        }
    }

    int score = 0;
    // Walks the recent texts from last to first and scores the first row whose action text
    // matches. With texts [a, b, c], c scores 0, b 1 and a 2; unmatched rows keep -1.
    for (auto it = m_lastUsedActions.crbegin(); it != m_lastUsedActions.crend(); ++it) {
        for (Item &item : rows) {
            if (item.action->text() == *it) {
                item.score = score++;
                break;
            }
        }
    }

    beginResetModel();
    m_hasMultipleGroups = hasMultipleGroups;
    m_rows = std::move(rows);
    // Inside the reset, the destroyed connections follow the new rows: actions no longer listed
    // lose theirs, newly listed ones gain one, and kept ones stay connected once.
    for (const QObject *action : std::as_const(m_watched)) {
        if (!taken.contains(action))
            disconnect(action, &QObject::destroyed, this, &NCommandBarModel::removeRowOf);
    }
    for (const QObject *action : std::as_const(taken)) {
        if (!m_watched.contains(action))
            connect(action, &QObject::destroyed, this, &NCommandBarModel::removeRowOf);
    }
    m_watched = std::move(taken);
    endResetModel();
}

void NCommandBarModel::removeRowOf(QObject *action)
{
    // Called from the action's destructor: the object is no QAction any more, only its address
    // still tells its row.
    m_watched.remove(action);
    // Each action has at most one row, so the first match ends the search.
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).address != action)
            continue;
        beginRemoveRows({}, int(row), int(row));
        m_rows.removeAt(row);
        endRemoveRows();
        return;
    }
}

void NCommandBarModel::setLastUsedActions(const QStringList &actionTexts)
{
    // Row scores pick up the new list only at the next refresh.
    m_lastUsedActions = actionTexts;
    while (m_lastUsedActions.size() > maximumLastUsed)
        m_lastUsedActions.removeLast();
}

QStringList NCommandBarModel::lastUsedActions() const
{
    return m_lastUsedActions;
}

int NCommandBarModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int NCommandBarModel::columnCount(const QModelIndex &) const
{
    return 2;
}

QVariant NCommandBarModel::data(const QModelIndex &index, int role) const
{
    // Only top-level indexes inside the table get data; a row whose action reads as null gives
    // none.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Item &item = m_rows.at(index.row());
    QAction *action = item.action;
    if (!action)
        return {};
    const bool first = index.column() == 0;
    switch (role) {
    case Qt::DisplayRole:
        if (first)
            return item.displayText;
        return action->shortcut().toString(QKeySequence::NativeText);
    case Qt::DecorationRole:
        // The decoration is the icon's theme name as a string, not the icon.
        return first ? QVariant(action->icon().name()) : QVariant();
    case Qt::TextAlignmentRole:
        return first ? int(Qt::AlignLeft) : int(Qt::AlignRight);
    case QActionRole:
        return QVariant::fromValue(action);
    case ScoreRole:
        return item.score;
    case DisplayNameRole:
        return item.displayText;
    case ShortcutRole:
        return action->shortcut().toString(QKeySequence::NativeText);
    default:
        return {};
    }
}

bool NCommandBarModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only ScoreRole is kept, in the row; the filter model stores its fuzzy match scores here.
    if (index.isValid() && index.row() < m_rows.size() && role == ScoreRole)
        m_rows[index.row()].score = value.toInt();
    return QAbstractTableModel::setData(index, value, role);
}

QHash<int, QByteArray> NCommandBarModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractTableModel::roleNames();
    names.insert(QActionRole, QByteArrayLiteral("qaction"));
    names.insert(ScoreRole, QByteArrayLiteral("score"));
    names.insert(DisplayNameRole, QByteArrayLiteral("displayName"));
    names.insert(ShortcutRole, QByteArrayLiteral("shortcut"));
    return names;
}

CommandBarFilterModel::CommandBarFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

QString CommandBarFilterModel::filterString() const
{
    return m_filterString;
}

void CommandBarFilterModel::setFilterString(const QString &filterString)
{
    if (filterString == m_filterString)
        return;
    // The reset makes the proxy filter every row again with the new string.
    beginResetModel();
    m_filterString = filterString;
    endResetModel();
    Q_EMIT filterStringChanged();
}

bool CommandBarFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // An empty filter shows every row and writes no score, so rows keep the scores refresh gave
    // them.
    if (m_filterString.isEmpty())
        return true;
    QAbstractItemModel *source = sourceModel();
    const QModelIndex index = source->index(sourceRow, 0, sourceParent);
    auto *action = index.data(NCommandBarModel::QActionRole).value<QAction *>();
    if (!action || !action->isEnabled())
        return false;
    // The match runs on column 0's display text, which includes any group prefix.
    const QString text = index.data(Qt::DisplayRole).toString();
    const NFuzzyMatcher::Result result = NFuzzyMatcher::match(m_filterString, text);
    // Storing the score during filtering lets lessThan read it from the source when sorting.
    source->setData(index, result.score, NCommandBarModel::ScoreRole);
    return result.matched;
}

bool CommandBarFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Lower scores sort first.
    return left.data(NCommandBarModel::ScoreRole).toInt() < right.data(NCommandBarModel::ScoreRole).toInt();
}
