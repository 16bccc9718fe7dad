#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Rates a password by the entropy the zxcvbn estimator gives it.
class PasswordHealth : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(double entropy READ entropy NOTIFY passwordChanged)
    Q_PROPERTY(Quality quality READ quality NOTIFY passwordChanged)

public:
    enum Quality {
        Bad,
        Poor,
        Weak,
        Good,
        Excellent,
    };
    Q_ENUM(Quality)

    // The estimator never sees more than this many UTF-16 code units.
    static constexpr int MaximumEstimatedLength = 256;

    explicit PasswordHealth(QObject *parent = nullptr);

    QString password() const;
    void setPassword(const QString &password);

    double entropy() const;
    Quality quality() const;

    static Quality qualityForEntropy(double entropy);
    // The leading part of password the estimator rates: at most MaximumEstimatedLength
    // code units, cut on a character boundary (never between the halves of a surrogate pair).
    static QStringView estimatedPart(const QString &password);
    static double estimateEntropy(const QString &password);

Q_SIGNALS:
    void passwordChanged();

private:
    QString m_password;
    double m_entropy = 0;
};
