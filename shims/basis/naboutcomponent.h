/*
 * A value type for one component: four strings and a licence, all fixed at construction and
 * readable through constant Qt properties. Q_GADGET and the metatype declaration let the value
 * travel inside a QVariant and be read by property name. Two components are equal only when all
 * five fields match.
 */
#pragma once

#include "naboutlicense.h"

// A library or part the application is made of, as listed on its about page.
class BASIS_EXPORT NAboutComponent
{
    Q_GADGET
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString webAddress READ webAddress CONSTANT)
    // One licence, whatever the plural says.
    Q_PROPERTY(NAboutLicense licenses READ license CONSTANT)

public:
    NAboutComponent(const QString &name = {}, const QString &description = {}, const QString &version = {}, const QString &webAddress = {},
                    NAboutLicense::LicenseKey licenseKey = NAboutLicense::Unknown);

    QString name() const;
    QString description() const;
    QString version() const;
    QString webAddress() const;
    NAboutLicense license() const;

    // Licences compare by key alone, and every unknown key is stored as Unknown, so components
    // differing only in which invalid key they were given compare equal.
    friend bool operator==(const NAboutComponent &a, const NAboutComponent &b)
    {
        return a.m_name == b.m_name && a.m_description == b.m_description && a.m_version == b.m_version && a.m_webAddress == b.m_webAddress
            && a.m_license == b.m_license;
    }

private:
    QString m_name;
    QString m_description;
    QString m_version;
    QString m_webAddress;
    NAboutLicense m_license;
};

Q_DECLARE_METATYPE(NAboutComponent)
