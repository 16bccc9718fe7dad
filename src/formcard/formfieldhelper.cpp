/*
 * Writes values into QML objects by property name through QObject::setProperty, ignoring a null
 * field.
 */
#include "formfieldhelper.h"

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
    // The name is passed as UTF-8; a name the object does not declare becomes a dynamic property.
    field->setProperty(property.toUtf8().constData(), value);
}
