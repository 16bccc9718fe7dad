#include "formfieldhelper.h"

#include <QAbstractItemModel>
#include <QMetaProperty>
#include <QQmlEngine>

namespace
{
// The model of one owner as views take it, forgotten when the owner's model changes.
class ConvertedViewModel : public QObject
{
    Q_OBJECT

public:
    explicit ConvertedViewModel(QObject *owner)
        : QObject(owner)
    {
        const QMetaObject *meta = owner->metaObject();
        const QMetaProperty property = meta->property(meta->indexOfProperty("model"));
        if (property.hasNotifySignal()) {
            const QMetaMethod forget = staticMetaObject.method(staticMetaObject.indexOfSlot("forget()"));
            connect(owner, property.notifySignal(), this, forget);
        }
    }

    QVariant value(const QJSValue &model)
    {
        if (!converted || !model.strictlyEquals(source)) {
            source = model;
            // As a view converts a model it is given from QML.
            list = model.toVariant();
            converted = true;
        }
        return list;
    }

public Q_SLOTS:
    void forget()
    {
        list.clear();
        source = QJSValue();
        converted = false;
    }

private:
    QJSValue source;
    QVariant list;
    bool converted = false;
};

// Counts the changes of a combo box's entries, each once the combo box has taken it in. Qt 6.4
// hands the entries shown over a model their new indexes before the combo box's own delegate
// model has taken in an insertion (an entry moved past its old count reads as nothing there),
// and tells an entry of no change of the value of a model's only role.
class EntryChanges : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    explicit EntryChanges(QObject *comboBox)
        : QObject(comboBox)
    {
        connect(comboBox, SIGNAL(delegateModelChanged()), this, SLOT(watchDelegateModel()));
        connect(comboBox, SIGNAL(modelChanged()), this, SLOT(watchModel()));
        watchDelegateModel();
        watchModel();
    }

    int revision() const
    {
        return m_revision;
    }

Q_SIGNALS:
    void revisionChanged();

private Q_SLOTS:
    void count()
    {
        ++m_revision;
        Q_EMIT revisionChanged();
    }

    // The delegate model tells of rows put in, taken out, moved, and of a reset, once it has
    // taken them in.
    void watchDelegateModel()
    {
        disconnect(m_delegateModelUpdates);
        QObject *delegateModel = parent()->property("delegateModel").value<QObject *>();
        if (delegateModel) {
            const QMetaObject *meta = delegateModel->metaObject();
            const int updated = meta->indexOfSignal("modelUpdated(QQmlChangeSet,bool)");
            if (updated >= 0) {
                m_delegateModelUpdates = connect(delegateModel, meta->method(updated), this, countMethod());
            }
        }
        count();
    }

    // A change of data: an item model tells of it itself.
    void watchModel()
    {
        disconnect(m_dataChanges);
        auto *model = qobject_cast<QAbstractItemModel *>(parent()->property("model").value<QObject *>());
        if (model) {
            m_dataChanges = connect(model, &QAbstractItemModel::dataChanged, this, &EntryChanges::count);
        }
        count();
    }

private:
    static QMetaMethod countMethod()
    {
        return staticMetaObject.method(staticMetaObject.indexOfSlot("count()"));
    }

    int m_revision = 0;
    QMetaObject::Connection m_delegateModelUpdates;
    QMetaObject::Connection m_dataChanges;
};
}

FormFieldHelper::FormFieldHelper(QObject *parent)
    : QObject(parent)
{
}

void FormFieldHelper::setText(QObject *field, const QString &text)
{
    setPropertyValue(field, QStringLiteral("text"), text);
}

void FormFieldHelper::setPropertyValue(QObject *field, const QString &property, const QVariant &value)
{
    if (!field) {
        return;
    }
    field->setProperty(property.toUtf8().constData(), value);
}

void FormFieldHelper::setViewModel(QObject *view, QObject *owner, const QJSValue &model, bool modelChanged)
{
    if (!view || !owner) {
        return;
    }
    auto *cache = owner->findChild<ConvertedViewModel *>(QString(), Qt::FindDirectChildrenOnly);
    if (!cache) {
        cache = new ConvertedViewModel(owner);
    } else if (modelChanged) {
        // Told before the cache hears of the change itself.
        cache->forget();
    }
    view->setProperty("model", cache->value(model));
}

QObject *FormFieldHelper::entryChanges(QObject *comboBox)
{
    if (!comboBox) {
        return nullptr;
    }
    auto *changes = comboBox->findChild<EntryChanges *>(QString(), Qt::FindDirectChildrenOnly);
    if (!changes) {
        changes = new EntryChanges(comboBox);
        QQmlEngine::setObjectOwnership(changes, QQmlEngine::CppOwnership);
    }
    return changes;
}

#include "formfieldhelper.moc"
