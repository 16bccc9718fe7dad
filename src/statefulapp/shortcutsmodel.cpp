/*
 * Lists the configurable actions of the given collections as rows for QML and edits their
 * shortcuts in place. refresh() rebuilds the rows and keeps the collections, so that save() can
 * write each one's settings later. Rows hold guarded pointers: a row whose action is gone gives no
 * data, and edits through it return an empty list. updateShortcut() and reset() change the action
 * itself, emit dataChanged for that row and return the action's alternates; the file changes only
 * through save().
 */
#include "shortcutsmodel.h"

#include "tesseraactioncollection.h"

#include <nlocalizedstring.h>

#include <QIcon>

ShortcutsModel::ShortcutsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void ShortcutsModel::refresh(const QList<TesseraActionCollection *> &collections)
{
    m_collections.clear();
    QList<Row> rows;
    for (TesseraActionCollection *collection : collections) {
        if (!collection)
            continue;
        m_collections.append(collection);
        const auto actions = collection->actions();
        for (QAction *action : actions) {
            if (TesseraActionCollection::isShortcutsConfigurable(action))
                rows.append({collection, action});
        }
    }
    // The rows are gathered first, so views keep seeing the old list until it is swapped in within
    // one reset.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int ShortcutsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QAction *ShortcutsModel::actionAt(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index).action.data() : nullptr;
}

QList<QKeySequence> ShortcutsModel::alternates(const QAction *action)
{
    const QList<QKeySequence> shortcuts = action->shortcuts();
    // For {Ctrl+S, Ctrl+Shift+S} this gives {Ctrl+Shift+S}; one shortcut or none gives an empty
    // list.
    return shortcuts.size() > 1 ? shortcuts.mid(1) : QList<QKeySequence>();
}

QVariant ShortcutsModel::data(const QModelIndex &index, int role) const
{
    // Rejects indexes of other models, child indexes and rows out of range before m_rows is read.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    QAction *action = row.action;
    if (!action)
        return {};
    switch (role) {
    case ActionNameRole:
        return action->text();
    case IconNameRole:
        return action->icon().name();
    case ShortcutRole:
        return QVariant::fromValue(action->shortcut());
    case ShortcutDisplayRole: {
        QStringList texts;
        const auto shortcuts = action->shortcuts();
        // A declared action keeps an empty alternative slot: it shows nothing.
        for (const QKeySequence &shortcut : shortcuts) {
            if (!shortcut.isEmpty())
                texts.append(shortcut.toString(QKeySequence::NativeText));
        }
        return texts.join(ni18ndc("vantile6", "List separator", ", ").toString());
    }
    case DefaultShortcutRole:
        // The current primary shortcut, as applications have always read it.
        return action->shortcut().toString(QKeySequence::NativeText);
    case AlternateShortcutsRole:
        return QVariant::fromValue(alternates(action));
    case CollectionNameRole:
        return row.collection ? row.collection->componentDisplayName() : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> ShortcutsModel::roleNames() const
{
    return {
        {ActionNameRole, QByteArrayLiteral("actionName")},
        {IconNameRole, QByteArrayLiteral("iconName")},
        {ShortcutRole, QByteArrayLiteral("shortcut")},
        {ShortcutDisplayRole, QByteArrayLiteral("shortcutDisplay")},
        {DefaultShortcutRole, QByteArrayLiteral("defaultShortcut")},
        {AlternateShortcutsRole, QByteArrayLiteral("alternateShortcuts")},
        {CollectionNameRole, QByteArrayLiteral("collectionName")},
    };
}

QList<QKeySequence> ShortcutsModel::updateShortcut(int index, int shortcutIndex, QKeySequence keySequence)
{
    QAction *action = actionAt(index);
    if (!action)
        return {};
    QList<QKeySequence> shortcuts = action->shortcuts();
    // QML hands these numbers in: anything outside 0..length changes nothing.
    if (shortcutIndex < 0 || shortcutIndex > shortcuts.size())
        return alternates(action);
    // With {A, B}: index 2 and key C gives {A, B, C}; index 1 and an empty key gives {A}; index 2
    // and an empty key leaves {A, B}, yet the row is still reported changed.
    if (!keySequence.isEmpty()) {
        if (shortcutIndex == shortcuts.size())
            shortcuts.append(keySequence);
        else
            shortcuts[shortcutIndex] = keySequence;
    } else if (shortcutIndex < shortcuts.size()) {
        shortcuts.removeAt(shortcutIndex);
    }
    action->setShortcuts(shortcuts);
    const QModelIndex modelIndex = this->index(index);
    Q_EMIT dataChanged(modelIndex, modelIndex);
    return alternates(action);
}

QList<QKeySequence> ShortcutsModel::reset(int index)
{
    QAction *action = actionAt(index);
    if (!action)
        return {};
    const QList<QKeySequence> defaults = TesseraActionCollection::defaultShortcuts(action);
    // The action is only set when it differs from its defaults, but the row is reported changed
    // either way.
    if (defaults != action->shortcuts())
        action->setShortcuts(defaults);
    const QModelIndex modelIndex = this->index(index);
    Q_EMIT dataChanged(modelIndex, modelIndex);
    return alternates(action);
}

void ShortcutsModel::save()
{
    for (const auto &collection : std::as_const(m_collections)) {
        // No group means the collection's application group; writeAll false leaves an entry empty
        // where the action matches its defaults; no action means all of them.
        if (collection)
            collection->writeSettings(nullptr, false, nullptr);
    }
}

void ShortcutsModel::resetAll()
{
    // The row count is unchanged by reset(), so reading it on each pass is stable.
    for (int i = 0; i < rowCount(); ++i)
        reset(i);
}

QKeySequence ShortcutsModel::emptyKeySequence() const
{
    // An empty sequence handed back to updateShortcut() removes that slot.
    return {};
}
