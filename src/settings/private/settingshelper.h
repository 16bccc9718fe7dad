#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the settings views ask of native code: the controls style, and the text test of the
// settings search (JavaScript on Qt 6.4 finds no empty string in an empty one).
class SettingsHelper : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Helper)
    QML_SINGLETON

    // The name of the Qt Quick Controls style, read at each access.
    Q_PROPERTY(QString styleName READ styleName CONSTANT)

public:
    explicit SettingsHelper(QObject *parent = nullptr);

    QString styleName() const;

    // Whether text contains pattern, ignoring case; an empty pattern matches every text.
    Q_INVOKABLE bool matches(const QString &pattern, const QString &text) const;
};
