/*
 * Passes each call unchanged to the static NameUtils function of the same name, so QML gets the
 * same initials, colours and suitability answers as C++ code.
 */
#include "nameutilselement.h"

#include <nameutils.h>

NameUtilsElement::NameUtilsElement(QObject *parent)
    : QObject(parent)
{
}

QString NameUtilsElement::initialsFromString(const QString &name) const
{
    return NameUtils::initialsFromString(name);
}

QColor NameUtilsElement::colorsFromString(const QString &name) const
{
    return NameUtils::colorsFromString(name);
}

bool NameUtilsElement::isStringUnsuitableForInitials(const QString &name) const
{
    return NameUtils::isStringUnsuitableForInitials(name);
}
