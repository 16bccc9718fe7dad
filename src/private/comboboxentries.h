#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The entries of a combo box as the lists that show them read them. A view takes the combo box's
// model as the combo box keeps it, so that an array is converted once per change of the model and
// not again for each view. The revision counts the changes of the entries, each once the combo
// box has taken it in: rows put in, taken out or moved, their data, a reset, another model.
// Qt 6.4 hands the entries shown over a model their new indexes before the combo box's own
// delegate model has taken in an insertion (an entry moved past its old count reads as nothing
// there), and tells an entry of no change of the value of a model's only role.
class ComboBoxEntries : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *comboBox READ comboBox WRITE setComboBox NOTIFY comboBoxChanged)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    explicit ComboBoxEntries(QObject *parent = nullptr);

    QObject *comboBox() const;
    void setComboBox(QObject *comboBox);
    int revision() const;

    // Gives view the combo box's model as the combo box keeps it.
    Q_INVOKABLE void setViewModel(QObject *view) const;

Q_SIGNALS:
    void comboBoxChanged();
    void revisionChanged();

private Q_SLOTS:
    void count();
    void watchDelegateModel();
    void watchModel();

private:
    void connectComboBox(const char *signal, const char *slot);

    QPointer<QObject> m_comboBox;
    int m_revision = 0;
    QList<QMetaObject::Connection> m_comboBoxConnections;
    QMetaObject::Connection m_delegateModelUpdates;
    QMetaObject::Connection m_dataChanges;
};
