/*
 * ComboBoxEntries reaches a combo box only through its meta-object: its textAt(int) method, its
 * model, its delegate model and its text role. Each shown item gets one ComboBoxEntry child from
 * entry(). The entry reads its text through readText, and its revision is bumped by readAgain so
 * that QML bindings read again. Row changes announced by the model set m_pending, and entries that
 * read during that window queue in m_stale until the delegate model's modelUpdated calls takenIn.
 * Entries and this object each clear the other's pointer to themselves on destruction.
 */
#include "comboboxentries.h"

#include <QAbstractItemModel>
#include <QQmlEngine>
#include <QVarLengthArray>

// Parented to the item, so the entry is destroyed with it.
ComboBoxEntry::ComboBoxEntry(ComboBoxEntries *entries, QObject *item)
    : QObject(item)
    , m_entries(entries)
{
}

ComboBoxEntry::~ComboBoxEntry()
{
    // Null when the entries object went first. Otherwise the entry is removed from m_shown and
    // m_stale, so neither list keeps a dangling pointer.
    if (m_entries) {
        m_entries->forget(this);
    }
}

int ComboBoxEntry::revision() const
{
    return m_revision;
}

QString ComboBoxEntry::textAt(int index)
{
    // Remembered before reading, so dataChanged can match the entry to a changed row range.
    // Without an entries object the text is empty.
    m_index = index;
    return m_entries ? m_entries->readText(this, index) : QString();
}

void ComboBoxEntry::readAgain()
{
    // The revision only grows. Each bump makes bindings that read it evaluate again.
    ++m_revision;
    Q_EMIT revisionChanged();
}

ComboBoxEntries::ComboBoxEntries(QObject *parent)
    : QObject(parent)
{
}

ComboBoxEntries::~ComboBoxEntries()
{
    // Entries are children of items and may outlive this object, so their back pointer is cleared
    // before this object goes.
    for (ComboBoxEntry *entry : std::as_const(m_shown)) {
        entry->m_entries = nullptr;
    }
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
    // Reset first, so a combo box without textAt(int) makes every entry read an empty text.
    m_textAt = QMetaMethod();
    if (comboBox) {
        const QMetaObject *meta = comboBox->metaObject();
        const int textAt = meta->indexOfMethod("textAt(int)");
        if (textAt >= 0) {
            m_textAt = meta->method(textAt);
        }
        connectComboBox("delegateModelChanged()", "watchDelegateModel()");
        connectComboBox("modelChanged()", "watchModel()");
        connectComboBox("textRoleChanged()", "watchTextRole()");
    }
    // Runs with or without a combo box. A null combo box drops the old connections and every entry
    // reads again, now empty.
    watchTextRole();
    watchDelegateModel();
    watchModel();
    Q_EMIT comboBoxChanged();
}

void ComboBoxEntries::connectComboBox(const char *signal, const char *slot)
{
    // Requires m_comboBox to be set. A signal the object lacks is simply left unconnected.
    const int signalIndex = m_comboBox->metaObject()->indexOfSignal(signal);
    if (signalIndex < 0) {
        return;
    }
    const QMetaMethod method = staticMetaObject.method(staticMetaObject.indexOfSlot(slot));
    m_comboBoxConnections.append(connect(m_comboBox, m_comboBox->metaObject()->method(signalIndex), this, method));
}

void ComboBoxEntries::setViewModel(QObject *view) const
{
    if (view && m_comboBox) {
        view->setProperty("model", m_comboBox->property("model"));
    }
}

ComboBoxEntry *ComboBoxEntries::entry(QObject *item)
{
    if (!item) {
        return nullptr;
    }
    // Found by type among the item's direct children, so one item never holds more than one entry.
    // CppOwnership keeps the QML engine from collecting it.
    auto *entry = item->findChild<ComboBoxEntry *>(QString(), Qt::FindDirectChildrenOnly);
    if (!entry) {
        entry = new ComboBoxEntry(this, item);
        QQmlEngine::setObjectOwnership(entry, QQmlEngine::CppOwnership);
        m_shown.append(entry);
    }
    return entry;
}

QString ComboBoxEntries::readText(ComboBoxEntry *entry, int index)
{
    // The m_stale flag queues an entry only once per pending change.
    if (m_pending && !entry->m_stale) {
        entry->m_stale = true;
        m_stale.append(entry);
    }
    QString text;
    if (m_comboBox && m_textAt.isValid()) {
        // If the call fails, text stays empty.
        m_textAt.invoke(m_comboBox, Qt::DirectConnection, Q_RETURN_ARG(QString, text), Q_ARG(int, index));
    }
    return text;
}

