#pragma once

#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ComboBoxEntries;

// What one shown entry of a combo box reads: its text as the combo box names it, and a
// revision that counts the changes of the model that touch that text.
class ComboBoxEntry : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    ComboBoxEntry(ComboBoxEntries *entries, QObject *item);
    ~ComboBoxEntry() override;

    int revision() const;

    // The combo box's text of the entry at index, remembered as the index the entry shows.
    Q_INVOKABLE QString textAt(int index);

Q_SIGNALS:
    void revisionChanged();

private:
    friend class ComboBoxEntries;

    void readAgain();

    QPointer<ComboBoxEntries> m_entries;
    int m_index = -1;
    int m_revision = 0;
    // Read while the combo box had still to take in a change of its rows.
    bool m_stale = false;
};

// The entries of a combo box as the lists that show them read them. A view takes the combo box's
// model as the combo box keeps it, so that an array is converted once per change of the model and
// not again for each view. A shown entry reads its text again only when a change touches it:
// - rows put in, taken out or moved, and resets: once the combo box has taken the change in, the
//   entries that read their text while it had not (Qt 6.4 hands a shown entry its new index
//   before the combo box's own delegate model has taken in an insertion, and an entry at an index
//   past the old count reads as nothing);
// - a change of data, only without a text role, and then only the entries of the changed rows:
//   Qt 6.4 tells an entry of no change of the value of a model's only role (with a text role the
//   entry follows that role itself);
// - another model: every entry.
class ComboBoxEntries : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *comboBox READ comboBox WRITE setComboBox NOTIFY comboBoxChanged)

public:
    explicit ComboBoxEntries(QObject *parent = nullptr);
    ~ComboBoxEntries() override;

    QObject *comboBox() const;
    void setComboBox(QObject *comboBox);

    // Gives view the combo box's model as the combo box keeps it.
    Q_INVOKABLE void setViewModel(QObject *view) const;
    // The object through which item, a shown entry, reads its text; a child of item.
    Q_INVOKABLE ComboBoxEntry *entry(QObject *item);

Q_SIGNALS:
    void comboBoxChanged();

private Q_SLOTS:
    void watchDelegateModel();
    void watchModel();
    void watchTextRole();
    void takenIn();

private:
    friend class ComboBoxEntry;

    QString readText(ComboBoxEntry *entry, int index);
    void forget(ComboBoxEntry *entry);
    void rowsChanging(bool everyRow);
    void dataChanged(int first, int last);
    void readAll();
    void connectComboBox(const char *signal, const char *slot);

    QPointer<QObject> m_comboBox;
    QMetaMethod m_textAt;
    QList<ComboBoxEntry *> m_shown;
    QList<ComboBoxEntry *> m_stale;
    QList<QMetaObject::Connection> m_comboBoxConnections;
    QList<QMetaObject::Connection> m_modelConnections;
    QMetaObject::Connection m_delegateModelUpdates;
    bool m_hasTextRole = false;
    // A change of rows that the combo box has still to take in.
    bool m_pending = false;
    // Every entry reads again once the combo box has taken in the change.
    bool m_readAllTakenIn = false;
};
