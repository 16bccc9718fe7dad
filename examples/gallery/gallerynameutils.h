#pragma once

#include <nameutils.h>

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The gallery's own window onto components-library until the components module brings its
// NameUtils singleton.
class GalleryNameUtils : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString initialsFromString(const QString &string) const
    {
        return NameUtils::initialsFromString(string);
    }
    Q_INVOKABLE QColor colorsFromString(const QString &string) const
    {
        return NameUtils::colorsFromString(string);
    }
    Q_INVOKABLE bool isStringUnsuitableForInitials(const QString &string) const
    {
        return NameUtils::isStringUnsuitableForInitials(string);
    }
};