void ComboBoxEntries::forget(ComboBoxEntry *entry)
{
    m_shown.removeOne(entry);
    if (entry->m_stale) {
        m_stale.removeOne(entry);
    }
}

// The delegate model tells of rows put in, taken out, moved, and of a reset, once it has taken
// them in; another delegate model shows entries anew.
void ComboBoxEntries::watchDelegateModel()
{
    // Only a delegate model with modelUpdated gets a connection; without one, takenIn never runs.
    disconnect(m_delegateModelUpdates);
    QObject *delegateModel = m_comboBox ? m_comboBox->property("delegateModel").value<QObject *>() : nullptr;
    if (delegateModel) {
        const QMetaObject *meta = delegateModel->metaObject();
        const int updated = meta->indexOfSignal("modelUpdated(QQmlChangeSet,bool)");
        if (updated >= 0) {
            m_delegateModelUpdates =
                connect(delegateModel, meta->method(updated), this, staticMetaObject.method(staticMetaObject.indexOfSlot("takenIn()")));
        }
    }
    // A new delegate model drops any pending change, since readAll reads every entry anyway.
    m_pending = false;
    m_readAllTakenIn = false;
    readAll();
}

void ComboBoxEntries::watchModel()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_modelConnections)) {
        disconnect(connection);
    }
    m_modelConnections.clear();
    auto *model = m_comboBox ? qobject_cast<QAbstractItemModel *>(m_comboBox->property("model").value<QObject *>()) : nullptr;
    if (model) {
        // Announced before any view hears of the change itself.
        const auto rows = [this](const QModelIndex &parent) {
            if (!parent.isValid()) {
                rowsChanging(false);
            }
        };
        // A layout change or reset can move every index, so every entry reads again afterwards.
        const auto everyRow = [this] {
            rowsChanging(true);
        };
        m_modelConnections = {
            connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, rows),
            connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, rows),
            connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this,
                    [this](const QModelIndex &source, int, int, const QModelIndex &destination) {
                        // A move counts when it leaves or reaches the top level.
                        if (!source.isValid() || !destination.isValid()) {
                            rowsChanging(false);
                        }
                    }),
            connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, everyRow),
            connect(model, &QAbstractItemModel::modelAboutToBeReset, this, everyRow),
            connect(model, &QAbstractItemModel::dataChanged, this,
                    [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                        if (!topLeft.parent().isValid()) {
                            dataChanged(topLeft.row(), bottomRight.row());
                        }
                    }),
        };
    }
    readAll();
}

void ComboBoxEntries::watchTextRole()
{
    // True only for a non-empty textRole property.
    m_hasTextRole = m_comboBox && !m_comboBox->property("textRole").toString().isEmpty();
}

void ComboBoxEntries::rowsChanging(bool everyRow)
{
    m_pending = true;
    // Stays set until takenIn, even if a later change touches only some rows.
    m_readAllTakenIn = m_readAllTakenIn || everyRow;
}

// Runs on each modelUpdated. Clearing m_pending first keeps the reads below from queueing again.
void ComboBoxEntries::takenIn()
{
    m_pending = false;
    if (m_readAllTakenIn) {
        m_readAllTakenIn = false;
        readAll();
        return;
    }
    while (!m_stale.isEmpty()) {
        ComboBoxEntry *entry = m_stale.takeLast();
        entry->m_stale = false;
        entry->readAgain();
    }
}

void ComboBoxEntries::dataChanged(int first, int last)
{
    // Example: entries shown at 2, 5 and 9 and rows 3 to 6 changed: only the entry at 5 reads
    // again.
    if (m_hasTextRole) {
        return;
    }
    // Collected first and held as QPointers, because readAgain runs QML bindings that may destroy
    // entries and shrink m_shown.
    QVarLengthArray<QPointer<ComboBoxEntry>, 8> touched;
    for (ComboBoxEntry *entry : std::as_const(m_shown)) {
        if (entry->m_index >= first && entry->m_index <= last) {
            touched.append(entry);
        }
    }
    for (const QPointer<ComboBoxEntry> &entry : std::as_const(touched)) {
        if (entry) {
            entry->readAgain();
        }
    }
}

void ComboBoxEntries::readAll()
{
    // Flags are cleared so that a later pending change can queue these entries again.
    for (ComboBoxEntry *entry : std::as_const(m_stale)) {
        entry->m_stale = false;
    }
    m_stale.clear();
    // Copied for the same reason as in dataChanged: destroyed entries are skipped.
    const QList<QPointer<ComboBoxEntry>> shown(m_shown.cbegin(), m_shown.cend());
    for (const QPointer<ComboBoxEntry> &entry : shown) {
        if (entry) {
            entry->readAgain();
        }
    }
}
