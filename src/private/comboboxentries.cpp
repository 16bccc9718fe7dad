#include "comboboxentries.h"

#include <QAbstractItemModel>
#include <QMetaMethod>

ComboBoxEntries::ComboBoxEntries(QObject *parent)
    : QObject(parent)
{
}

QObject *ComboBoxEntries::comboBox() const
{
    return m_comboBox;
}

void ComboBoxEntries::setComboBox(QObject *comboBox)
{
    if (comboBox == m_comboBox) {
        return;
    }
    for (const QMetaObject::Connection &connection : std::as_const(m_comboBoxConnections)) {
        disconnect(connection);
    }
    m_comboBoxConnections.clear();
    m_comboBox = comboBox;
    if (comboBox) {
        connectComboBox("delegateModelChanged()", "watchDelegateModel()");
        connectComboBox("modelChanged()", "watchModel()");
    }
    watchDelegateModel();
    watchModel();
    Q_EMIT comboBoxChanged();
}

void ComboBoxEntries::connectComboBox(const char *signal, const char *slot)
{
    const int signalIndex = m_comboBox->metaObject()->indexOfSignal(signal);
    if (signalIndex < 0) {
        return;
    }
    const QMetaMethod method = staticMetaObject.method(staticMetaObject.indexOfSlot(slot));
    m_comboBoxConnections.append(connect(m_comboBox, m_comboBox->metaObject()->method(signalIndex), this, method));
}

int ComboBoxEntries::revision() const
{
    return m_revision;
}

void ComboBoxEntries::setViewModel(QObject *view) const
{
    if (view && m_comboBox) {
        view->setProperty("model", m_comboBox->property("model"));
    }
}

void ComboBoxEntries::count()
{
    ++m_revision;
    Q_EMIT revisionChanged();
}

// The delegate model tells of rows put in, taken out, moved, and of a reset, once it has taken
// them in.
void ComboBoxEntries::watchDelegateModel()
{
    disconnect(m_delegateModelUpdates);
    QObject *delegateModel = m_comboBox ? m_comboBox->property("delegateModel").value<QObject *>() : nullptr;
    if (delegateModel) {
        const QMetaObject *meta = delegateModel->metaObject();
        const int updated = meta->indexOfSignal("modelUpdated(QQmlChangeSet,bool)");
        if (updated >= 0) {
            m_delegateModelUpdates =
                connect(delegateModel, meta->method(updated), this, staticMetaObject.method(staticMetaObject.indexOfSlot("count()")));
        }
    }
    count();
}

// A change of data: an item model tells of it itself.
void ComboBoxEntries::watchModel()
{
    disconnect(m_dataChanges);
    auto *model = m_comboBox ? qobject_cast<QAbstractItemModel *>(m_comboBox->property("model").value<QObject *>()) : nullptr;
    if (model) {
        m_dataChanges = connect(model, &QAbstractItemModel::dataChanged, this, &ComboBoxEntries::count);
    }
    count();
}
