#pragma once

#include "basis_export.h"

#include <QMetaType>
#include <QObject>
#include <QString>

// A licence, known by its key. Texts are short notices pointing at the official text.
class BASIS_EXPORT NAboutLicense
{
    Q_GADGET
    Q_PROPERTY(int key READ key CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString spdx READ spdx CONSTANT)

public:
    // key() hands these numbers out as plain ints, so renumbering changes what readers of the key
    // property get.
    enum LicenseKey {
        Unknown = 0,
        GPL_V2 = 1,
        LGPL_V2 = 2,
        BSD_2_Clause = 3,
        Artistic = 4,
        GPL_V3 = 5,
        LGPL_V3 = 6,
        LGPL_V2_1 = 7,
        MIT = 8,
    };
    Q_ENUM(LicenseKey)

    NAboutLicense(LicenseKey key = Unknown);

    // Returned as an int so the property reads as a plain number outside C++.
    int key() const;
    // Short title, empty for Unknown.
    QString name() const;
    QString text() const;
    QString spdx() const;

    // Equality goes by key alone; the derived strings never differ for one key.
    friend bool operator==(const NAboutLicense &a, const NAboutLicense &b)
    {
        return a.m_key == b.m_key;
    }
    friend bool operator!=(const NAboutLicense &a, const NAboutLicense &b)
    {
        return !(a == b);
    }

private:
    LicenseKey m_key;
};

Q_DECLARE_METATYPE(NAboutLicense)
