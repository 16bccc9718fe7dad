#include "formfieldhelper.h"

#include <QMetaProperty>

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

#include "formfieldhelper.moc"
