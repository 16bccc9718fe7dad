#include "passwordhealth.h"

#include <zxcvbn.h>

namespace
{

// Known by name as soon as the module's library is loaded, not only once a password is rated.
[[maybe_unused]] const int qualityMetaTypeId = QMetaType::fromName("PasswordHealth::Quality").isValid()
    ? QMetaType::fromName("PasswordHealth::Quality").id()
    : qRegisterMetaType<PasswordHealth::Quality>("PasswordHealth::Quality");

}

PasswordHealth::PasswordHealth(QObject *parent)
    : QObject(parent)
{
}

QString PasswordHealth::password() const
{
    return m_password;
}

void PasswordHealth::setPassword(const QString &password)
{
    if (password == m_password) {
        return;
    }
    m_password = password;
    m_entropy = estimateEntropy(password);
    Q_EMIT passwordChanged();
}

double PasswordHealth::entropy() const
{
    return m_entropy;
}

PasswordHealth::Quality PasswordHealth::quality() const
{
    return qualityForEntropy(m_entropy);
}

PasswordHealth::Quality PasswordHealth::qualityForEntropy(double entropy)
{
    if (entropy <= 0) {
        return Bad;
    }
    if (entropy < 40) {
        return Poor;
    }
    if (entropy < 75) {
        return Weak;
    }
    if (entropy < 100) {
        return Good;
    }
    return Excellent;
}

QStringView PasswordHealth::estimatedPart(const QString &password)
{
    if (password.size() <= MaximumEstimatedLength) {
        return password;
    }
    qsizetype length = MaximumEstimatedLength;
    // Cutting between a high and a low surrogate would hand the estimator a broken character.
    if (password.at(length - 1).isHighSurrogate() && password.at(length).isLowSurrogate()) {
        --length;
    }
    return QStringView(password).left(length);
}

double PasswordHealth::estimateEntropy(const QString &password)
{
    const QStringView part = estimatedPart(password);
    const QByteArray utf8 = part.toUtf8();
    const double estimate = ZxcvbnMatch(utf8.constData(), nullptr, nullptr);
    if (password.size() <= part.size()) {
        return estimate;
    }
    // Longer passwords cost no more to rate: the rate of the rated part carries over the rest.
    return estimate * double(password.size()) / double(part.size());
}
