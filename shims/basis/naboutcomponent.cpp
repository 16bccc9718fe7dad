/*
 * Stores the five values given to the constructor and hands each back unchanged. The licence key
 * is wrapped once, as an NAboutLicense that turns keys it does not know into Unknown, so license()
 * returns that wrapped value every time.
 */
#include "naboutcomponent.h"

NAboutComponent::NAboutComponent(const QString &name, const QString &description, const QString &version, const QString &webAddress,
                                 NAboutLicense::LicenseKey licenseKey)
    : m_name(name)
    , m_description(description)
    , m_version(version)
    , m_webAddress(webAddress)
    , m_license(licenseKey)
{
}

QString NAboutComponent::name() const
{
    return m_name;
}

QString NAboutComponent::description() const
{
    return m_description;
}

QString NAboutComponent::version() const
{
    return m_version;
}

QString NAboutComponent::webAddress() const
{
    return m_webAddress;
}

NAboutLicense NAboutComponent::license() const
{
    return m_license;
}
