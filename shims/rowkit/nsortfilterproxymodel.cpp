/*
 * Lets QML pick the filter role by name. resolveFilterRole() looks the name up in the source
 * model's role names and sets the matching number as filterRole. It runs when the name or the
 * source model changes, after a source reset, on row inserts while unresolved, and at
 * componentComplete. filterString mirrors the fixed-string filter, and the overriding
 * setFilterFixedString slot routes through it so the two stay in step.
 */
#include "nsortfilterproxymodel.h"

NSortFilterProxyModel::NSortFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    connect(this, &QAbstractProxyModel::sourceModelChanged, this, [this] {
        // Drops the connections to the previous source; disconnecting an empty connection does
        // nothing.
        disconnect(m_resetConnection);
        disconnect(m_insertConnection);
        // A model may name its roles anew when it resets.
        if (sourceModel()) {
            m_resetConnection = connect(sourceModel(), &QAbstractItemModel::modelReset, this, &NSortFilterProxyModel::resolveFilterRole);
            // A list model without rows may not know its roles yet.
            m_insertConnection = connect(sourceModel(), &QAbstractItemModel::rowsInserted, this, [this] {
                // Once a role is resolved, further inserts skip the lookup.
                if (!m_filterRoleResolved)
                    resolveFilterRole();
            });
        }
        // Also runs when the source becomes null; it then only clears the resolved flag.
        resolveFilterRole();
    });
}

QString NSortFilterProxyModel::filterRoleName() const
{
    return m_filterRoleName;
}

void NSortFilterProxyModel::setFilterRoleName(const QString &name)
{
    if (m_filterRoleName == name)
        return;
    m_filterRoleName = name;
    resolveFilterRole();
    Q_EMIT filterRoleNameChanged();
}

QString NSortFilterProxyModel::filterString() const
{
    return m_filterString;
}

void NSortFilterProxyModel::setFilterString(const QString &text)
{
    if (m_filterString == text)
        return;
    m_filterString = text;
    // The qualified call reaches the base filter. The overriding slot would only come back here
    // and stop at the equality check.
    QSortFilterProxyModel::setFilterFixedString(text);
    Q_EMIT filterStringChanged();
}

void NSortFilterProxyModel::setFilterFixedString(const QString &text)
{
    setFilterString(text);
}

void NSortFilterProxyModel::classBegin()
{
    // QML calls this before assigning properties, so setting the source or the role name during
    // creation does not resolve early. m_complete starts true for objects made from C++.
    m_complete = false;
}

void NSortFilterProxyModel::componentComplete()
{
    m_complete = true;
    // One lookup once every property is in place, whatever order QML assigned them in.
    resolveFilterRole();
}

void NSortFilterProxyModel::resolveFilterRole()
{
    // Cleared first, so any early return leaves the role unresolved and the next row insert tries
    // again.
    m_filterRoleResolved = false;
    if (!m_complete || m_filterRoleName.isEmpty() || !sourceModel())
        return;
    const QByteArray name = m_filterRoleName.toUtf8();
    const QHash<int, QByteArray> names = sourceModel()->roleNames();
    // A linear search of the hash; if several roles share the name, hash order picks one.
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (it.value() == name) {
            m_filterRoleResolved = true;
            setFilterRole(it.key());
            return;
        }
    }
    // An empty role-name table is not reported, since the source may name its roles once it has
    // rows. The filter role keeps its previous value whenever no match is set.
    if (!names.isEmpty())
        qWarning() << "NSortFilterProxyModel: the source model has no role named" << m_filterRoleName;
}
