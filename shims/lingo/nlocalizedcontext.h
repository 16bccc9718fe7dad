#pragma once

#include "lingo_export.h"

#include <QObject>
#include <QVariant>

// Translation context bound to one translation domain, for QML: the root context object of
// an application, or the base of a module's translation singleton. Values fill "%1", "%2"
// and so on in order; whole numbers print without decimals.
class LINGO_EXPORT NLocalizedContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString translationDomain READ translationDomain WRITE setTranslationDomain NOTIFY translationDomainChanged)

public:
    explicit NLocalizedContext(QObject *parent = nullptr);

    QString translationDomain() const;
    void setTranslationDomain(const QString &domain);

    Q_INVOKABLE QString i18n(const QString &text, const QVariant &a1 = {}, const QVariant &a2 = {}, const QVariant &a3 = {},
                             const QVariant &a4 = {}, const QVariant &a5 = {}) const;
    Q_INVOKABLE QString i18nc(const QString &context, const QString &text, const QVariant &a1 = {}, const QVariant &a2 = {},
                              const QVariant &a3 = {}, const QVariant &a4 = {}, const QVariant &a5 = {}) const;
    // n picks the form and fills %1; further values fill %2 and on.
    Q_INVOKABLE QString i18np(const QString &singular, const QString &plural, const QVariant &n, const QVariant &a2 = {},
                              const QVariant &a3 = {}, const QVariant &a4 = {}, const QVariant &a5 = {}) const;
    Q_INVOKABLE QString i18ncp(const QString &context, const QString &singular, const QString &plural, const QVariant &n,
                               const QVariant &a2 = {}, const QVariant &a3 = {}, const QVariant &a4 = {}, const QVariant &a5 = {}) const;

Q_SIGNALS:
    void translationDomainChanged();

private:
    QString m_domain;
};
