#pragma once

#include <nconfig.h>

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Reads and stores the answers that users gave to message dialogs with a "Do not show
// again" check box. Each call opens the group anew, so nothing is cached here.
class MessageDialogHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The configuration to use; null means the application's default configuration. Not owned.
    Q_PROPERTY(NConfig *config READ config WRITE setConfig NOTIFY configChanged)

public:
    explicit MessageDialogHelper(QObject *parent = nullptr);

    NConfig *config() const;
    void setConfig(NConfig *config);

    // {"show": true} unless a two-action answer is stored: then {"result": <answer>, "show": false}.
    Q_INVOKABLE QJsonObject shouldBeShownTwoActions(const QString &dontShowAgainName, const QString &configGroupName);
    // False once "do not show again" was stored for an Ok-only dialog.
    Q_INVOKABLE bool shouldBeShownContinue(const QString &dontShowAgainName, const QString &configGroupName);
    Q_INVOKABLE void saveDontShowAgainTwoActions(const QString &dontShowAgainName, const QString &configGroupName, bool result);
    Q_INVOKABLE void saveDontShowAgainContinue(const QString &dontShowAgainName, const QString &configGroupName);

Q_SIGNALS:
    void configChanged();

private:
    void save(const QString &dontShowAgainName, const QString &configGroupName, bool value);

    NConfig *m_config = nullptr;
};
