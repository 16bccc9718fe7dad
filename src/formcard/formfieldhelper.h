#pragma once

#include <QJSValue>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// Writes a user edit into a delegate's own property by name. Unlike an assignment in QML,
// a write through the meta-object keeps a binding the application placed on that property.
class FormFieldHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FormFieldHelper(QObject *parent = nullptr);

    Q_INVOKABLE void setText(QObject *field, const QString &text);
    Q_INVOKABLE void setPropertyValue(QObject *field, const QString &property, const QVariant &value);
    // Gives a view the model of its owner in the form views keep: a JavaScript array is turned
    // into a list once per change of the owner's "model", not again for each view made over it.
    // A view told of the change passes modelChanged.
    Q_INVOKABLE void setViewModel(QObject *view, QObject *owner, const QJSValue &model, bool modelChanged = false);
    // An object whose "revision" counts the changes of a combo box's entries, each once the
    // combo box has taken it in: rows put in, taken out or moved, their data, a reset, another
    // model. One per combo box, which owns it.
    Q_INVOKABLE QObject *entryChanges(QObject *comboBox);
};
